// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// ELN_ABR started headless against the server stand-in in this process, with every message
// box answered by the test.

#include "ui_frm_dialog.h"

#include "dialogs/care/eln_abr/frm_dialog.h"
#include "framework/dialog/server_objekt.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/demo_105.h"

namespace elntest
{

using platform::automation::Args;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;

inline Variant texte(const QStringList& werte)
{
    std::vector<Variant> v;
    for (const QString& w : werte)
        v.emplace_back(w);
    return Variant(SafeArray::of(std::move(v)));
}

class ElnAbr : public messagetest::NachrichtenDialogTest<eln::frmDialog, Ui::frmDialog>
{
protected:
    /// The demo's billing message.
    static qint32 demoNachricht()
    {
        return abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'ELNABR'"))
            .value(0)
            .toInt();
    }
    /// Stores the message's fields through the stand-in's own member.
    void schreiben(qint32 nummer, std::initializer_list<std::pair<const char*, Variant>> felder) const
    {
        Args args;
        args.name(QStringLiteral("Nummer"), Variant(nummer), true);
        for (const auto& [name, wert] : felder)
            args.name(QString::fromUtf8(name), wert);
        platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
            QStringLiteral("NachrichtSchreiben"),
            platform::automation::InvokeKind::Method,
            args);
    }
    /// Mode Ändern, then the save button: no check before saving, the save confirmed.
    void ändernUndSpeichern()
    {
        V::ModusÄndernSetzen();
        antworten = {A::Nein, A::Ja};
        ui->cmdNeu->click();
    }
};

} // namespace elntest
