// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A notice form started headless against the server stand-in in this process, with the demo
// installation's section-301 notices and every message box answered by the test.

#include "dialogs/hospital/section301/nachricht_301.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/card_reader.h"
#include "platform/server/server.h"
#include "platform/server/tests/server_fixture.h"

#include <QSqlQuery>

namespace anzeigetest
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;
namespace S301 = section301::KALVORITesDialogNachricht301;
using messagetest::alleSegmente;

template <class Form, class U> class AnzeigeTest : public messagetest::NachrichtenDialogTest<Form, U>
{
protected:
    using Basis = messagetest::NachrichtenDialogTest<Form, U>;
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
        Basis::SetUp();
        S301::ZustandZurücksetzen();
    }
    void TearDown() override
    {
        Basis::TearDown();
        platform::os::setCardReader(nullptr);
        if (!m_postgres.isEmpty())
            servertest::postgresTestDatenbankEntfernen(m_postgres);
    }
    QString m_postgres;
    /// The demo's messages of the type code, oldest number first.
    QList<qint32> demoNachrichten(const char* kennung)
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = ? ORDER BY \"Nummer\""),
            {QString::fromUtf8(kennung)});
        QList<qint32> l;
        while (q.next())
            l << q.value(0).toInt();
        return l;
    }
    /// Mode Ändern, then the save button: no check before saving, the save confirmed.
    void ändernUndSpeichern()
    {
        V::ModusÄndernSetzen();
        this->antworten = {A::Nein, A::Ja};
        this->ui->cmdNeu->click();
    }
};

} // namespace anzeigetest
