// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "ambulante Operation" started headless against the server stand-in in this process, with
// every message box answered by the test.

#include "ui_frm_dialog.h"

#include "dialogs/outpatient/ambulante_operation/frm_dialog.h"
#include "framework/dialog/server_objekt.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/demo_ambo.h"
#include "platform/server/server.h"

namespace ambotest
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;

inline QStringList segmentTexte(const Variant& segment)
{
    QStringList t;
    if (!segment.isArray())
        return t;
    for (qint32 i = 0; i <= segment.asArray().upperBound(); ++i)
        t << platform::automation::toText(segment.asArray().at(i));
    return t;
}

/// Segments 1 … of a segment array, each as its texts joined by "|".
inline std::vector<std::string> alleSegmente(const Variant& segmente)
{
    std::vector<std::string> l;
    if (segmente.isArray())
        for (qint32 i = 1; i <= segmente.asArray().upperBound(); ++i)
            l.push_back(segmentTexte(segmente.asArray().at(i)).join(QLatin1Char('|')).toStdString());
    return l;
}

class Ambo : public messagetest::NachrichtenDialogTest<ambo::frmDialog, Ui::frmDialog>
{
protected:
    /// A demo invoice of the version, with the insurer's error records when asked.
    static qint32 anlegen(
        int version, const QString& status = QStringLiteral("M"), bool fehlerKK = false, qint32 fallKK = 0)
    {
        return platform::server::ambulanteOperationDemoNachrichtAnlegen(platform::server::Server::instanz().db(),
            version,
            status,
            0,
            fallKK,
            QStringLiteral("260100013"),
            QStringLiteral("101000015"),
            fehlerKK);
    }
    /// Mode Ändern, then the save button: no check before saving, the save confirmed.
    void ändernUndSpeichern()
    {
        V::ModusÄndernSetzen();
        antworten = {A::Nein, A::Ja};
        ui->cmdNeu->click();
    }
};

} // namespace ambotest
