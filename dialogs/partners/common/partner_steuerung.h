// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/partners/common/partner_datensatz.h"
#include "dialogs/partners/common/partner_form.h"
#include "dialogs/partners/common/partner_hauptform.h"
#include "dialogs/partners/common/responder_login.h"
#include "dialogs/shared/programmbasis/standard_verbindungen.h"
#include "framework/base/debug.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toolbar.h"

#include <QAction>
#include <QObject>
#include <QString>
#include <QTabWidget>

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
    programmbasis::objektMenüVerbinden(form, ui);
    platform::ui::AktionVerbinden(ui->mnuBeenden, form, [] { V::DialogSchließen(); });
    if constexpr (requires { ui->mnuFelderLöschen; })
        platform::ui::AktionVerbinden(ui->mnuFelderLöschen, form, [] { V::FelderLeeren(); });
    platform::ui::AktionVerbinden(ui->mnuBearbeitenRückgängig, form, [] { V::ÄnderungenVerwerfen(); });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, form, [] { V::HilfeAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, form, [] { V::InfoAnzeigen(); });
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

template <class U> void PartnerForm::auswahlVerbinden(U* ui, bool ikBox)
{
    AuswahlVerbinden(
        this,
        ui,
        ikBox,
        m_ereignisseAktiv,
        [this]() -> QString& { return m_suchText; },
        [this] { comKennung_Click(); });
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

/// The address and contact fields of the form, with the record's key field `kennungFeld`; the
/// contact person's name is `txtAnsprechpartner` or `txtAnsprechpartnerName`, the direct line
/// `txtAnsprechpartnerRuf` or `txtAnsprechpartnerDirektruf`, as the form names them.
template <class U> Anschrift AnschriftVon(U* ui, const QString& kennungFeld)
{
    Anschrift a;
    a.kennungFeld = kennungFeld;
    a.kennung = ui->txtKennung;
    a.name = ui->txtName;
    a.straße = ui->txtStraße;
    a.plz = ui->txtPLZ;
    a.ort = ui->txtOrt;
    a.telefon = ui->txtTelefon;
    a.hinweis = ui->txtHinweis;
    if constexpr (requires { ui->txtAnsprechpartnerName; })
        a.ansprechpartner = ui->txtAnsprechpartnerName;
    else
        a.ansprechpartner = ui->txtAnsprechpartner;
    if constexpr (requires { ui->txtAnsprechpartnerDirektruf; })
        a.direktruf = ui->txtAnsprechpartnerDirektruf;
    else
        a.direktruf = ui->txtAnsprechpartnerRuf;
    a.ansprechpartnerTelefon = ui->txtAnsprechpartnerTelefon;
    a.fax = ui->txtAnsprechpartnerFax;
    a.vertreter = ui->txtAnsprechpartnerVertreter;
    return a;
}

/// The form's controls of the shared names that `PartnerForm` works on.
template <class U> PartnerForm::Kontrollen KitKontrollen(U* ui)
{
    return {ui->txtName,
        ui->txtKennung,
        ui->comKennung,
        ui->lstHistorie,
        ui->shpHistory,
        ui->StatusBar,
        ui->lblKeineNotiz,
        ui->lblNotizVorhanden,
        ui->txtHinweisText,
        ui->lblHistory};
}

/// The search field: "Suchen" and Enter in `txtVorgabe` run the quick search over `spalten`
/// (`mitSuchen` false: the form wires "Suchen" itself). Gives the quick search for Enter, for the
/// other places that search.
template <class Form, class U>
std::function<void()> SucheVerbinden(Form* form, U* ui, const QStringList& spalten, bool mitSuchen = true)
{
    const auto schnellsuche = [spalten](int& taste) {
        qint16 t = qint16(taste);
        SchnellsucheAusführen(t, spalten);
        taste = t;
    };
    const auto suchen = [schnellsuche] {
        int taste = 13;
        schnellsuche(taste);
    };
    if (mitSuchen)
        QObject::connect(ui->cmdSuchen, &platform::ui::CommandButton::Click, form, suchen);
    QObject::connect(ui->txtVorgabe, &platform::ui::TextBox::KeyPress, form, schnellsuche);
    return suchen;
}

/// Creating: the object toolbar's buttons, "Anlegen" in the object menu and, unless the form
/// wires it itself (`mitNeu` false), the button "Neu".
template <class Form, class U> void AnlegenVerbinden(Form* form, U* ui, bool mitNeu = true)
{
    namespace V = framework::dialog::kalVORITesVorgabe;
    if (mitNeu)
        QObject::connect(ui->cmdNeu, &platform::ui::CommandButton::Click, form, [] { V::AktionAusführen(); });
    QObject::connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, form, [](platform::ui::ToolbarButton* knopf) {
        V::AktionNachSchlüssel(knopf->Key());
    });
    platform::ui::AktionVerbinden(ui->mnuObjektAnlegen, form, [] { V::ModusAnlegenSetzen(); });
}

/// The responder logins' tab: change, delete and take over an entry; a double click changes the
/// entry while changing is possible.
template <class Form, class U> void ResponderVerbinden(Form* form, U* ui)
{
    using platform::ui::CommandButton;
    QObject::connect(
        ui->btnResponderÄndern, &CommandButton::Click, form, [] { KALVORITesResponderLogin::EintragBearbeiten(); });
    QObject::connect(
        ui->btnResponderLöschen, &CommandButton::Click, form, [] { KALVORITesResponderLogin::EintragLöschen(); });
    QObject::connect(ui->btnResponderÜbernehmen, &CommandButton::Click, form, [form] {
        KALVORITesResponderLogin::EintragÜbernehmen(form->msObjekt());
    });
    QObject::connect(ui->grdResponder, &platform::ui::Grid::DblClick, form, [ui] {
        if (ui->btnResponderÄndern->isEnabled())
            KALVORITesResponderLogin::EintragBearbeiten();
    });
}

/// Docks the channel editor `kanäle` (while there is one) onto `ort` while the tab `seite` of
/// `reiter` is shown, and takes it off otherwise.
template <class Kanäle> void KanalEditorAndocken(Kanäle* kanäle, const QTabWidget* reiter, int seite, QWidget* ort)
{
    if (!kanäle)
        return;
    if (reiter->currentIndex() == seite)
        kanäle->FormEinhängen(ort);
    else
        kanäle->FormAushängen();
}

/// The maintenance menu's views of the docked channel editor `kanäle` (while there is one): the
/// loaded and the current channel table, and all entries.
template <class Form, class U, class Kanäle> void KanalMenüsVerbinden(Form* form, U* ui, Kanäle* const& kanäle)
{
    namespace Debug = framework::base::kalVORITesDebug;
    using platform::automation::Variant;
    platform::ui::AktionVerbinden(ui->mnuGVGeladen, form, [&kanäle] {
        if (kanäle)
            Debug::WertAnzeigen(Variant(kanäle->GVGeladenAnzeigen()), Variant(QStringLiteral("GV Geladen")));
    });
    platform::ui::AktionVerbinden(ui->mnuGVAktuell, form, [&kanäle] {
        if (kanäle)
            Debug::WertAnzeigen(Variant(kanäle->GVAktuellAnzeigen()), Variant(QStringLiteral("GV Aktuell")));
    });
    platform::ui::AktionVerbinden(ui->mnuAlleEinträge, form, [&kanäle] {
        if (kanäle)
            kanäle->AlleEinträgeAnzeigen();
    });
}

} // namespace partnerform
