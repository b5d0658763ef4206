// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fixture of a section-301 form's tests: the demo installation on the in-process stand-in
// (on PostgreSQL when TESSARO_TEST_PG names a test server), the section-301 message state reset
// before each test, the demo's messages by type code and the clerk's save of an opened message.

#include "dialogs/hospital/section301/nachricht_301.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/mainform/tests/auf_postgres.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/automation/oa_date.h"
#include "platform/server/server.h"

#include <QSqlQuery>

namespace section301test
{

template <class Form, class U>
class Dialog301Test : public messagetest::AufPostgres<messagetest::NachrichtenDialogTest<Form, U>>
{
protected:
    using Basis = messagetest::AufPostgres<messagetest::NachrichtenDialogTest<Form, U>>;

    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        Basis::optionenAnpassen(o);
    }
    void SetUp() override
    {
        Basis::SetUp();
        section301::KALVORITesDialogNachricht301::ZustandZurücksetzen();
    }
    /// The demo's first message of the type code, 0 when it holds none.
    static qint32 demoNachricht(const char* kennung)
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = ?"),
            {QString::fromUtf8(kennung)});
        return q.next() ? q.value(0).toInt() : 0;
    }
    /// Mode Ändern, then the save button: no check before saving, the save confirmed.
    void ändernUndSpeichern()
    {
        framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
        this->antworten = {framework::dialog::Antwort::Nein, framework::dialog::Antwort::Ja};
        this->ui->cmdNeu->click();
    }
    /// The demo's first message of the type code, dated long ago, opened and saved: the save
    /// dates it with today, not with the date it was read with.
    void gespeichertMitHeutigemDatum(const char* kennung)
    {
        using platform::automation::Variant;
        const qint32 nr = demoNachricht(kennung);
        ASSERT_GT(nr, 0) << kennung;
        auto& db = platform::server::Server::instanz().db();
        db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtDatum\" = ? WHERE \"Nummer\" = ?"),
            {db.schreiben(Variant::date(46000.25), platform::server::Spaltentyp::Date), nr});
        this->öffnen(nr);
        ändernUndSpeichern();
        const Variant datum = this->gelesen(nr, "NachrichtDatum");
        ASSERT_TRUE(datum.isDate()) << this->meldungen.join('|').toStdString();
        EXPECT_EQ(platform::automation::fromOADate(datum.asDate()).date(), QDate::currentDate());
    }
};

} // namespace section301test
