// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics print order: its parameters as a table of inputs, and the order the stand-in in
// this process stores, with and without the service set up.
#include "dialogs/partners/krankenhaus/statistik_auftrag.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace D = framework::dialog::kalVORITesDialog;
namespace S = krankenhausstatistik;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Kept outside the anonymous namespace so that GoogleTest finds it for QString by
// argument-dependent lookup. A failed comparison then prints the text in quotes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace
{

QString text(const Variant& v)
{
    // Any other type gives an empty text, so an element of the wrong type fails each comparison
    // with a non-empty expectation.
    return v.isString() ? v.asString() : QString();
}

QDate tag(const Variant& v)
{
    // The time of day is dropped. A value that is no date gives an invalid QDate, which equals
    // none of the days expected below.
    return v.isDate() ? platform::automation::fromOADate(v.asDate()).date() : QDate();
}

} // namespace

TEST(KrankenhausStatistik, StandardZeitraum)
{
    // From 17 March the period runs from the first of that month to the last day of the year. The
    // space in "31.12. 2026" is part of the expected text, and Parameter has to read it as a date
    // all the same.
    const auto [von, bis] = S::StandardZeitraum(QDate(2026, 3, 17));
    EXPECT_EQ(von, QStringLiteral("1.3.2026"));
    EXPECT_EQ(bis, QStringLiteral("31.12. 2026"));
    EXPECT_EQ(S::Typen().size(), 6);
    // The position in this list is the value of Eingabe::typ: 2 gives "Erhebungsvordruck" here and
    // in the parameters below, 3 gives "Patientenbewegung". With six entries, 6 is the first
    // number past the end.
    EXPECT_EQ(S::Typen()[2], QStringLiteral("Erhebungsvordruck"));
}

TEST(KrankenhausStatistik, Parameter)
{
    const auto [von, bis] = S::StandardZeitraum(QDate(2026, 3, 17));
    // A complete input that each case copies and changes. The hospital stands here as in a list
    // entry, "260100013; Klinikum", of which the parameters keep the part before the semicolon.
    const S::Eingabe grund {1, QStringLiteral("260100013; Klinikum"), von, bis, {}, false, {}};
    // Nothing to order without a type, a hospital or a date.
    const std::function<void(S::Eingabe&)> fehlt[] = {[](S::Eingabe& e) { e.typ = 0; },
        [](S::Eingabe& e) { e.typ = 6; },
        [](S::Eingabe& e) { e.ik.clear(); },
        [](S::Eingabe& e) { e.von = QStringLiteral("irgendwann"); },
        [](S::Eingabe& e) { e.bis.clear(); },
        [](S::Eingabe& e) { e.bis = QStringLiteral("31.02.2026"); }};
    int fall = 0;
    for (const auto& ändern : fehlt) {
        // Each change works on a fresh copy, so exactly one field is wrong per case.
        S::Eingabe e = grund;
        ändern(e);
        EXPECT_FALSE(S::Parameter(e)) << fall++;
    }

    // The upper bound follows from the optional parts: 4 with neither, 5 with a department, 6 with
    // a CSV file. With a file but no department, position 5 is still there as an empty text, so
    // that the file stays at 6. A nullptr marks a position the array does not have.
    const struct
    {
        const char* fach;
        bool csv;
        const char* datei;
        int obergrenze;
        const char* fünf;
        const char* sechs;
    } fälle[] = {{"", false, "", 4, nullptr, nullptr},
        {"1500", false, "", 5, "1500", nullptr},
        {"", true, "/opt/tessaro/Erhebungsvordruck.csv", 6, "", "/opt/tessaro/Erhebungsvordruck.csv"},
        {"0100", true, "/x.csv", 6, "0100", "/x.csv"},
        // Without a file, or with the box unchecked, no CSV element.
        {"", true, "", 4, nullptr, nullptr},
        {"", false, "/x.csv", 4, nullptr, nullptr}};
    for (const auto& f : fälle) {
        S::Eingabe e = grund;
        e.typ = 2;
        e.fachabteilung = QString::fromUtf8(f.fach);
        e.csv = f.csv;
        e.csvDatei = QString::fromUtf8(f.datei);
        const auto p = S::Parameter(e);
        // Fatal, because the lines below dereference the result.
        ASSERT_TRUE(p) << f.fach << f.datei;
        // The array starts at -2: three leading elements (empty text, "0", null) come before the
        // parameters proper, which count from 1.
        EXPECT_EQ(p->lowerBound(), -2);
        EXPECT_EQ(p->upperBound(), f.obergrenze) << f.fach << f.datei;
        EXPECT_EQ(text(p->at(-2)), QString());
        EXPECT_EQ(text(p->at(-1)), QStringLiteral("0"));
        EXPECT_TRUE(p->at(0).isNull());
        EXPECT_EQ(text(p->at(1)), QStringLiteral("Erhebungsvordruck"));
        EXPECT_EQ(text(p->at(2)), QStringLiteral("260100013"));
        EXPECT_EQ(tag(p->at(3)), QDate(2026, 3, 1));
        EXPECT_EQ(tag(p->at(4)), QDate(2026, 12, 31));
        // With an upper bound of 4 there is no element 5 to read, so it is looked at just where
        // the row names a text.
        if (f.fünf) {
            EXPECT_EQ(text(p->at(5)), QString::fromUtf8(f.fünf));
        }
        if (f.sechs) {
            EXPECT_EQ(text(p->at(6)), QString::fromUtf8(f.sechs));
        }
    }
    // The period is not put in order: a from date after the to date stays as typed.
    S::Eingabe umgekehrt = grund;
    umgekehrt.von = QStringLiteral("31.12.2026");
    umgekehrt.bis = QStringLiteral("01.01.2026");
    const auto p = S::Parameter(umgekehrt);
    ASSERT_TRUE(p);
    EXPECT_EQ(tag(p->at(3)), QDate(2026, 12, 31));
}

namespace
{

// Gives each test its own server in this process, on its own temporary folder, with ADMIN logged
// on. Messages are collected in meldungen and answered with OK instead of being shown.
class StatistikAuftrag : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        platform::server::ServerOptionen optionen;
        optionen.datenOrdner = m_ordner.filePath(QStringLiteral("server"));
        optionen.kennwortRunden = 1000;
        // The server has to run before the session logs on to it.
        platform::server::Server::starten(optionen);
        D::ZustandZurücksetzen();
        D::Sitzung = dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"));
        // The function holds a pointer to this fixture, so TearDown has to take it out again
        // before the fixture is destroyed.
        framework::dialog::MeldungsFunktionSetzen([this](const QString& t, qint32, const QString&) {
            meldungen << t;
            return framework::dialog::Antwort::OK;
        });
    }
    void TearDown() override
    {
        framework::dialog::MeldungsFunktionSetzen({});
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }
    // Returns the query standing on its first row. Without a row, value(0) is invalid and reads as
    // 0, which the check of the service number relies on.
    static QSqlQuery abfrage(const QString& sql)
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(sql);
        q.next();
        return q;
    }
    QStringList meldungen;
    // Destroyed after TearDown has run, so the server has ended before its folder is removed.
    QTemporaryDir m_ordner;
};

} // namespace

TEST_F(StatistikAuftrag, WirdFürDenDienstEingeplant)
{
    const qint64 dienst = abfrage(
        QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = 'IP_KrankenhausStatistik_Drucken'"))
                              .value(0)
                              .toLongLong();
    ASSERT_GT(dienst, 0);
    // Counted beforehand, because the check is on the difference and not on an empty table.
    const qint64 vorher = abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")).value(0).toLongLong();
    const S::Eingabe e {3,
        QStringLiteral("260100013"),
        QStringLiteral("1.1.2026"),
        QStringLiteral("31.12. 2026"),
        QStringLiteral("1500"),
        false,
        {}};
    EXPECT_EQ(S::AuftragEinplanen(e), S::Ergebnis::Eingeplant);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Der Auftrag zum Drucken der Statistik wird eingeplant!")});
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")).value(0).toLongLong(), vorher + 1);
    // Highest number first, so the row read is the order just made.
    QSqlQuery q = abfrage(QStringLiteral(
        "SELECT \"Service\", \"Priorität\", \"TimeOut\", \"Parameter\" FROM \"Auftrag\" ORDER BY \"Nummer\" DESC"));
    EXPECT_EQ(q.value(0).toLongLong(), dienst);
    EXPECT_EQ(q.value(1).toInt(), 4);
    EXPECT_EQ(q.value(2).toInt(), 6000);
    const Variant p = platform::server::Server::instanz().db().lesen(q.value(3), platform::server::Spaltentyp::Array);
    ASSERT_TRUE(p.isArray());
    // The stored value is an array in an array: the outer one carries the whole parameter list as
    // its element 1.
    ASSERT_EQ(p.asArray().upperBound(), 1);
    const Variant innen = p.asArray().at(1);
    ASSERT_TRUE(innen.isArray());
    EXPECT_EQ(innen.asArray().lowerBound(), -2);
    // 5, because a department is given and no CSV file.
    EXPECT_EQ(innen.asArray().upperBound(), 5);
    EXPECT_EQ(text(innen.asArray().at(1)), QStringLiteral("Patientenbewegung"));
    EXPECT_EQ(text(innen.asArray().at(5)), QStringLiteral("1500"));
}

TEST_F(StatistikAuftrag, OhneDienstKeinAuftragUndEineMeldung)
{
    // Touches this test's own database; the next test starts a new server in another folder.
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("DELETE FROM \"Service\" WHERE \"Kennung\" = 'IP_KrankenhausStatistik_Drucken'"));
    const qint64 vorher = abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")).value(0).toLongLong();
    const S::Eingabe e {
        1, QStringLiteral("260100013"), QStringLiteral("1.1.2026"), QStringLiteral("31.12. 2026"), {}, false, {}};
    EXPECT_EQ(S::AuftragEinplanen(e), S::Ergebnis::DienstFehlt);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("nicht eingerichtet"))) << meldungen[0].toStdString();
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")).value(0).toLongLong(), vorher);
    // Nothing to order gives no message either.
    meldungen.clear();
    // The service is still missing here, so the result shows that an incomplete input is
    // recognised before the service is looked for.
    S::Eingabe leer = e;
    leer.typ = 0;
    EXPECT_EQ(S::AuftragEinplanen(leer), S::Ergebnis::NichtsZuTun);
    EXPECT_TRUE(meldungen.isEmpty());
}
