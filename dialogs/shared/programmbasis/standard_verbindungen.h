// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toolbar.h"

#include <QAction>

namespace programmbasis
{

/// The object menu's entries that every form over the framework's object wires alike: show,
/// change and delete set the mode of their name; printer choice, print and export call the
/// framework's action of their name.
template <class U, class F> void objektMenüVerbinden(F* form, U* ui)
{
    namespace V = framework::dialog::kalVORITesVorgabe;
    platform::ui::AktionVerbinden(ui->mnuObjektAnzeigen, form, [] { V::ModusAnzeigenSetzen(); });
    platform::ui::AktionVerbinden(ui->mnuObjektÄndern, form, [] { V::ModusÄndernSetzen(); });
    platform::ui::AktionVerbinden(ui->mnuObjektLöschen, form, [] { V::ModusLöschenSetzen(); });
    platform::ui::AktionVerbinden(ui->mnuDruckerauswahl, form, [] { V::DruckerAuswahlÖffnen(); });
    platform::ui::AktionVerbinden(ui->mnuObjektDrucken, form, [] { V::ObjektDrucken(); });
    platform::ui::AktionVerbinden(ui->mnuObjektExportieren, form, [] { V::ObjektExportieren(); });
}

/// The event map every small maintenance form of the administration shares: the search frame
/// (quick search on the given mode and criteria), the selection list, the action, close, help
/// and maintenance-entry buttons, the toolbar and the common menu entries, each wired to the
/// framework's action of its name.
template <class U, class F>
void standardVerbinden(F* form, U* ui, const QString& wartungsText, const QStringList& schnellsuche)
{
    namespace V = framework::dialog::kalVORITesVorgabe;
    namespace D = framework::dialog::kalVORITesDialog;
    using platform::automation::Variant;
    using platform::ui::CommandButton;
    QObject::connect(ui->cmdSuchen, &CommandButton::Click, form, [] { V::SucheAusführen(); });
    QObject::connect(ui->cmdSelektionLöschen, &CommandButton::Click, form, [] { V::SucheZurücksetzen(); });
    QObject::connect(ui->cmdSelektieren, &CommandButton::Click, form, [] { V::VorgabeBearbeiten(); });
    QObject::connect(ui->txtVorgabe, &platform::ui::TextBox::GotFocus, form, [] { V::VorgabeMarkieren(); });
    QObject::connect(ui->txtVorgabe, &platform::ui::TextBox::KeyPress, form, [schnellsuche](int& taste) {
        std::vector<Variant> spalten;
        for (const QString& s : schnellsuche)
            spalten.emplace_back(s);
        qint16 code = qint16(taste);
        V::SchnellsucheAusführen(code, Variant(platform::automation::SafeArray::of(spalten)));
        taste = code;
    });
    QObject::connect(ui->comKennung, &platform::ui::ComboBox::Click, form, [form] { form->comKennung_Click(); });
    QObject::connect(ui->cmdNeu, &CommandButton::Click, form, [] { V::AktionAusführen(); });
    QObject::connect(ui->cmdSchließen, &CommandButton::Click, form, [] { V::DialogSchließen(); });
    QObject::connect(ui->cmdHilfe, &CommandButton::Click, form, [] { V::DialogHilfe(); });
    QObject::connect(ui->cmdWartungseintrag, &CommandButton::Click, form, [wartungsText] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, wartungsText);
    });
    QObject::connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, form, [](platform::ui::ToolbarButton* knopf) {
        V::AktionNachSchlüssel(knopf->Key());
    });
    platform::ui::AktionVerbinden(ui->mnuObjektAnlegen, form, [] { V::ModusAnlegenSetzen(); });
    objektMenüVerbinden(form, ui);
    platform::ui::AktionVerbinden(ui->mnuBeenden, form, [] { V::DialogSchließen(); });
    platform::ui::AktionVerbinden(ui->mnuBearbeitenRückgängig, form, [] { V::ÄnderungenVerwerfen(); });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, form, [] { V::HilfeAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, form, [] { V::InfoAnzeigen(); });
}

/// The history frame: "H" shows or hides it, "x" hides it, a click on an entry puts its text
/// before "; " into the search default and runs the quick search as Enter does.
template <class U, class F> void historieVerbinden(F* form, U* ui, const QStringList& schnellsuche)
{
    namespace V = framework::dialog::kalVORITesVorgabe;
    using platform::automation::Variant;
    QObject::connect(ui->lblHistory, &platform::ui::Label::Click, form, [ui] {
        ui->fraHistorie->setVisible(!ui->fraHistorie->isVisible());
        ui->fraHistorie->raise();
    });
    QObject::connect(ui->cmdHistorieSchließen, &platform::ui::CommandButton::Click, form, [ui] {
        ui->fraHistorie->setVisible(false);
    });
    QObject::connect(ui->lstHistorie, &platform::ui::ListBox::Click, form, [ui, schnellsuche] {
        const int i = ui->lstHistorie->ListIndex();
        ui->fraHistorie->setVisible(false);
        if (i < 0)
            return;
        ui->txtVorgabe->setText(ui->lstHistorie->List(i).section(QStringLiteral("; "), 0, 0));
        std::vector<Variant> spalten;
        for (const QString& s : schnellsuche)
            spalten.emplace_back(s);
        qint16 taste = 13;
        V::SchnellsucheAusführen(taste, Variant(platform::automation::SafeArray::of(spalten)));
    });
}

} // namespace programmbasis
