// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/partners/common/partner_hauptform.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QObject>
#include <QString>

/// The wiring every partner main form does alike, over the controls of its own form (`ui`
/// names the generated form class; each program has one of its own with the same control names).
namespace partnerform
{

/// The commands wired the same way in every partner main form: the search field's focus,
/// "Selektieren", "Schließen", "Hilfe", "Wartungseintrag", the object menu but "Anlegen", the
/// printer, print and export entries, "Beenden", "Rückgängig", "Felder löschen" where the form
/// has it, and the help menu.
template <class Form, class U> void BefehleVerbinden(Form* form, U* ui)
{
    namespace V = framework::dialog::kalVORITesVorgabe;
    using platform::ui::CommandButton;
    QObject::connect(ui->txtVorgabe, &platform::ui::TextBox::GotFocus, form, [] { V::VorgabeMarkieren(); });
    QObject::connect(ui->cmdSelektieren, &CommandButton::Click, form, [] { V::VorgabeBearbeiten(); });
    QObject::connect(ui->cmdSchließen, &CommandButton::Click, form, [] { V::DialogSchließen(); });
    QObject::connect(ui->cmdHilfe, &CommandButton::Click, form, [] { V::DialogHilfe(); });
    QObject::connect(ui->cmdWartungseintrag, &CommandButton::Click, form, [form] {
        framework::dialog::kalVORITesDialog::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, form->msObjekt());
    });
    QObject::connect(ui->mnuObjektAnzeigen, &QAction::triggered, form, [] { V::ModusAnzeigenSetzen(); });
    QObject::connect(ui->mnuObjektÄndern, &QAction::triggered, form, [] { V::ModusÄndernSetzen(); });
    QObject::connect(ui->mnuObjektLöschen, &QAction::triggered, form, [] { V::ModusLöschenSetzen(); });
    QObject::connect(ui->mnuDruckerauswahl, &QAction::triggered, form, [] { V::DruckerAuswahlÖffnen(); });
    QObject::connect(ui->mnuObjektDrucken, &QAction::triggered, form, [] { V::ObjektDrucken(); });
    QObject::connect(ui->mnuObjektExportieren, &QAction::triggered, form, [] { V::ObjektExportieren(); });
    QObject::connect(ui->mnuBeenden, &QAction::triggered, form, [] { V::DialogSchließen(); });
    if constexpr (requires { ui->mnuFelderLöschen; })
        QObject::connect(ui->mnuFelderLöschen, &QAction::triggered, form, [] { V::FelderLeeren(); });
    QObject::connect(ui->mnuBearbeitenRückgängig, &QAction::triggered, form, [] { V::ÄnderungenVerwerfen(); });
    QObject::connect(ui->mnuAnleitung, &QAction::triggered, form, [] { V::HilfeAnzeigen(); });
    QObject::connect(ui->mnuInfo, &QAction::triggered, form, [] { V::InfoAnzeigen(); });
}

/// The selection list `comKennung`: a click shows its entry (`laden`) unless the program steps
/// through the list itself (`ereignisseAktiv` off); Enter remembers the typed text and selects
/// the next entry that contains it, Ctrl+W searches on with the remembered text, which `gemerkt`
/// gives; `ikBox` as `TasteAuswerten` takes it.
template <class Form, class U, class Gemerkt, class Laden>
void AuswahlVerbinden(Form* form, U* ui, bool ikBox, bool& ereignisseAktiv, Gemerkt gemerkt, Laden laden)
{
    using platform::ui::ComboBox;
    QObject::connect(ui->comKennung, &ComboBox::Click, form, [&ereignisseAktiv, laden] {
        if (ereignisseAktiv)
            laden();
    });
    QObject::connect(
        ui->comKennung, &ComboBox::KeyPress, form, [ui, ikBox, &ereignisseAktiv, gemerkt, laden](int& taste) {
            QString& text = gemerkt();
            if (TasteAuswerten(taste, ui->comKennung->Text(), text, ikBox) != Weitersuche::Suchen)
                return;
            taste = 0;
            if (AuswahlWeitersuchen(ui->comKennung, text, ereignisseAktiv))
                laden();
        });
}

/// Where the history and notes frames open: centred over the object frame, or where the form
/// has them.
struct RahmenLage
{
    bool historieMittig = false;
    bool notizenMittig = false;
};

/// The history and notes frames: the label "History" and "Notizen" show and hide their frame
/// (on top), "Schließen" and "Abbrechen" hide it; a click on a history entry hides the frame and
/// searches the entry's key (its text up to "; ") with `suchen`.
template <class Form, class U, class Suche>
void HistorieUndNotizenVerbinden(Form* form, U* ui, RahmenLage lage, Suche suchen)
{
    using platform::ui::CommandButton;
    const auto mittig
        = [form, ui](QWidget* rahmen) { rahmen->move((form->width() - rahmen->width()) / 2, ui->fraObjekt->y()); };
    QObject::connect(ui->lblHistory, &platform::ui::Label::Click, form, [ui, lage, mittig] {
        if (lage.historieMittig)
            mittig(ui->fraHistorie);
        ui->fraHistorie->setVisible(!ui->fraHistorie->isVisible());
        ui->fraHistorie->raise();
    });
    QObject::connect(
        ui->cmdHistorieSchließen, &CommandButton::Click, form, [ui] { ui->fraHistorie->setVisible(false); });
    QObject::connect(ui->lstHistorie, &platform::ui::ListBox::Click, form, [ui, suchen] {
        const int i = ui->lstHistorie->ListIndex();
        ui->fraHistorie->setVisible(false);
        if (i < 0)
            return;
        ui->txtVorgabe->setText(ui->lstHistorie->List(i).section(QStringLiteral("; "), 0, 0));
        suchen();
    });
    QObject::connect(ui->cmdNotizen, &CommandButton::Click, form, [ui, lage, mittig] {
        if (lage.notizenMittig)
            mittig(ui->fraNotizen);
        ui->fraNotizen->setVisible(!ui->fraNotizen->isVisible());
        ui->fraNotizen->raise();
    });
    QObject::connect(ui->cmdNotizAbbrechen, &CommandButton::Click, form, [ui] { ui->fraNotizen->setVisible(false); });
}

} // namespace partnerform
