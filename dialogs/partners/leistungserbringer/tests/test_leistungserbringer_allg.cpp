// SPDX-License-Identifier: GPL-3.0-or-later
// The provider text routines: the fixed tables, the special-tariff rule, the catalogue look-ups
// and the hospital description against the stand-in in this process.
#include "dialogs/partners/leistungserbringer/combit_satz.h"
#include "dialogs/partners/leistungserbringer/leistungserbringer_allg.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace D = framework::dialog::kalVORITesDialog;
namespace L = LeistungserbringerAllg;

// Checks the provider texts and the export row against literal expected strings, and the
// catalogue, hospital and record access against a server started inside the test process. The
// first three tests call plain functions and need no server. The others run in a fixture that
// starts a server on an empty temporary folder, clears the dialog state and logs in before each
// test. The last test drives a record object by method name: it opens the record set, reads, then
// writes between Edit and Update, and reads again to see what was stored. The printer here makes
// failed comparisons show the text of a QString.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

TEST(LeistungserbringerTexte, Rechnungsarten)
{
    // With nurText the function returns the bare text or a notice for an unknown code; without it,
    // the code, ";  " and the text, or just the code if it is unknown. So "4" gives the notice or
    // "4", and "1" gives the text with or without its prefix. The entry " 1" shows that codes are
    // not trimmed before the look-up.
    const struct
    {
        const char* code;
        bool nurText;
        const char* text;
    } fälle[] = {{"4", true, "Rechnungsart unbekannt!"},
        {"4", false, "4"},
        {"1", false, "1;  Abrechnung von Leistungserbringer und Zahlung an IK Leistungserbringer"},
        {"1", true, "Abrechnung von Leistungserbringer und Zahlung an IK Leistungserbringer"},
        {"0", true, "Rechnung bereits bezahlt (z.B. durch eine Clearingstelle)"},
        {"7", true, "Abrechnung über Abrechnungsstelle und Zahlung an IK Abrechnungsstelle (incl. Zahlungsatz)"},
        {" 1", true, "Rechnungsart unbekannt!"},
        {"", false, ""}};
    // The code is streamed into the assertion so that a failure names the table row it came from.
    for (const auto& f : fälle)
        EXPECT_EQ(L::RechnungsArtText(QString::fromUtf8(f.code), f.nurText), QString::fromUtf8(f.text)) << f.code;
}

TEST(LeistungserbringerTexte, Sondertarife)
{
    const QString sonder
        = QStringLiteral("Sondertarifvereinbarungen zwischen Leistungserbringer(n) und Kostenträger(n)");
    const QString unbekannt = QStringLiteral("Sondertarif unbekannt!");
    // The rows sit on both sides of each limit: 098 is unknown, 099 has a text of its own, and 100
    // to 999 share the special-agreement text. "000" also has its own text, while "001" is already
    // unknown.
    const std::pair<const char*, QString> fälle[] = {{"000", QStringLiteral("ohne Besonderheiten")},
        {"099", QStringLiteral("Leistung ohne Vertragspreis und daher Abrechnung nach genehmigtem Kostenvoranschlag")},
        {"150", sonder},
        {"100", sonder},
        {"999", sonder},
        {"001", unbekannt},
        {"098", unbekannt},
        // Compared as numbers: short, long and non-digit codes are no special agreements.
        {"5", unbekannt},
        {"1000", unbekannt},
        {"12a", unbekannt},
        {"+50", unbekannt},
        {"", unbekannt}};
    for (const auto& [code, text] : fälle)
        EXPECT_EQ(L::SondertarifText(QString::fromUtf8(code), true), text) << code;
    // Without the second argument the code is put in front, and an unknown code comes back alone
    // instead of the notice.
    EXPECT_EQ(L::SondertarifText(QStringLiteral("150")), QStringLiteral("150;  ") + sonder);
    EXPECT_EQ(L::SondertarifText(QStringLiteral("5")), QStringLiteral("5"));
}

TEST(LeistungserbringerTexte, CombitSatz)
{
    const QStringList& spalten = L::CombitSpalten();
    // A fatal check, because the fixed indexes below would run out of range in a shorter list.
    ASSERT_EQ(spalten.size(), 75);
    EXPECT_EQ(spalten.first(), QStringLiteral("KUNDENNR"));
    EXPECT_EQ(spalten[4], QStringLiteral("BRANCHE SGB_V"));
    EXPECT_EQ(spalten[13], QStringLiteral("GROESSE"));
    EXPECT_EQ(spalten.last(), QStringLiteral("GROUPID"));

    // Fields not set here stay empty, and the count at the end relies on that. The identifier
    // joins number and name with "; ", so that the test can see which part reaches the row.
    L::CombitFelder f;
    f.kennung = QStringLiteral("330100017; Sanitätshaus Nord");
    f.hinweis = QStringLiteral("Orthopädie \"Schmidt\"");
    f.kvBezirk = QStringLiteral("02; Hamburg");
    f.ansprechpartner302 = QStringLiteral("Frau Kurz");
    f.ansprechpartnerFax302 = QStringLiteral("040 11");
    f.straße = QStringLiteral("Weg 1");
    f.plz = QStringLiteral("20095");
    f.ort = QStringLiteral("Hamburg");
    f.telefon = QStringLiteral("040 10");
    const QStringList w = L::CombitWerte(f);
    ASSERT_EQ(w.size(), 75);
    // Columns are counted from 1 here, hence the index spalte - 1 below. Column 4 takes only the
    // part of kennung before the semicolon, while column 21 keeps the whole district text. The
    // note appears in columns 3, 16 and 17. Columns 5, 7 and 25 hold fixed texts that come from no
    // input field, and column 20 is listed to show that it stays empty.
    const std::pair<int, QString> gesetzt[] = {{3, f.hinweis},
        {4, QStringLiteral("330100017")},
        {5, QStringLiteral("105/302")},
        {7, QStringLiteral("via RZ")},
        {16, f.hinweis},
        {17, f.hinweis},
        {20, QString()},
        {21, f.kvBezirk},
        {23, f.ansprechpartner302},
        {25, QStringLiteral("Abrechnung")},
        {29, f.straße},
        {30, f.plz},
        {31, f.ort},
        {34, f.telefon},
        {37, f.ansprechpartnerFax302}};
    // Counts the expected non-empty columns, 14 of the 15 listed. Comparing this with the
    // non-empty values of the whole row also catches a value that lands in a column not listed.
    int belegt = 0;
    for (const auto& [spalte, wert] : gesetzt) {
        EXPECT_EQ(w[spalte - 1], wert) << spalte;
        belegt += wert.isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(std::count_if(w.begin(), w.end(), [](const QString& s) { return !s.isEmpty(); }), belegt);

    // Each value is written as an opening quote, the value, two quotes and "; ", the last value
    // included. A quote inside a value is written as it is.
    EXPECT_EQ(L::CombitZeile({QStringLiteral("A"), QStringLiteral("B\"C")}), QStringLiteral("\"A\"\"; \"B\"C\"\"; "));
    const QStringList zeilen = L::CombitText(f).split(QStringLiteral("\r\n"));
    // Exactly two parts mean a heading line and a value line with no line break after the second,
    // since a trailing break would add an empty third part.
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("\"KUNDENNR\"\"; \"PROJEKTNR\"\"; ")));
    EXPECT_TRUE(zeilen[1].contains(QStringLiteral("\"Orthopädie \"Schmidt\"\"\"; ")));
}

namespace
{

// Gives each test its own server and data folder, so that rows written by one test are not seen by
// another. A test that reads or writes records must use this fixture.
class LeistungserbringerServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(m_ordner.isValid());
        platform::server::ServerOptionen optionen;
        optionen.datenOrdner = m_ordner.filePath(QStringLiteral("server"));
        optionen.kennwortRunden = 1000;
        platform::server::Server::starten(optionen);
        // The dialog state is global to the process, so it is cleared before the new session is
        // stored in it. The login comes last because it needs the running server.
        D::ZustandZurücksetzen();
        D::Sitzung = dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"));
    }
    void TearDown() override
    {
        // The state is cleared while the server is still running, and only then is the server
        // stopped.
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }
    // Destroyed with the fixture, after TearDown, so the folder is removed only once the server
    // has ended.
    QTemporaryDir m_ordner;
};

} // namespace

TEST_F(LeistungserbringerServer, KatalogTexte)
{
    // Same two forms as for the fixed tables, but the text comes from the server's catalogue: "11"
    // is found, "98" is not.
    EXPECT_EQ(L::AbrechnungsCodeText(QStringLiteral("11"), true), QStringLiteral("Apotheke"));
    EXPECT_EQ(L::AbrechnungsCodeText(QStringLiteral("11")), QStringLiteral("11;  Apotheke"));
    EXPECT_EQ(L::AbrechnungsCodeText(QStringLiteral("98"), true), QStringLiteral("Abrechnungscode unbekannt!"));
    EXPECT_EQ(L::AbrechnungsCodeText(QStringLiteral("98")), QStringLiteral("98"));
    // A key with a quote stays one literal.
    EXPECT_EQ(
        L::AbrechnungsCodeText(QStringLiteral("1' OR '1'='1"), true), QStringLiteral("Abrechnungscode unbekannt!"));
    EXPECT_EQ(L::TarifbereichText(QStringLiteral("02"), true), QStringLiteral("Hamburg"));
    EXPECT_EQ(L::TarifbereichText(QStringLiteral("77"), true), QStringLiteral("Tarifbereich unbekannt!"));
}

TEST_F(LeistungserbringerServer, KrankenhausBeschreibung)
{
    // The expected values are taken from the database itself, from the hospital with the lowest
    // number, so the test does not depend on particular catalogue data. It does need at least one
    // row.
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Nummer\", \"IK\", \"Name\", \"Ort\" FROM \"Krankenhaus\" ORDER BY \"Nummer\""));
    ASSERT_TRUE(q.next());
    const qint32 nr = q.value(0).toInt();
    const QString ik = q.value(1).toString(), name = q.value(2).toString(), ort = q.value(3).toString();
    // The three parts are the full line "IK;  Name, Ort", the IK alone and "Name, Ort" alone.
    const auto b = L::KrankenhausBeschreibung(nr);
    EXPECT_EQ(b[0], ik + QStringLiteral(";  ") + name + QStringLiteral(", ") + ort);
    EXPECT_EQ(b[1], ik);
    EXPECT_EQ(b[2], name + QStringLiteral(", ") + ort);
    // For a number without a hospital, the number as text fills the first two parts and the third
    // is empty. The test relies on this number not being in the table.
    const auto keins = L::KrankenhausBeschreibung(987654);
    EXPECT_EQ(keins[0], QStringLiteral("987654"));
    EXPECT_EQ(keins[1], QStringLiteral("987654"));
    EXPECT_TRUE(keins[2].isEmpty());
}

namespace
{

using platform::automation::Args;
using platform::automation::SafeArray;
using platform::automation::Variant;

/// A deviation row: fields 1 … 11.
std::vector<Variant> abweichung(const char* kasse, const char* code, const char* aktion)
{
    // The empty element 0 makes the vector index equal to the field number. Field 1 holds a filler
    // text, as the test expects the record's own IK there after reading. Field 9 is itself an
    // array, with its data in row 1, and field 11 is the action mark.
    return {Variant(),
        Variant(QStringLiteral("ignoriert")),
        Variant(QString::fromUtf8(kasse)),
        Variant(QString::fromUtf8(code)),
        Variant(QStringLiteral("02150")),
        Variant(QStringLiteral("1")),
        Variant(0),
        Variant(QStringLiteral("12/345")),
        Variant(true),
        Variant(SafeArray::of({Variant(), Variant(SafeArray::of({Variant(), Variant(14), Variant(2)}))})),
        Variant(QStringLiteral("01.01.2026")),
        Variant(QString::fromUtf8(aktion))};
}

Variant tabelle(const std::vector<std::vector<Variant>>& zeilen)
{
    // Row 0 and field 0 stay empty, because data starts at 1 in both directions. Two rows
    // therefore give the bounds 0 to 2 and 0 to 11. Each row must have at least 12 elements, as
    // abweichung returns.
    SafeArray a(0, qint32(zeilen.size()), 0, 11);
    for (size_t r = 0; r < zeilen.size(); ++r)
        for (int f = 1; f <= 11; ++f)
            a(qint32(r + 1), f) = zeilen[r][size_t(f)];
    return Variant(a);
}

} // namespace

TEST_F(LeistungserbringerServer, SatzNachPositionMitAbweichungen)
{
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Nummer\", \"IK\" FROM \"Leistungserbringer\" ORDER BY \"Nummer\""));
    ASSERT_TRUE(q.next());
    const QString ik = q.value(1).toString();
    const auto o = D::ServerObjektErzeugen(QStringLiteral("Leistungserbringer"));
    // The filter picks the one provider by IK. Both lambdas below work on this object, so they
    // read and write that record.
    platform::automation::callMethod(o,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("IK = '") + ik + QLatin1Char('\'')), Variant(QStringLiteral("IK")), Variant(false)});
    const auto lesen = [&o] {
        Args a;
        // Read position n is element n - 1 of the returned vector. Each of the 59 arguments is
        // marked as by reference, because the method hands its results back through them.
        a.positional.assign(59, Variant());
        for (size_t i = 0; i < 59; ++i)
            a.markByRef(i);
        platform::automation::invoke(
            o, QStringLiteral("LeistungserbringerLesen"), platform::automation::InvokeKind::Method, a);
        return a.positional;
    };
    const auto schreiben = [&o](const std::vector<Variant>& gelesen,
                               const Variant& abweichungen,
                               const std::function<void(std::vector<Variant>&)>& ändern) {
        std::vector<Variant> w;
        // The write list is the read list without positions 1, 22 and 23, which leaves 56 values.
        // Up to read position 21 a value moves down by one, after the gap by three: read 9 becomes
        // write 8, read 25 becomes write 22 and read 57 becomes write 54.
        for (int r = 2; r <= 59; ++r)
            if (r != 22 && r != 23)
                w.push_back(gelesen[size_t(r - 1)]);
        w[21] = abweichungen; // write position 22: the deviations
        // Runs after the deviations are in place, so a caller can replace any value, by its write
        // position less one.
        ändern(w);
        platform::automation::callMethod(o, QStringLiteral("Edit"));
        Args a {std::move(w)};
        platform::automation::invoke(
            o, QStringLiteral("LeistungserbringerSchreiben"), platform::automation::InvokeKind::Method, a);
        platform::automation::callMethod(o, QStringLiteral("Update"));
    };
    const std::vector<Variant> vorher = lesen();
    ASSERT_EQ(vorher.size(), 59u);
    EXPECT_EQ(platform::automation::toText(vorher[1]), ik);
    ASSERT_TRUE(vorher[24].isArray());
    // An upper bound of 0 means that no deviation is stored yet, so the rows found later come from
    // this test.
    EXPECT_EQ(vorher[24].asArray().upperBound(), 0);

    // Two new rows, the §302 contact, the tariff code, the bank data.
    schreiben(vorher,
        tabelle({abweichung("101000015", "11", "I"), abweichung("102000026", "15", "I")}),
        [](std::vector<Variant>& w) {
            w[7] = Variant(QStringLiteral("Frau Kurz")); // write 8 = read 9
            w[15] = Variant(QStringLiteral("02150")); // write 16 = read 17
            // Write 54 = read 57. Element 0 is a filler again, so the account value sits at index
            // 4, where the check after reading looks for it.
            w[53] = Variant(SafeArray::of({Variant(),
                Variant(QStringLiteral("Bank")),
                Variant(QString()),
                Variant(QString()),
                Variant(QStringLiteral("DE02100100100006820101")),
                Variant(QStringLiteral("PBNKDEFF"))}));
        });
    std::vector<Variant> gelesen = lesen();
    EXPECT_EQ(platform::automation::toText(gelesen[8]), QStringLiteral("Frau Kurz"));
    EXPECT_EQ(platform::automation::toText(gelesen[16]), QStringLiteral("02150"));
    ASSERT_TRUE(gelesen[56].isArray());
    EXPECT_EQ(platform::automation::toText(gelesen[56].asArray().at(4)), QStringLiteral("DE02100100100006820101"));
    ASSERT_TRUE(gelesen[24].isArray());
    // Use t only until gelesen is assigned again, because it can refer into that vector.
    const SafeArray& t = gelesen[24].asArray();
    ASSERT_EQ(t.dimensions(), 2);
    ASSERT_EQ(t.upperBound(1), 2);
    // On reading, row 0 carries the column names and the data follows from row 1.
    EXPECT_EQ(platform::automation::toText(t.at(0, 2)), QStringLiteral("KrankenkassenIK"));
    // The filler text written to field 1 was not stored; the record's own IK stands there.
    EXPECT_EQ(platform::automation::toText(t.at(1, 1)), ik);
    EXPECT_EQ(platform::automation::toText(t.at(1, 2)), QStringLiteral("101000015"));
    EXPECT_EQ(platform::automation::toText(t.at(2, 3)), QStringLiteral("15"));
    EXPECT_TRUE(platform::automation::toBoolean(t.at(1, 8)));
    ASSERT_TRUE(t.at(1, 9).isArray());

    // One row changed, one deleted, an unmarked row left alone.
    schreiben(gelesen,
        tabelle({abweichung("101000015", "26", "U"), abweichung("102000026", "15", "D")}),
        [](std::vector<Variant>&) {});
    // "U" changed the code from 11 to 26 and "D" removed the second row, so one data row is left.
    // The contact is still there because schreiben passes the values read before back unchanged.
    gelesen = lesen();
    const SafeArray& u = gelesen[24].asArray();
    ASSERT_EQ(u.dimensions(), 2);
    ASSERT_EQ(u.upperBound(1), 1);
    EXPECT_EQ(platform::automation::toText(u.at(1, 2)), QStringLiteral("101000015"));
    EXPECT_EQ(platform::automation::toText(u.at(1, 3)), QStringLiteral("26"));
    EXPECT_EQ(platform::automation::toText(gelesen[8]), QStringLiteral("Frau Kurz"));
    schreiben(gelesen, tabelle({abweichung("101000015", "99", "")}), [](std::vector<Variant>&) {});
    // The row with an empty action mark carried the code 99, yet 26 is still stored.
    EXPECT_EQ(platform::automation::toText(lesen()[24].asArray().at(1, 3)), QStringLiteral("26"));
}
