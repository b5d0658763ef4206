// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixture of the information dialogs' form tests: the demo installation on the in-process
// stand-in (or on PostgreSQL with TESSARO_TEST_PG), a message round trip and the screenshots.

#include "dialogs/hospital/section301/nachricht_301.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/automation/safe_array.h"
#include "platform/server/server.h"
#include "platform/server/tests/server_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>

namespace informationstest
{

using platform::automation::Variant;

/// The segments of an array as texts, each group bracketed by "[" and "]".
inline std::vector<std::string> mitGruppen(const Variant& segmente)
{
    std::vector<std::string> l;
    if (!segmente.isArray())
        return l;
    for (qint32 i = 1; i <= segmente.asArray().upperBound(); ++i) {
        const Variant& e = segmente.asArray().at(i);
        if (e.isArray() && e.asArray().upperBound() >= 0 && e.asArray().at(0).isNull()) {
            l.push_back("[");
            for (const std::string& s : messagetest::alleSegmente(e))
                l.push_back(s);
            l.push_back("]");
        } else {
            l.push_back(messagetest::segmentTexte(e).join(QLatin1Char('|')).toStdString());
        }
    }
    return l;
}

template <class Form, class U> class Fixture : public messagetest::NachrichtenDialogTest<Form, U>
{
protected:
    using Basis = messagetest::NachrichtenDialogTest<Form, U>;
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
        section301::KALVORITesDialogNachricht301::ZustandZurücksetzen();
    }
    void TearDown() override
    {
        Basis::TearDown();
        if (!m_postgres.isEmpty())
            servertest::postgresTestDatenbankEntfernen(m_postgres);
    }
    QString m_postgres;
    static qint32 demoNachricht(const char* kennung)
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = ?"),
            {QString::fromUtf8(kennung)});
        return q.next() ? q.value(0).toInt() : 0;
    }
    void ändernUndSpeichern()
    {
        framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
        this->antworten = {framework::dialog::Antwort::Nein, framework::dialog::Antwort::Ja};
        this->ui->cmdNeu->click();
    }
    void rundreise(const char* kennung)
    {
        const qint32 nr = demoNachricht(kennung);
        ASSERT_GT(nr, 0);
        this->meldungen.clear();
        this->öffnen(nr);
        ASSERT_TRUE(this->meldungen.isEmpty()) << this->meldungen.join('|').toStdString();
        const Variant vorher = this->gelesen(nr, "Segmente");
        ändernUndSpeichern();
        EXPECT_EQ(mitGruppen(this->gelesen(nr, "Segmente")), mitGruppen(vorher))
            << this->meldungen.join('|').toStdString();
        EXPECT_EQ(this->gelesen(nr, "NachrichtenKennung"), Variant(QString::fromUtf8(kennung)));
    }
    void bildschirmfotos(const char* kennung, const QString& ordnerName)
    {
        this->öffnen(demoNachricht(kennung));
        this->form->show();
        const QString ordner = QDir::temp().filePath(ordnerName);
        QDir().mkpath(ordner);
        for (int tab = 0; tab < this->ui->sstBenutzer->Tabs(); ++tab) {
            this->ui->sstBenutzer->setTab(tab);
            QCoreApplication::processEvents();
            EXPECT_TRUE(this->form->grab().save(ordner + QStringLiteral("/tab%1.png").arg(tab)));
        }
        // The edit buttons show in change mode.
        framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
        for (int tab = 1; tab <= 2; ++tab) {
            this->ui->sstBenutzer->setTab(tab);
            QCoreApplication::processEvents();
            EXPECT_TRUE(this->form->grab().save(ordner + QStringLiteral("/ändern%1.png").arg(tab)));
        }
    }
};

} // namespace informationstest
