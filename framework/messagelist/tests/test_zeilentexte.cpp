// SPDX-License-Identifier: GPL-3.0-or-later
// The six texts of a message-list row per kind, from one answer row of the overview query, and
// the header cells the first row's procedure renames.
#include "framework/messagelist/nachrichten_server_p.h"
#include "framework/messagelist/nachrichten_zeilentexte_p.h"
#include "listen_fixture.h"
#include "platform/ui/grid.h"

#include <map>

namespace listentest
{
namespace
{

namespace I = framework::messagelist::intern;

/// An answer row of `länge` values (lower bound 1), each the empty text unless `werte` sets it.
Variant antwortZeile(qint32 länge, const std::map<qint32, Variant>& werte)
{
    // Starts from empty texts and not nulls, so a case lists just the columns that matter to it.
    std::vector<Variant> zeile(size_t(länge), Variant(QStringLiteral("")));
    // Positions count from 1 like the answer row itself, hence the subtraction. Each must lie
    // between 1 and `länge`, because the vector access does not check its index.
    for (const auto& [position, wert] : werte)
        zeile[size_t(position - 1)] = wert;
    return Variant(SafeArray::of(zeile, 1));
}

// A column that holds several values, such as error texts, is itself an array with lower bound 1.
// An empty list gives an array without elements.
Variant feld(std::initializer_list<Variant> werte)
{
    return Variant(SafeArray::of(werte, 1));
}

// One message kind with its answer row and the texts expected from it; each entry of fälle()
// becomes a test of its own.
struct Fall
{
    // Becomes part of the test's name, so it has to be unique and made of ASCII letters and
    // digits, which is why umlauts are written out as in "Kostenuebernahme".
    const char* name;
    I::Zeilenart art;
    // Number of columns in the answer row. It differs by kind, from 10 for "Dateitransfer" to 28
    // for "RehaXmlQuittung".
    qint32 länge;
    // Values by column, counted from 1. The same column means different things by kind: 9 is a
    // sequence number for "Rechnung", but the start date for "Pruefzeitraum", where "01022026"
    // must come out as "01.02 2026".
    std::map<qint32, Variant> werte;
    I::Zeilentexte erwartet;
    // Direction expected after the call. Empty means that the direction set by the test must stay
    // as it was.
    QString richtung = {};
};

// GoogleTest finds this overload through the type's namespace and uses it to show the parameter.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

// Sets just what tells the kinds apart. The direction is filled in by the test body, and the
// billing-list flag by abrechnung().
I::Zeilenart art(const char* verfahren, const char* kurzTyp, const char* variante = "")
{
    I::Zeilenart a;
    a.verfahren = QString::fromUtf8(verfahren);
    a.kurzTyp = QString::fromUtf8(kurzTyp);
    a.variante = QString::fromUtf8(variante);
    return a;
}

// The values are passed on by position, so their order has to match the member order of
// Zeilentexte. `info` is a QString because some cases assemble it from pieces; the last two texts
// are empty for many kinds and therefore optional.
I::Zeilentexte texte(const char* partner,
    const char* fall,
    const char* lfd,
    const char* vkz,
    const QString& info,
    const char* mandant = "",
    const char* eingelesen = "")
{
    return {QString::fromUtf8(partner),
        QString::fromUtf8(fall),
        QString::fromUtf8(lfd),
        QString::fromUtf8(vkz),
        info,
        QString::fromUtf8(mandant),
        QString::fromUtf8(eingelesen)};
}

// Works on its own copy and returns it, so it can be wrapped around art() inside the table.
I::Zeilenart abrechnung(I::Zeilenart a)
{
    a.abrechnungsListe = true;
    return a;
}

const Variant v(const char* t)
{
    return Variant(QString::fromUtf8(t));
}

const QString crlf = QStringLiteral("\r\n");

// The table of cases. In most kinds value 7 is the partner, with exceptions worth knowing:
// "Dateitransfer" takes the partner from value 8 and shows value 7 as the message number, and
// "SammelueberweisungBeiDerKasse" names the sender of value 11. A new kind needs its row length,
// the columns it reads and all texts it should produce.
std::vector<Fall> fälle()
{
    // 230 characters, chosen so that with the 20 characters added below the Info reaches exactly
    // 250.
    const QString name = QString(230, QLatin1Char('x'));
    // Cut into 100, 100 and 50 characters. The last, shorter piece gets a line end as well, so the
    // expected text has 256 characters.
    const QString info250 = name + QStringLiteral(", Erika -- KV Nr.:A1");
    return {
        // A cost coverage: the mark's two characters with their text, the names, the text lines.
        {"Kostenuebernahme",
            art("§301 Abs 1 SGB V", "KOUB"),
            20,
            {{7, v("101000015")},
                {8, v("F-1")},
                {9, v("02")},
                {10, v("10")},
                {12, v("0312")},
                {13, v("Muster")},
                {14, v("Erika")},
                {16, feld({})},
                {17, feld({v("A"), v("B")})},
                {19, v("260100013")}},
            texte("101000015",
                "F-1",
                "02",
                "10",
                QStringLiteral("MerkmalKOUB: 03 - Ablehnung, kein Leistungsanspruch; Muster, ErikaA B "),
                "260100013")},
        // An invoice: the kind's text from the key directory, number, amount and names.
        {"Rechnung",
            art("§301 Abs 1 SGB V", "RECH"),
            21,
            {{7, v("101000015")},
                {8, v("F-2")},
                {9, v("01")},
                {11, v("02")},
                {13, v("Muster")},
                {14, v("Erika")},
                {17, v("R-17")},
                {18, v("100,00")},
                {20, v("260100013")}},
            texte("101000015",
                "F-2",
                "01",
                "",
                QStringLiteral("Zwischenrechnung; RechNr: R-17; Betrag: 100,00; Muster, Erika"),
                "260100013")},
        // A payment without invoice kind: the check result, the first error text and the number.
        {"ZahlungOhneRechnungsart",
            art("§301 Abs 1 SGB V", "ZAHL"),
            20,
            {{7, v("101000015")}, {12, v("03")}, {13, feld({v("Fehler A"), v("Fehler B")})}, {14, v("R-9")}},
            texte("101000015", "", "", "", QStringLiteral("Prüfergebnis: 03; Fehler A, R-9"))},
        // An error record whose error text begins with the code of value 11 names the partner of
        // value 7 in front; the sequence number and flag come from the error segments.
        {"FehlerMitCodeDesPartners",
            art("§301 Abs 1 SGB V", "FEHL"),
            15,
            {{7, v("999999999")},
                {8, v("F-3")},
                {10, feld({v("E12 Segment fehlt"), v("E13")})},
                {11, v("E12")},
                {12, feld({v(""), v("20")})},
                {13, feld({v("03")})}},
            texte("999999999", "F-3", "03", "20", QStringLiteral("999999999 - E12 Segment fehlt"))},
        {"FehlerMitAnderemCode",
            art("§301 Abs 1 SGB V", "FEHL"),
            15,
            {{7, v("999999999")}, {8, v("F-3")}, {10, feld({v("Segment fehlt")})}, {11, v("E12")}},
            texte("999999999", "F-3", "", "", QStringLiteral("E12 - Segment fehlt"))},
        // An Info of 250 characters (the insured person's names and number) is kept in pieces of
        // 100 characters with their line ends.
        {"LangeInfoInStuecken",
            art("§301 Abs 1 SGB V", "AUFN"),
            19,
            {{7, v("101000015")}, {13, Variant(name)}, {14, v("Erika")}, {15, v("A1")}, {18, v("260100013")}},
            texte("101000015",
                "",
                "",
                "",
                info250.left(100) + crlf + info250.mid(100, 100) + crlf + info250.mid(200) + crlf,
                "260100013")},
        // A receiving installation's acknowledgement of an XML rehabilitation error message.
        {"RehaXmlQuittung",
            art("§301 Abs 4 SGB V XML", "FEH"),
            28,
            {{7, v("101000015")},
                {8, v("F-4")},
                {13, v("Muster")},
                {14, v("Erika")},
                {21, v("Q")},
                {27, v("R-5")},
                {28, v("260100013")}},
            texte(
                "101000015", "F-4", "", "", QStringLiteral("Quittung: Muster, Erika -- ResponseId: R-5"), "260100013"),
            QStringLiteral("KHKH")},
        // A billing list: the voucher number behind the invoice number, names and insured number.
        {"Abrechnungsliste302",
            abrechnung(art("§302 SGB V", "SLLA", "SLLA")),
            16,
            {{7, v("101000015")},
                {8, v("R-302")},
                {11, v("Muster")},
                {12, v("Erika")},
                {13, v("A123456789")},
                {15, v("B-7")}},
            texte("101000015", "R-302(B-7)", "", "", QStringLiteral("Muster, Erika -- KV Nr.:A123456789"))},
        {"Pflege105Xml",
            abrechnung(art("§105 SGB XI XML", "ABR")),
            12,
            {{7, v("101000015")}, {8, v("460000008")}, {9, v("D-1")}, {10, feld({v("X12"), v("X13")})}},
            texte("101000015", "460000008", "D-1", "X12", QStringLiteral("ID: D-1"), "460000008")},
        {"Zahlungsavis",
            art("§301 Abs 1 SGB V", "VRSMLD", "VRSMLD"),
            10,
            {{7, v("101000015")}, {8, v("F-5")}, {9, v("0")}, {10, v("101000099")}},
            texte("101000015", "F-5", "", "", QStringLiteral("phys. Empfänger : 101000099"))},
        {"Dateitransfer",
            art("kalVORI", "DTRANS", "DTRANS"),
            10,
            {{7, v("4711")}, {8, v("VET1")}, {9, v("33")}},
            texte("VET: VET1", "", "Nachricht: 4711", "", QStringLiteral("Dateitransfer für DateiNr: 33"))},
        {"Pruefzeitraum",
            art("kalVORI", "BACKO", "BACKO"),
            14,
            {{1, v("815")},
                {4, v("05.03.2026")},
                {7, v("101000015")},
                {9, v("01022026")},
                {10, v("1030")},
                {11, v("28022026")},
                {12, v("2359")}},
            texte("101000015",
                "KTSNr.:815",
                "",
                "",
                QStringLiteral("Prüfung für Zeitraum: 01.02 2026 10:30 bis 28.02 2026 23:59"),
                "",
                "05.03.2026")},
        {"Labor8204",
            art("LDT", "", "8204"),
            18,
            {{9, v("3")}, {11, v("L-1")}, {12, v("101000015")}, {14, v("Erika")}, {15, v("Muster")}},
            texte("101000015", "L-1", "3", "", QStringLiteral("Muster, Erika"))},
        {"Rezeptabrechnung",
            art("§300 SGB V", "RECP"),
            14,
            {{7, v("101000015")}, {8, v("R-300")}, {9, v("04")}, {10, v("10")}, {11, v("Rezept")}},
            texte("101000015", "R-300", "04", "10", QStringLiteral("Rezept"))},
        // A collective transfer an insurer received from a hospital names the sender of value 11.
        {"SammelueberweisungBeiDerKasse",
            art("§301 Abs 1 SGB V", "SAMU"),
            21,
            {{7, v("101000015")},
                {8, v("S-1")},
                {9, v("01")},
                {10, v("10")},
                {11, v("260100013")},
                {14, v("101000015")},
                {15, v("250,00")},
                {20, v("KH")},
                {21, v("KK")}},
            texte("260100013", "S-1", "01", "10", QStringLiteral("Rechnungsnr. : S-1 Betrag: 250,00"), "101000015")},
        // A recipient that is a number is an invoice address; digits alone as well as a number
        // with blanks and a decimal point.
        {"EmpfaengerAusZiffernIstRechnungsadresse",
            art("§301 Abs 1 SGB V", "KANT"),
            12,
            {{7, v("101000015")}, {11, v("260100013")}},
            texte("101000015", "", "", "", QStringLiteral("RA: 260100013"))},
        {"EmpfaengerAlsDezimalzahlIstRechnungsadresse",
            art("§301 Abs 1 SGB V", "KANT"),
            12,
            {{7, v("101000015")}, {11, v(" 12.5 ")}},
            texte("101000015", "", "", "", QStringLiteral("RA:  12.5 "))},
        // Digits followed by a letter, or a name, are a recipient.
        {"EmpfaengerMitBuchstabeNachZiffern",
            art("§301 Abs 1 SGB V", "KANT"),
            12,
            {{7, v("101000015")}, {11, v("260100013X")}},
            texte("101000015", "", "", "", QStringLiteral("Empfänger: 260100013X"))},
        {"EmpfaengerMitNamen",
            art("§301 Abs 1 SGB V", "KANT"),
            12,
            {{7, v("101000015")}, {11, v("AOK 1")}},
            texte("101000015", "", "", "", QStringLiteral("Empfänger: AOK 1"))},
    };
}

// ListenTest is not a parameterised fixture, so the parameter interface is added as a second base;
// TEST_P needs it for GetParam().
class Zeilentexte : public ListenTest, public ::testing::WithParamInterface<Fall>
{
};

TEST_P(Zeilentexte, NachDerArtDerNachricht)
{
    const Fall& f = GetParam();
    // The parameter is constant, while zeilenTexte can change the kind it is given, so the call
    // works on a copy.
    I::Zeilenart a = f.art;
    // Set before the call, since the direction is both read and possibly rewritten there. Every
    // case starts from the same value.
    a.richtung = QStringLiteral("KHKK");
    const I::Zeilentexte z = I::zeilenTexte(antwortZeile(f.länge, f.werte), a);
    // The seven texts are compared one by one, so that a failure names the text that differs.
    EXPECT_EQ(z.partner, f.erwartet.partner);
    EXPECT_EQ(z.fallNummer, f.erwartet.fallNummer);
    EXPECT_EQ(z.laufendeNummer, f.erwartet.laufendeNummer);
    EXPECT_EQ(z.vkz, f.erwartet.vkz);
    EXPECT_EQ(z.info, f.erwartet.info);
    EXPECT_EQ(z.mandant, f.erwartet.mandant);
    EXPECT_EQ(z.eingelesen, f.erwartet.eingelesen);
    // Checks the change made to the argument: the acknowledgement in "RehaXmlQuittung" turns KHKK
    // into KHKH, and a case without its own direction must leave KHKK alone.
    EXPECT_EQ(a.richtung, f.richtung.isEmpty() ? QStringLiteral("KHKK") : f.richtung);
    // A kind that is read correctly raises no message box; the joined texts are shown if one did
    // appear.
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Arten, Zeilentexte, ::testing::ValuesIn(fälle()), [](const ::testing::TestParamInfo<Fall>& info) {
        // Names each test after its case instead of its index, so a single kind can be picked with
        // a test filter.
        return std::string(info.param.name);
    });

TEST(Namensliste, EinerVergleichtGanzeNamen)
{
    // Hides the Fall of the table above within this test, just as the local `fälle` hides the
    // function of that name.
    struct Fall
    {
        const char* wert;
        // True only for a text equal to one of the names. "AUF" is a beginning of one, "AUFNX"
        // goes beyond it and "aufn" differs in case, and none of them may match. "Gro" stops right
        // before the character that takes two bytes in UTF-8.
        bool erwartet;
    };
    // The names: plain ones, one with UTF-8 bytes in the middle, one of them empty.
    const Fall fälle[] = {
        {"AUFN", true},
        {"KOUB", true},
        {"AUF", false},
        {"AUFNX", false},
        {"aufn", false},
        {"§301 Abs 3 SGB V", true},
        {"§301", false},
        {"§301 Abs 3 SGB VI", false},
        {"Größe", true},
        {"Grösse", false},
        {"Gro", false},
        {"", true},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.wert);
        // The names are given as UTF-8 bytes and the text is a QString, so "Größe" checks that
        // characters are compared and not bytes. The empty name at the end of the list is what
        // makes the empty text match.
        EXPECT_EQ(I::einer(QString::fromUtf8(f.wert), {"KOUB", "AUFN", "§301 Abs 3 SGB V", "Größe", ""}), f.erwartet);
    }
    // Without an empty name in the list, a null text matches nothing.
    EXPECT_FALSE(I::einer(QString(), {"A", "B"}));
    // Both texts are one character long, so length cannot tell them apart; the umlaut must not be
    // taken for its base letter.
    EXPECT_FALSE(I::einer(QStringLiteral("Ä"), {"A"}));
}

TEST(Kopfzeile, DasVerfahrenDerErstenZeileBenenntSpaltenUm)
{
    platform::ui::Grid grid;
    // Fills the header with S0 to S13 again before each call. A cell that still reads "S" and its
    // column number was left alone, and names from the call before cannot make a later check pass.
    auto neu = [&grid] {
        grid.setRows(2);
        grid.setCols(14);
        for (int c = 0; c < 14; ++c)
            grid.setTextMatrix(0, c, QStringLiteral("S") + QString::number(c));
    };
    neu();
    I::kopfUmbenennen(&grid, art("§302 SGB V", "SLLA", "SLLA"), true, false);
    EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("RechnungNr"));
    EXPECT_EQ(grid.TextMatrix(0, 5), QStringLiteral("BelegNr"));
    // Column 6 keeps its placeholder, so this procedure renames no cell there.
    EXPECT_EQ(grid.TextMatrix(0, 6), QStringLiteral("S6"));
    // With the client column the later columns move one to the right.
    neu();
    I::kopfUmbenennen(&grid, art("§105 SGB XI XML", "ABR"), true, true);
    // Column 2 lies before the place where the client column shifts things and keeps its position;
    // the file ID and the error heading are found at 6 and 7.
    EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("Leistungserbringer"));
    EXPECT_EQ(grid.TextMatrix(0, 6), QStringLiteral("DateiID"));
    EXPECT_EQ(grid.TextMatrix(0, 7), QStringLiteral("Fehler"));
    EXPECT_EQ(grid.TextMatrix(0, 5), QStringLiteral("BelegNr"));
    neu();
    // Here without the client column, so 6 and 7 are the unshifted positions.
    I::kopfUmbenennen(&grid, art("§300 SGB V", "RECP"), false, false);
    EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("RechnungsNr"));
    EXPECT_EQ(grid.TextMatrix(0, 6), QStringLiteral("AbsenderIK"));
    EXPECT_EQ(grid.TextMatrix(0, 7), QStringLiteral("Rechnungsart"));
    neu();
    // A procedure without headings of its own must leave all 14 cells alone, even when the client
    // column is shown; the column number is printed for a cell that changed.
    I::kopfUmbenennen(&grid, art("§301 Abs 1 SGB V", "AUFN"), false, true);
    for (int c = 0; c < 14; ++c)
        EXPECT_EQ(grid.TextMatrix(0, c), QStringLiteral("S") + QString::number(c)) << c;
}

} // namespace
} // namespace listentest
