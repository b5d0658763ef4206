// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Zahlungssatz" started headless against the server stand-in in this process, with the
// demo installation's section-301 messages and every message box answered by the test.

#include "ui_frm_dialog.h"

#include "dialogs/hospital/section301/nachricht_301.h"
#include "dialogs/hospital/zahlungssatz/frm_dialog.h"
#include "framework/dialog/server_objekt.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/server.h"
#include "platform/server/tests/server_fixture.h"

namespace zahlungtest
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;

using messagetest::alleSegmente;

class Zahlung : public messagetest::NachrichtenDialogTest<zahlung::frmDialog, Ui::frmDialog>
{
protected:
    /// The demo installation; on PostgreSQL when TESSARO_TEST_PG names a server.
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        if (!qEnvironmentVariable("TESSARO_TEST_PG").isEmpty()) {
            m_postgres = servertest::postgresTestDatenbank();
            o.verbindung = platform::server::Verbindung::postgres(m_postgres);
        }
    }
    void SetUp() override
    {
        NachrichtenDialogTest::SetUp();
        section301::KALVORITesDialogNachricht301::ZustandZurücksetzen();
    }
    void TearDown() override
    {
        NachrichtenDialogTest::TearDown();
        if (!m_postgres.isEmpty())
            servertest::postgresTestDatenbankEntfernen(m_postgres);
    }
    QString m_postgres;
    /// The number of the demo's first message of the type code.
    qint32 demoNachricht(const char* kennung)
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = ?"),
            {QString::fromUtf8(kennung)});
        return q.next() ? q.value(0).toInt() : 0;
    }
    /// Mode Ändern, then the save button: no check before saving, the save confirmed.
    void ändernUndSpeichern()
    {
        V::ModusÄndernSetzen();
        antworten = {A::Nein, A::Ja};
        ui->cmdNeu->click();
    }
};

} // namespace zahlungtest
