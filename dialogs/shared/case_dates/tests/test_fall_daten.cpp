// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/case_dates/fall_daten.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"

#include <QDate>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kalVORIFall;

namespace
{

// Builds the expected dates straight from a calendar day, without the text conversions under test.
Variant datum(int j, int m, int t)
{
    return Variant::date(platform::automation::toOADate(QDate(j, m, t)));
}

} // namespace

// Runs each row through the eight-digit form and covers length, digits, calendar and the shortcut
// for an unknown month and day.
TEST(FallDaten, DatumGueltigJJJJMMTT)
{
    // One row: the text, whether the third argument is passed, and the expected answer.
    struct Fall
    {
        const char* text;
        bool mitNullTag;
        bool erwartet;
    };
    // The rows with "19800000" differ only in the flag, so they show that the shortcut depends on
    // the argument. "19801300" and "19800100" show that a partly filled month and day gains
    // nothing from it.
    const Fall fälle[] = {
        {"20240229", false, true}, // leap day
        {"20230229", false, false}, // no leap year
        {"20240230", false, false},
        {"20241301", false, false},
        {"20240132", false, false},
        {"20240100", false, false},
        {"2024010", false, false}, // seven digits
        {"2024O101", false, false}, // a letter among them
        {"202401011", false, false}, // nine digits
        {"19800000", true, true}, // month and day unknown
        {"19800000", false, false},
        {"19801300", true, false}, // the shortcut needs all four zeros
        {"19800100", true, false},
        {"19991231", false, true},
        {"", false, false},
    };
    for (const Fall& f : fälle) {
        // An Empty variant is also the default of the parameter, so a row without the flag behaves
        // like a call with two arguments.
        const Variant dritter = f.mitNullTag ? Variant(true) : Variant();
        EXPECT_EQ(DatumGültig(QString::fromUtf8(f.text), QStringLiteral("JJJJMMTT"), dritter), f.erwartet)
            << f.text << " " << f.mitNullTag;
    }
    // Any value passed counts, even False.
    EXPECT_TRUE(DatumGültig(QStringLiteral("19800000"), QStringLiteral("JJJJMMTT"), Variant(false)));
}

// Covers the four-digit form at both ends of the month range, then a form the function does not
// know.
TEST(FallDaten, DatumGueltigJJMMUndAndereFormen)
{
    // "2501" and "2512" are the outermost valid months, "2500" and "2513" their neighbours
    // outside. The remaining rows break the length or the digits.
    const std::pair<const char*, bool> fälle[] = {{"2512", true},
        {"2501", true},
        {"2500", false},
        {"2513", false},
        {"251", false},
        {"25a2", false},
        {"25123", false}};
    for (const auto& [text, erwartet] : fälle)
        EXPECT_EQ(DatumGültig(QString::fromUtf8(text), QStringLiteral("JJMM")), erwartet) << text;
    // An unknown form accepts the empty text and letters as well, so a caller gets no check at all
    // from a misspelt form name.
    for (const char* t : {"", "xyz", "20241301"})
        EXPECT_TRUE(DatumGültig(QString::fromUtf8(t), QStringLiteral("TTMMJJJJ")));
}

// Checks each direction by itself before the round trip, so an error that cancels out between the
// two conversions still shows.
TEST(FallDaten, DatumAlsTextUndZurueck)
{
    EXPECT_EQ(DatumAlsText(datum(2024, 2, 29)), "20240229");
    EXPECT_EQ(DatumAlsText(datum(1901, 1, 5)), "19010105");
    EXPECT_EQ(DatumAlsText(Variant::date(0.0)), "");
    // An Empty value must give the same "" as the zero date in the line before.
    EXPECT_EQ(DatumAlsText(Variant()), "");

    EXPECT_EQ(DatumAusText(QStringLiteral("20240229")).asDate(), datum(2024, 2, 29).asDate());
    EXPECT_EQ(DatumAusText(QStringLiteral("19991231")).asDate(), datum(1999, 12, 31).asDate());
    // An impossible day, an empty text, letters, a text cut short and month 13 must all end in the
    // zero date.
    for (const char* t : {"20240230", "", "abcdefgh", "2024", "20241301"}) {
        const Variant d = DatumAusText(QString::fromUtf8(t));
        // The type is asserted first, because the comparison below reads the value as a date.
        ASSERT_TRUE(d.isDate()) << t;
        EXPECT_EQ(d.asDate(), 0.0) << t;
    }
    // Round trip of the eight digits.
    for (const char* t : {"20000101", "20281231", "19650615"})
        EXPECT_EQ(DatumAlsText(DatumAusText(QString::fromUtf8(t))), QString::fromUtf8(t));
}

TEST(FallDaten, RechnungsartText)
{
    // "52" shows that the first character is ignored. "0A", "00", "2" and "" reach the fallback: a
    // character outside 1 to 9, or no second character at all.
    const std::pair<const char*, const char*> fälle[] = {{"01", "Zwischenrechnung"},
        {"02", "Schlußrechnung"},
        {"03", "Nachtragsrechnung"},
        {"04", "Gutschrift"},
        {"05", "Stornierung"},
        {"06", "Zahlungserinnerung"},
        {"07", "1. Mahnung"},
        {"08", "2. Mahnung"},
        {"09", "Vorausberechnung"},
        {"52", "Schlußrechnung"},
        {"0A", "Rechnungsart '0A'"},
        {"00", "Rechnungsart '00'"},
        {"2", "Rechnungsart '2'"},
        {"", "Rechnungsart ''"}};
    for (const auto& [code, text] : fälle)
        EXPECT_EQ(RechnungsartText(QString::fromUtf8(code)), QString::fromUtf8(text)) << code;
}

// A value passed in must not come back: 5 and no argument give the same Empty.
TEST(FallDaten, LeererWertIstLeer)
{
    EXPECT_TRUE(LeererWert(Variant(5)).isEmpty());
    EXPECT_TRUE(LeererWert().isEmpty());
}

/// The message rows of a case against the stand-in with its demo.
class FallDatenServer : public ::testing::Test
{
protected:
    // The order matters: the server runs before the session object is created, and the dialog
    // state is reset before the new session is stored in it.
    void SetUp() override
    {
        // A fatal assertion here ends SetUp, and GoogleTest then skips the test body, so no server
        // is started on an unusable folder.
        ASSERT_TRUE(m_ordner.isValid());
        platform::server::ServerOptionen o;
        o.datenOrdner = m_ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        // The test needs message rows to find; it asserts below that at least one case has some.
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        platform::server::Server::starten(o);
        framework::dialog::kalVORITesDialog::ZustandZurücksetzen();
        dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
        framework::dialog::kalVORITesDialog::Sitzung
            = platform::automation::createObject(QStringLiteral("kalVORITesClient.LocalSession"));
    }
    // Undoes SetUp in reverse: first the session, then the dialog state that holds the session
    // object, last the server.
    void TearDown() override
    {
        dialogtest::LocalSession::abmelden();
        framework::dialog::kalVORITesDialog::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }
    // Reads the first column of the first row straight from the server's database, past the
    // functions under test. No row gives 0, and so does the NULL that MIN yields over no rows.
    static qint32 zahl(const QString& sql)
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(sql, {});
        return q.next() ? q.value(0).toInt() : 0;
    }
    QTemporaryDir m_ordner;
};

// Compares the rows that come through the session with counts taken directly from the database.
TEST_F(FallDatenServer, NachrichtenDesFallsUndDesKassenfalls)
{
    // Takes the case number from the data instead of fixing one, so the test does not depend on
    // particular numbers in the demo.
    const qint32 fall = zahl(QStringLiteral("SELECT MIN(FallNr) FROM Nachricht WHERE FallNr > 0"));
    ASSERT_GT(fall, 0);
    const Variant z = NachrichtenDesFalls(fall);
    ASSERT_TRUE(z.isArray());
    const auto& a = z.asArray();
    // The rows count from 1, so the upper bound is also their number.
    EXPECT_EQ(a.upperBound(1), zahl(QStringLiteral("SELECT COUNT(*) FROM Nachricht WHERE FallNr = %1").arg(fall)));
    // The number is the third field of each row.
    const qint32 nummer = platform::automation::toLong(a.at(1).asArray().at(3));
    // Looks the message number up again and expects the same case, which proves that index 3
    // really holds "Nummer".
    EXPECT_EQ(zahl(QStringLiteral("SELECT FallNr FROM Nachricht WHERE Nummer = %1").arg(nummer)), fall);

    const qint32 fallKK = zahl(QStringLiteral("SELECT MIN(FallNrKK) FROM Nachricht WHERE FallNrKK > 0"));
    // Insurer cases are optional in the data; without one, this part is passed over and the test
    // goes on.
    if (fallKK > 0) {
        const Variant k = NachrichtenDesFallsKK(fallKK);
        ASSERT_TRUE(k.isArray());
        EXPECT_EQ(k.asArray().upperBound(1),
            zahl(QStringLiteral("SELECT COUNT(*) FROM Nachricht WHERE FallNrKK = %1").arg(fallKK)));
    }
    // A case without messages gives no rows.
    const Variant leer = NachrichtenDesFalls(999999);
    // Both forms of "nothing" are accepted: a value that is no array, and an array whose upper
    // bound lies below 1.
    EXPECT_TRUE(!leer.isArray() || leer.asArray().upperBound(1) < 1);
}
