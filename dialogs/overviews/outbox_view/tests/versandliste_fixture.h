// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch list's and the message list's form against the stand-in with the demo.
#pragma once

#include "dialogs/overviews/outbox_view/frm_versandliste.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/oa_date.h"
#include "platform/server/datenbank.h"
#include "platform/server/nachricht.h"
#include "platform/server/schema.h"
#include "platform/server/server.h"
#include "platform/server/tests/server_fixture.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"
#include "platform/ui/uebersetzung.h"

#include <QDateTime>
#include <QSqlQuery>

/// Texts in the test output as texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace versandliste::test
{

// Runs the real form against a server holding the demo installation, on PostgreSQL if the
// environment asks for it. A test first calls öffnen, which loads the interface language,
// registers a user and loads the form, and then suchen, which fills in the search and triggers it.
// Results are read from the grid through zelle or straight from the database through wert and
// anzahl. Where the demo has too few messages, kopien adds more, and these have to exist before
// the search that should find them.
class Versandliste : public programmbasis::test::DialogTest<versandliste::frmDialog, versandliste::frmDialog>
{
protected:
    /// The demo installation; on PostgreSQL when TESSARO_TEST_PG names a server.
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        if (!qEnvironmentVariable("TESSARO_TEST_PG").isEmpty()) {
            // The name is kept because TearDown needs it to remove the database; it stays empty
            // when PostgreSQL is not used.
            m_postgres = servertest::postgresTestDatenbank();
            o.verbindung = platform::server::Verbindung::postgres(m_postgres);
        }
    }
    // The base class tears down first, since PostgreSQL refuses to drop a database that still has
    // open connections.
    void TearDown() override
    {
        DialogTest::TearDown();
        if (!m_postgres.isEmpty())
            servertest::postgresTestDatenbankEntfernen(m_postgres);
    }
    // The language and the session are set up before the form is constructed. A failed ASSERT
    // leaves only this helper, not the calling test.
    void öffnen(Programm programm = Programm::Versandliste, const QString& benutzer = QStringLiteral("ADMIN"))
    {
        platform::ui::deutscheOberflaecheLaden();
        dialogtest::LocalSession::registrieren(benutzer);
        form = new frmDialog(programm);
        platform::ui::Load(form);
        ASSERT_TRUE(form);
    }
    /// Searches the procedure over a wide period.
    void suchen(const QString& verfahren,
        const QString& von = QStringLiteral("01.01.2000 00:00"),
        const QString& bis = QStringLiteral("31.12.2099 23:59"))
    {
        // If the procedure cannot be chosen, the helper returns before any search, and the grid
        // keeps its earlier content.
        ASSERT_TRUE(form->VerfahrenWählen(verfahren)) << verfahren.toStdString();
        // Index 0 is the start and index 1 the end; both must be set before the click handler
        // reads them.
        form->txtTag[0]->setText(von);
        form->txtTag[1]->setText(bis);
        form->cmdAkutalisieren_Click();
    }
    QString zelle(int zeile, int spalte) const { return form->grdNachrichten->TextMatrix(zeile, spalte); }
    // Gives the first column of the result as text. A NULL becomes an empty string, so the two
    // cannot be told apart here.
    static QString wert(const QString& sql, const QVariantList& werte = {})
    {
        return abfrage(sql, werte).value(0).toString();
    }
    // As wert, but as a number; NULL and text that is not a number both become 0.
    static qint32 anzahl(const QString& sql, const QVariantList& werte = {})
    {
        return abfrage(sql, werte).value(0).toInt();
    }
    /// n copies of a §301 message of the demo, read in on the day, numbered from `ab` (0: the
    /// next free numbers); their numbers.
    static QList<qint32> kopien(int n, const QDate& tag, qint32 ab = 0, bool mitSegmenten = false)
    {
        auto& db = platform::server::Server::instanz().db();
        // MIN makes the choice of template repeatable. The demo must contain a matching message:
        // over no rows MIN is NULL, which turns into 0 here.
        const qint32 vorlage = wert(
            QStringLiteral(
                "SELECT MIN(n.\"Nummer\") FROM \"Nachricht\" n JOIN \"NachrichtenTypVariante\" v ON v.\"Nummer\" = "
                "n.\"NachrichtenTypVariante\" JOIN \"GesetzesVorlage\" g ON g.\"Nummer\" = v.\"GesetzesVorlage\" WHERE "
                "g.\"Name\" = '§301 Abs 1 SGB V' AND n.\"Empfänger\" = 'KK' AND n.\"FallNrKK\" IS NOT NULL"))
                                   .toInt();
        QList<qint32> nummern;
        // The table names are stored in one text separated by semicolons; skipping empty parts
        // turns an empty text into an empty list.
        const QStringList tabellen
            = wert(QStringLiteral("SELECT \"SegmentTabellen\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {vorlage})
                  .split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // Read once from the template and then written for each copy.
        const platform::automation::Variant segmente = mitSegmenten
            ? platform::server::segmente::lesen(db, vorlage, tabellen, 1)
            : platform::automation::Variant();
        db.beginTrans();
        // Noon puts the copies well inside a period that covers the whole day. The value is
        // converted to the form the database stores for a date column.
        const QVariant eingelesen = db.schreiben(
            platform::automation::Variant::date(platform::automation::toOADate(QDateTime(tag, QTime(12, 0)))),
            platform::server::Spaltentyp::Date);
        for (int i = 0; i < n; ++i) {
            // With ab = 500 and n = 3 the numbers are 500, 501 and 502, which must still be free.
            const qint32 nr = ab > 0 ? ab + i : db.neueNummer(QStringLiteral("Nachricht"));
            // Number, read-in time and status 'C' are set anew and three fields are set to 0; the
            // rest comes from the template. SegmentTabellen is not copied, so a copy names its
            // tables only after the update below.
            db.ausführen(
                QStringLiteral(
                    "INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", \"NachrichtenTypVariante\", "
                    "\"NachrichtStatus\", \"Herkunft\", \"Empfänger\", \"TestNachricht\", \"Mandant\", "
                    "\"Vorsystem\", \"NachrichtDatum\", \"Eingelesen\", \"Benutzer\", \"BearbeitungsStatus\", "
                    "\"Gelöscht\", \"FallNr\", \"FallNrKK\", \"HinweisText\", \"SystemHinweis\") SELECT ?, "
                    "\"NachrichtenKennung\", \"NachrichtenTypVariante\", 'C', \"Herkunft\", \"Empfänger\", "
                    "\"TestNachricht\", \"Mandant\", \"Vorsystem\", \"NachrichtDatum\", ?, \"Benutzer\", 0, "
                    "\"Gelöscht\", \"FallNr\", \"FallNrKK\", 0, 0 FROM \"Nachricht\" WHERE \"Nummer\" = ?"),
                {qlonglong(nr), eingelesen, qlonglong(vorlage)});
            nummern << nr;
            if (mitSegmenten) {
                // The names returned by the write are stored, joined by semicolons just as they
                // were read from the template.
                const QStringList geschrieben = platform::server::segmente::schreiben(db, nr, segmente);
                db.ausführen(
                    QStringLiteral("UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"SegmentePlatzhalter\" = 1 "
                                   "WHERE \"Nummer\" = ?"),
                    {geschrieben.join(QLatin1Char(';')), qlonglong(nr)});
            }
        }
        // Committed before returning, so that a search over another connection can see the copies
        // as well.
        db.commitTrans();
        return nummern;
    }

private:
    // Empty means that no database was created for this test and TearDown has none to remove.
    QString m_postgres;
};

} // namespace versandliste::test
