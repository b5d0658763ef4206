// SPDX-License-Identifier: GPL-3.0-or-later
// The processing status and note of the current message ("Nachricht Hinweis").
#include "dialogs/providers/otherprov_302/frm_dialog.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "dialogs/shared/notiz_rahmen/notiz_rahmen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/text_box.h"

namespace otherprov302
{

namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using platform::automation::AutomationError;
using platform::automation::Variant;

// Shows the processing status and note of the current message in a frame over the list and passes
// its buttons on. NachrichtHinweis loads the values into variables shared through N, displays them
// and shows the frame; cmdBearbeitungsStatus_Click then has the change made and refreshes the
// list. The frame must have been built before NachrichtHinweis runs, which uses it unchecked.
void frmDialog::bearbeitungsStatusBauen()
{
    notizrahmen::Art art;
    art.schließen = QStringLiteral("x");
    art.höhe = 212;
    art.knopfOben = 182;
    art.knopfHöhe = 24;
    art.auswahlListe = true;
    frmBearbeitungsStatus = notizrahmen::Bauen(fraNachrichten, art, this, [this](int index) {
        cmdBearbeitungsStatus_Click(index);
    }).rahmen;
    frmBearbeitungsStatus->move(240, 40);
}

void frmDialog::NachrichtHinweis()
{
    if (!rechtPrüfen("BerechtigungNachrichtÄndern"))
        return;
    // 0 means that no row is current, and then there is nothing to show.
    const qint32 nummer = aktuelleNummer();
    if (nummer < 1)
        return;
    try {
        const auto o = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        const QString bedingung = QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer);
        // Reads one field of this message as a number; every call goes to the server object.
        const auto feld = [&](const char* name) {
            return listenvorlage::zahlVon(platform::automation::callMethod(
                o, QStringLiteral("FeldLesen"), {Variant(QString::fromUtf8(name)), Variant(bedingung)}));
        };
        // Neither the display nor the later change is handed the message number, so these shared
        // values have to be set before both.
        N::HinweisNachrichtNummer = nummer;
        N::HinweisBearbeitungsStatus = qint16(feld("BearbeitungsStatus"));
        N::HinweisTextNummer = feld("HnweisText");
        N::SystemHinweisNummer = feld("SystemHinweis");
        platform::automation::callMethod(o, QStringLiteral("CloseObject"), {});
    } catch (const AutomationError& f) {
        // After a failed read the frame is not brought up.
        framework::dialog::Meldung(f.description(), framework::dialog::Knöpfe::Kritisch);
        return;
    }
    N::BearbeitungsStatusAnzeigen();
    frmBearbeitungsStatus->show();
    frmBearbeitungsStatus->raise();
}

void frmDialog::cmdBearbeitungsStatus_Click(int index)
{
    // Button 2 needs no right and, further down, no refresh, but it still passes through
    // BearbeitungsStatusÄndern.
    if (index != 2 && !rechtPrüfen("BerechtigungNachrichtÄndern"))
        return;
    try {
        N::BearbeitungsStatusÄndern(qint16(index), nullptr, nullptr);
    } catch (const AutomationError& f) {
        // The return skips the refresh, since the change did not go through.
        framework::dialog::Meldung(f.description(), framework::dialog::Knöpfe::Kritisch);
        return;
    }
    if (index == 2)
        return;
    cmdNachrichtAktualisieren_Click();
}

} // namespace otherprov302
