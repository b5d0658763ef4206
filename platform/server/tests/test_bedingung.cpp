// SPDX-License-Identifier: GPL-3.0-or-later
// Conditions in the clients' dialect: which rows they select on a small fixture, on both
// backends, and which they refuse with which error.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/server/bedingung.h"
#include "platform/server/datenbank.h"
#include "server_fixture.h"

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;

namespace
{

// One selecting case for Auswahl. The number list is compared with what nummern() returns,
// duplicates included, so a row that comes back twice fails the case. It refers to rows of the
// demo data and of BedingungTest::SetUp; a change there can move many cases at once.
struct Fall
{
    const char* name;
    const char* klasse;
    const char* bedingung;
    std::vector<int> nummern; ///< in the order the rows come back when the condition orders them
    bool geordnet = false;
};

// GoogleTest finds this overload by the namespace of the type and prints the condition in its
// messages, not the raw bytes of the struct.
void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.bedingung;
}

/// The demo installation plus a few rows with umlauts, ß, quotes, NULLs and dates.
class BedingungTest : public servertest::ServerBasis
{
protected:
    // Builds the rows first and logs on last. The order of the statements matters, as some later
    // expectations rest on rows that an earlier statement did not touch.
    void SetUp() override
    {
        ServerBasis::SetUp();
        // A skip in the base class ends only the base's own SetUp. Without this return the
        // statements below would still run for a backend that was not set up.
        if (IsSkipped())
            return;
        Datenbank& db = Server::instanz().db();
        // SqlBauer turns the bool into the form that the dialect of the running backend takes, so
        // one INSERT text serves both databases.
        const auto b = [&](bool w) { return SqlBauer::bindeWert(w, Spaltentyp::Boolean, db.dialekt()); };
        // This runs before hospitals 3 and 4 are inserted, so just the demo's hospitals get an
        // Email and 3 and 4 keep NULL. After the INSERT it would fill all four, and the cases
        // IstNull, GleichNull and XorMitNull would lose their NULL rows. The group 0 likewise
        // leaves 7 to hospital 3 for the case TextAlsZahl.
        db.ausführen(
            QStringLiteral("UPDATE \"Krankenhaus\" SET \"Email\" = 'info@kh.example', \"KrankenhausGruppe\" = 0"));
        // Both rows are inactive. Their texts serve the folding cases: 'Öhringen' has to be found
        // as 'ÖHRINGEN', 'Großstadt' as 'GROSSSTADT' and as 'GROßSTADT'. The doubled quote is
        // stored as one, so the name reads O'Brien.
        db.ausführen(
            QStringLiteral(
                "INSERT INTO \"Krankenhaus\" (\"Nummer\", \"IK\", \"Name\", \"Ort\", \"Straße\", \"Aktiv\", "
                "\"KrankenhausGruppe\") VALUES (3, '260100046', 'Ärztehaus Öhringen', 'Öhringen', 'Am Markt 2', ?, 7), "
                "(4, '260100057', 'Straßenklinik O''Brien', 'Großstadt', 'Ringstraße 9', ?, 9)"),
            {b(false), b(false)});
        // Orders 1 and 2 lie on either side of 2026-01-15, which the case Zeitstempel uses as its
        // limit. Order 3 has neither time nor status: a comparison of times must leave it out, and
        // IS NULL on the status must find it.
        db.ausführen(QStringLiteral(
            "INSERT INTO \"Auftrag\" (\"Nummer\", \"PlanZeitpunkt\", \"Status\", \"Timeout\") VALUES "
            "(1, '2026-01-10 08:00:00', 'W', 600), (2, '2026-02-01 12:30:00', 'A', 600), (3, NULL, NULL, 0)"));
        // The status rows of these cases stand alone, without the demo's evaluation.
        db.ausführen(QStringLiteral("DELETE FROM \"VerarbeitungsStand\""));
        db.ausführen(QStringLiteral("DELETE FROM \"VerarbeitungsStatus\""));
        // The one status row left gets the number 2, and the row inserted next into
        // VerarbeitungsStand points at it through NummerVS. The case ExistsStatus needs this pair.
        db.ausführen(
            QStringLiteral("INSERT INTO \"VerarbeitungsStatus\" (\"Nummer\", \"IK\", \"Typ\", \"IstAbgeschlossen\", "
                           "\"IstAktuell\", \"AnzahlUnterdrückt\", \"Richtung\") VALUES (2, '260100013', 'DateiKP', ?, "
                           "?, 2, 'S')"),
            {b(false), b(true)});
        db.ausführen(QStringLiteral(
            "INSERT INTO \"VerarbeitungsStand\" (\"Nummer\", \"NummerVS\", \"Art\", \"Ausprägung\") VALUES "
            "(1, 2, 2, 'MitSendeAuftrag')"));
        // Messages 1 and 2 share the type 'A' and the Vorsystem 1, message 3 stands alone with 'B'
        // and 3. So the self join in Selbstverbund finds 1 and 2, and a join to active hospitals
        // drops 3, because hospital 3 is inactive.
        db.ausführen(QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", "
                                    "\"NachrichtStatus\", \"Vorsystem\") VALUES (1, 'A', 'R', 1), (2, 'A', 'L', 1), "
                                    "(3, 'B', 'CE', 3)"));
        // A type name with a backslash, "%" and "_" for the escapes of LIKE.
        db.ausführen(QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\") VALUES "
                                    "(4, 'C:\\%_x')"));
        // A message names its insurer case by the case's number as text.
        db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"FallNrKK\" = '3' WHERE \"Nummer\" = 1"));
        m_session = anmelden(QStringLiteral("ADMIN"));
    }
    void TearDown() override
    {
        // GoogleTest destroys the fixture object after TearDown, so without the reset the member
        // would hold the session beyond the base class's own clean-up.
        m_session.reset();
        ServerBasis::TearDown();
    }

    // Reads the one field Nummer through zeilen() and keeps the order in which the rows came. A
    // refused condition leaves as the AutomationError that the refusal tests catch.
    std::vector<int> nummern(const char* klasse, const QString& bedingung)
    {
        std::vector<int> n;
        for (const QStringList& zeile : zeilen(klasse, {QStringLiteral("Nummer")}, bedingung))
            n.push_back(zeile[0].toInt());
        return n;
    }

    /// The fields of the rows a condition selects, as texts.
    std::vector<QStringList> zeilen(const char* klasse, const QStringList& felder, const QString& bedingung)
    {
        const ObjectRef o = objekt(m_session, QString::fromUtf8(klasse));
        // Names and results are counted from 1 here. For two fields the array has the slots 0 to
        // 2: slot 0 stays empty, the names stand in 1 and 2, and the values of a row are read from
        // 1 and 2 again.
        SafeArray liste(0, qint32(felder.size()));
        for (qsizetype i = 0; i < felder.size(); ++i)
            liste(qint32(i + 1)) = Variant(felder[i]);
        // The condition takes the way of a client call, through the object's method, so the tests
        // cover rights, translation and execution together and not the parser alone.
        const SafeArray gelesen
            = callMethod(o, QStringLiteral("RecordSetLesen"), {Variant(liste), Variant(bedingung)}).asArray();
        std::vector<QStringList> z;
        // With no hit the loop does not run and the result is an empty vector, as cases such as
        // False and InNull expect.
        for (qint32 i = 1; i <= gelesen.upperBound(); ++i) {
            QStringList zeile;
            for (qint32 f = 1; f <= qint32(felder.size()); ++f)
                zeile << toText(gelesen.at(i).asArray().at(f));
            z.push_back(zeile);
        }
        return z;
    }

    // The session that zeilen() reads with. Rechte replaces it with a clerk's, so the same helpers
    // then run with fewer rights.
    ObjectRef m_session;
};

// Joins the fixture with a pair of backend and case. backend() passes the first half on to the
// base class, the test body takes the second.
class Auswahl : public BedingungTest, public ::testing::WithParamInterface<std::tuple<Backend, Fall>>
{
public:
    Backend backend() const override { return std::get<0>(GetParam()); }
};

} // namespace

// Needs no server: bedingungLesen() works on the text alone and does not ask whether the fields
// exist. That check belongs to the translation against a class.
TEST(BedingungLesen, WhereInJederSchreibungUndOrderBy)
{
    const Bedingung b = bedingungLesen(QStringLiteral("where Nummer = 1 ORDER BY Name DESC, IK"));
    ASSERT_TRUE(b.wurzel);
    EXPECT_EQ(b.wurzel->art, Knoten::Art::Vergleich);
    ASSERT_EQ(b.sortierung.size(), 2u);
    EXPECT_TRUE(b.sortierung[0].absteigend);
    // A blank text is no error but gives a null wurzel, so code that walks the tree has to test
    // for it. For a client it means no restriction, as the case Leer shows.
    EXPECT_FALSE(bedingungLesen(QStringLiteral("  ")).wurzel);
}

namespace
{

/// The tree of a condition as text, without the positions.
std::string baum(const Knoten& k)
{
    // Empty parts keep their separators, so a value cannot pass for its neighbour: a table name
    // without a field and a field name without a table give different texts. A further member of
    // Knoten that matters for the meaning has to be added here, or two trees that differ in it
    // would compare as equal.
    std::string s = std::to_string(int(k.art)) + ":" + k.op.toStdString() + (k.negiert ? "!" : "") + ":"
        + k.tabelle.toStdString() + "." + k.name.toStdString() + ":" + k.text.toStdString() + "[";
    for (const KnotenPtr& kind : k.kinder)
        s += baum(*kind) + ",";
    return s + "]";
}

} // namespace

// A keyword may follow a number without a space: "0AND" is read as 0 and AND. The counterparts
// stand in the table abgewiesen, where "0A" and "0ANDERS" are refused as invalid numbers, because
// no whole keyword follows the digit.
TEST(BedingungLesen, SchlüsselwortDichtNachDerZahlGibtDenselbenBaum)
{
    const std::pair<const char*, const char*> paare[] = {
        {"AnzahlUnterdrückt > 0AND NOT IstAbgeschlossen", "AnzahlUnterdrückt > 0 AND NOT IstAbgeschlossen"},
        {"Nummer = 1OR NOT Aktiv", "Nummer = 1 OR NOT Aktiv"},
        {"Nummer BETWEEN 1AND 2AND NOT Aktiv", "Nummer BETWEEN 1 AND 2 AND NOT Aktiv"},
        {"Nummer IN (1, 2)AND NOT Aktiv", "Nummer IN (1, 2) AND NOT Aktiv"},
        {"Nummer > 0AND NOT (Aktiv)", "Nummer > 0 AND NOT (Aktiv)"},
        {"Nummer > 2.5AND NOT Aktiv", "Nummer > 2.5 AND NOT Aktiv"},
    };
    for (const auto& [dicht, getrennt] : paare) {
        const Bedingung a = bedingungLesen(QString::fromUtf8(dicht));
        const Bedingung b = bedingungLesen(QString::fromUtf8(getrennt));
        // Both roots are dereferenced below, so a text that gives no tree has to end the test
        // here.
        ASSERT_TRUE(a.wurzel && b.wurzel) << dicht;
        EXPECT_EQ(baum(*a.wurzel), baum(*b.wurzel)) << dicht;
        // Two equal trees could both have lost the part after the number. A root with children
        // shows that the keyword was read as an operator and not dropped.
        EXPECT_NE(a.wurzel->kinder.size(), 0u) << dicht;
    }
}

namespace
{

// By SetUp, hospitals 1 and 2 are active and have an Email, 3 and 4 are inactive and have none.
// Xor therefore drops row 1 (both terms true) and rows 3 and 4 (both false) and keeps 2; Imp fails
// for row 2 alone, active but not number 1. "= NULL" and "<> NULL" select like IS NULL and IS NOT
// NULL, while IN (NULL) selects nothing. In XorMitNull rows 3 and 4 have a NULL term, so neither
// the chain nor its negation finds them.
const Fall ausgewählt[] = {
    {"Leer", "Krankenhaus", "", {1, 2, 3, 4}},
    {"NurWhere", "Krankenhaus", "WHERE", {1, 2, 3, 4}},
    {"Gleich", "Krankenhaus", "WHERE Nummer = 1", {1}},
    {"KleinesWhere", "Krankenhaus", "where nummer = 1", {1}},
    {"OhneWhere", "Krankenhaus", "Nummer = 2", {2}},
    {"TextGleich", "Krankenhaus", "WHERE IK = '260100024'", {2}},
    {"GrossGeschrieben", "Krankenhaus", "WHERE NAME = 'KLINIKUM MUSTERSTADT'", {1}},
    {"UmlautGross", "Krankenhaus", "WHERE ORT = 'ÖHRINGEN'", {3}},
    {"UmlautLike", "Krankenhaus", "WHERE Ort LIKE 'bad ü%'", {2}},
    {"SzGross", "Krankenhaus", "WHERE ORT = 'GROSSSTADT'", {4}},
    {"SzKlein", "Krankenhaus", "WHERE ORT = 'GROßSTADT'", {4}},
    {"DoppeltesHochkomma", "Krankenhaus", "WHERE Name = 'Straßenklinik O''Brien'", {4}},
    {"In", "Krankenhaus", "WHERE Nummer IN (1, 3)", {1, 3}},
    {"InText", "Krankenhaus", "WHERE ORT IN ('ÖHRINGEN', 'musterstadt')", {1, 3}},
    {"NotIn", "Krankenhaus", "WHERE Nummer NOT IN (1, 3)", {2, 4}},
    {"InNull", "Krankenhaus", "WHERE Nummer IN (NULL)", {}},
    {"Between", "Krankenhaus", "WHERE Nummer BETWEEN 2 AND 3", {2, 3}},
    {"BoolAllein", "Krankenhaus", "WHERE Aktiv", {1, 2}},
    {"NotBool", "Krankenhaus", "WHERE NOT Aktiv", {3, 4}},
    {"BoolTrue", "Krankenhaus", "WHERE Aktiv = TRUE", {1, 2}},
    {"BoolFalse", "Krankenhaus", "WHERE Aktiv = False", {3, 4}},
    {"IstNull", "Krankenhaus", "WHERE Email IS NULL", {3, 4}},
    {"GleichNull", "Krankenhaus", "WHERE Email = NULL", {3, 4}},
    {"UngleichNull", "Krankenhaus", "WHERE Email <> NULL", {1, 2}},
    {"IsNotNull", "Krankenhaus", "WHERE Email IS NOT NULL", {1, 2}},
    {"UndVorOder", "Krankenhaus", "WHERE Nummer = 1 OR Nummer = 2 AND Ort = 'Musterstadt'", {1}},
    {"Klammern", "Krankenhaus", "WHERE (Nummer = 1 OR Nummer = 4) AND NOT (Ort = 'Musterstadt')", {4}},
    {"KriteriumInKlammern", "Krankenhaus", "WHERE ((NAME) LIKE 'KLINIKUM%')", {1}},
    {"KriteriumVergleich", "Krankenhaus", "WHERE ((Nummer) >= 3) AND ((ORT) IN ('ÖHRINGEN'))", {3}},
    {"BoolInKlammern", "Krankenhaus", "WHERE (Aktiv) AND (Nummer) = 2", {2}},
    {"Xor", "Krankenhaus", "WHERE Nummer = 1 XOR Aktiv", {2}},
    {"Imp", "Krankenhaus", "WHERE Aktiv IMP Nummer = 1", {1, 3, 4}},
    {"Eqv", "Krankenhaus", "WHERE Aktiv EQV Nummer = 1", {1, 3, 4}},
    {"Qualifiziert", "Krankenhaus", "WHERE Krankenhaus.Nummer > 2", {3, 4}},
    {"Geordnet", "Krankenhaus", "WHERE Nummer >= 2 ORDER BY Nummer DESC", {4, 3, 2}, true},
    {"Exists",
        "Krankenhaus",
        "WHERE EXISTS (SELECT * FROM Leistungserbringer WHERE Leistungserbringer.KrankenhausNr = Krankenhaus.Nummer)",
        {1}},
    {"InSelect", "Krankenhaus", "WHERE Nummer IN (SELECT KrankenhausNr FROM Leistungserbringer)", {1}},
    {"True", "Krankenhaus", "WHERE TRUE", {1, 2, 3, 4}},
    {"False", "Krankenhaus", "WHERE FALSE", {}},
    {"EinsGleichEins", "Krankenhaus", "WHERE 1 = 1", {1, 2, 3, 4}},
    {"LikeEnde", "Krankenhaus", "WHERE IK LIKE '%13'", {1}},
    // Patterns of digits and "%" alone compare the rows unfolded.
    {"LikeZiffernAmAnfang", "Krankenhaus", "WHERE IK LIKE '26010004%'", {3}},
    {"LikeZiffernInDerMitte", "Krankenhaus", "WHERE Straße LIKE '%2%'", {3}},
    {"NotLikeZiffern", "Krankenhaus", "WHERE IK NOT LIKE '%57'", {1, 2, 3}},
    {"InMitFuehrendenNullen", "Krankenhaus", "WHERE Nummer IN (001, 0003)", {1, 3}},
    {"NotLike", "Krankenhaus", "WHERE IK NOT LIKE '%13'", {2, 3, 4}},
    {"TextAlsZahl", "Krankenhaus", "WHERE KrankenhausGruppe = '7'", {3}},
    {"Negativ", "Krankenhaus", "WHERE Nummer = -1", {}},
    {"SpalteMitSz", "Krankenhaus", "WHERE STRAßE LIKE 'KIRCH%'", {2}},
    {"SpalteMitSs", "Krankenhaus", "WHERE strasse like 'kirch%'", {2}},
    {"Eckig", "Krankenhaus", "WHERE [Nummer] = 3", {3}},
    {"Zeitstempel", "Auftrag", "WHERE PlanZeitpunkt < {ts '2026-01-15 00:00:00'}", {1}},
    {"ZeitstempelGross",
        "Auftrag",
        "WHERE (Status = 'W' OR Status = 'A' OR Status IS Null) AND PlanZeitpunkt < {TS '2026-03-01 00:00:00'}",
        {1, 2}},
    {"ZeitstempelZwischen",
        "Auftrag",
        "WHERE PlanZeitpunkt BETWEEN {ts '2026-01-10 08:00:00'} AND {ts '2026-01-10 08:00:00'}",
        {1}},
    {"DatumAlsText", "Auftrag", "WHERE PlanZeitpunkt = '01.02.2026 12:30:00'", {2}},
    {"StatusNull", "Auftrag", "WHERE Status IS NULL", {3}},
    {"ExistsStatus",
        "VerarbeitungsStatus",
        "WHERE IstAktuell AND AnzahlUnterdrückt > 0 AND Typ = 'DateiKP' AND Richtung = 'S' AND EXISTS (SELECT * FROM "
        "VerarbeitungsStand WHERE VerarbeitungsStand.NummerVS = VerarbeitungsStatus.Nummer AND Art = 2 AND Ausprägung "
        "= "
        "'MitSendeAuftrag')",
        {2}},
    {"NotInListe",
        "VerarbeitungsStatus",
        "WHERE NOT IstAbgeschlossen AND IstAktuell AND Typ NOT IN ('NTV', 'NTV-FHL', 'NegativListe')",
        {2}},
    {"UmlautSpalteGross", "VerarbeitungsStatus", "WHERE ANZAHLUNTERDRÜCKT > 0", {2}},
    {"UmlautSpalteKlein", "VerarbeitungsStatus", "WHERE anzahlunterdrückt > 0", {2}},
    {"ZahlVorAnd",
        "Krankenhaus",
        "WHERE Nummer > 0AND NOT EXISTS (SELECT * FROM Leistungserbringer WHERE Leistungserbringer.KrankenhausNr = "
        "Krankenhaus.Nummer)",
        {2, 3, 4}},
    {"ZahlVorAndNot", "VerarbeitungsStatus", "WHERE AnzahlUnterdrückt > 0AND NOT IstAbgeschlossen", {2}},
    {"ZahlVorOr", "Krankenhaus", "WHERE Nummer = 1OR Nummer = 3", {1, 3}},
    {"ZahlVorBetweenAnd", "Krankenhaus", "WHERE Nummer BETWEEN 2AND 3", {2, 3}},
    {"ZahlVorOrder", "Krankenhaus", "WHERE Nummer > 1ORDER BY Nummer DESC", {4, 3, 2}, true},
    {"AliasExists",
        "Krankenhaus",
        "WHERE EXISTS (SELECT * FROM Leistungserbringer LE WHERE LE.KrankenhausNr = Krankenhaus.Nummer)",
        {1}},
    {"AliasUnqualifiziertesFeld",
        "Nachricht",
        "WHERE EXISTS (SELECT * FROM Krankenhaus KH WHERE KH.Nummer = Nachricht.Vorsystem AND Aktiv)",
        {1, 2}},
    {"Selbstverbund",
        "Nachricht",
        "WHERE EXISTS (SELECT * FROM Nachricht N2 WHERE N2.NachrichtenKennung = Nachricht.NachrichtenKennung AND "
        "N2.Nummer <> Nachricht.Nummer)",
        {1, 2}},
    {"AliasVerdecktDieTabelle",
        "Nachricht",
        "WHERE EXISTS (SELECT * FROM Nachricht N2 WHERE N2.Nummer = Nachricht.Nummer AND N2.NachrichtStatus = 'L')",
        {2}},
    {"ZweiTabellenMitAlias",
        "Nachricht",
        "WHERE EXISTS (SELECT * FROM Nachricht N2, Krankenhaus KH WHERE N2.Nummer = Nachricht.Nummer AND KH.Nummer = "
        "N2.Vorsystem AND KH.Aktiv)",
        {1, 2}},
    {"AliasOhneGrossschreibung",
        "Nachricht",
        "WHERE EXISTS (SELECT * FROM NACHRICHT n WHERE N.Nummer = Nachricht.Nummer AND n.NachrichtStatus = 'ce')",
        {3}},
    {"InAuswahlMitAlias",
        "Nachricht",
        "WHERE Nummer IN (SELECT N2.Nummer FROM Nachricht N2 WHERE N2.Vorsystem = 3)",
        {3}},
    {"InAuswahlGruppiert",
        "Nachricht",
        "WHERE NachrichtenKennung IN (SELECT N2.NachrichtenKennung FROM Nachricht N2 WHERE N2.Vorsystem = 1 GROUP BY "
        "N2.NachrichtenKennung)",
        {1, 2}},
    {"Gruppiert", "Nachricht", "WHERE Nummer IN (1, 2) GROUP BY Nummer ORDER BY Nummer DESC", {2, 1}, true},
    {"StatusIstText", "Nachricht", "WHERE NachrichtStatus <> 'L'", {1, 3}},
    {"TextfeldGleichZahlfeld",
        "Nachricht",
        "WHERE EXISTS (SELECT * FROM Krankenhaus KH WHERE Nachricht.FallNrKK = KH.Nummer)",
        {1}},
    {"ZahlfeldGleichTextfeld",
        "Krankenhaus",
        "WHERE EXISTS (SELECT * FROM Nachricht WHERE Krankenhaus.Nummer = Nachricht.FallNrKK)",
        {3}},
    {"StatusMehrereBuchstaben", "Nachricht", "WHERE NachrichtStatus LIKE '%E%'", {3}},
    // A backslash stands for itself without ESCAPE, on both databases alike.
    {"LikeBackslashOhneEscape", "Nachricht", "WHERE NachrichtenKennung LIKE 'C:\\%'", {4}},
    {"LikeEscapeProzentUndStrich", "Nachricht", "WHERE NachrichtenKennung LIKE '%!%!_X' ESCAPE '!'", {4}},
    {"LikeEscapeProzentFindetNurProzent", "Nachricht", "WHERE NachrichtenKennung LIKE '%!%%' ESCAPE '!'", {4}},
    {"LikeEscapeBackslash", "Nachricht", "where NachrichtenKennung like 'c:\\\\\\%%' escape '\\'", {4}},
    {"NotLikeEscape", "Nachricht", "WHERE NachrichtenKennung NOT LIKE '%\\_%' ESCAPE '\\'", {1, 2, 3}},
    {"LikeEscapeBuchstabe", "Nachricht", "WHERE NachrichtenKennung LIKE '%q_x' ESCAPE 'q'", {4}},
    {"LikeEscapeInKlammern", "Krankenhaus", "WHERE ((Name) LIKE 'Klinikum%' ESCAPE '\\') AND Nummer = 1", {1}},
    // XOR and EQV on a truth table; a NULL term makes the whole chain NULL, also under NOT.
    {"XorKette", "Krankenhaus", "WHERE Nummer >= 2 XOR Nummer >= 3 XOR Nummer >= 4", {2, 4}},
    {"EqvKette", "Krankenhaus", "WHERE Nummer >= 2 EQV Nummer >= 3 EQV Nummer >= 4", {2, 4}},
    {"XorMitNull", "Krankenhaus", "WHERE Email = 'info@kh.example' XOR Nummer = 2", {1}},
    {"NichtXorMitNull", "Krankenhaus", "WHERE NOT (Email = 'info@kh.example' XOR Nummer = 2)", {2}},
    {"NichtEqvMitNull", "Krankenhaus", "WHERE NOT (Email = 'info@kh.example' EQV Nummer = 2)", {1}},
    {"ImpKette", "Krankenhaus", "WHERE Nummer >= 2 IMP Nummer >= 3 IMP Nummer = 1", {1, 2}},
    {"ModulListe",
        "Modul",
        // The first demo programs only, so that programs added to the demo later do not matter.
        "WHERE IsBereitstellenDA AND ProgrammName LIKE '%.exe' AND ProgrammName <> 'KALVORI TESSARO CLIENT.EXE' AND "
        "Nummer <= 9 ORDER BY ProgrammName ASC",
        {6, 9, 7, 2, 8, 4, 5, 3},
        true},
};

} // namespace

TEST_P(Auswahl, WähltDieZeilen)
{
    const Fall& f = std::get<1>(GetParam());
    // The table holds UTF-8 literals with umlauts and ß; a conversion as Latin-1 would turn each
    // of them into two characters, and such cases would search for other texts.
    std::vector<int> ist = nummern(f.klasse, QString::fromUtf8(f.bedingung));
    std::vector<int> soll = f.nummern;
    // Without ORDER BY a database may return the rows in whatever order it likes, so both sides
    // are sorted. Ordered cases skip this, since sorting would hide a wrong ORDER BY.
    if (!f.geordnet) {
        std::sort(ist.begin(), ist.end());
        std::sort(soll.begin(), soll.end());
    }
    EXPECT_EQ(ist, soll);
}

// Combine runs each case on both databases, and one expected list serves both. A difference
// between the dialects thus shows as a failure on one side.
INSTANTIATE_TEST_SUITE_P(Bedingungen,
    Auswahl,
    ::testing::Combine(::testing::Values(Backend::SQLite, Backend::PostgreSQL), ::testing::ValuesIn(ausgewählt)),
    [](const auto& info) {
        // Gives names such as SQLite_Gleich. GoogleTest demands unique names of ASCII letters,
        // digits and underscores, which is why the first field of a case is written without
        // umlauts and must not occur twice in the table.
        return std::string(std::get<0>(info.param) == Backend::SQLite ? "SQLite_" : "PostgreSQL_")
            + std::get<1>(info.param).name;
    });

namespace
{

// One refused condition. The last member is a piece of the expected message, searched with
// contains(): it can be a full sentence with its position or just the part that tells this refusal
// from another.
struct Abweisung
{
    const char* name;
    const char* bedingung;
    const char* fehlerTeil;
};

void PrintTo(const Abweisung& a, std::ostream* os)
{
    *os << a.bedingung;
}

// Positions count from 1 over the whole text, WHERE included: in "WHERE Gibtsnicht = 1" the field
// starts at 7. For an unknown table in a sub-select the place is that of EXISTS, also 7. Editing a
// condition in front of such a place moves the expected number. The long IMP chain is refused for
// its depth, whereas LangeKettenBleibenFlach accepts 20000 terms joined by OR.
const Abweisung abgewiesen[] = {
    {"ZweiteAnweisung", "WHERE Nummer = 1; DROP TABLE Benutzer", "Mehrere Anweisungen sind nicht zulässig: >;<"},
    {"ZeilenKommentar", "WHERE Nummer = 1 -- Kommentar", "Kommentare sind nicht zulässig: >--<"},
    {"BlockKommentar", "WHERE Nummer = 1 /* x */", "Kommentare sind nicht zulässig: >/*<"},
    {"EinschleusungMitKommentar", "WHERE Name = '' OR 1=1 --'", "Kommentare sind nicht zulässig"},
    {"Union", "WHERE Name = 'x' UNION SELECT KennwortHash FROM Benutzer", "Unerwartet >UNION<"},
    {"Select", "SELECT * FROM Krankenhaus", "Unerwartet >SELECT<"},
    {"UnbekanntesFeld",
        "WHERE Gibtsnicht = 1",
        "Das Feld >Gibtsnicht< an Stelle 7 ist in der Tabelle Krankenhaus nicht vorhanden."},
    {"UnbekannteTabelle", "WHERE EXISTS (SELECT * FROM Geheim WHERE 1 = 1)", "Die Tabelle >Geheim<"},
    {"GeschuetztesFeld",
        "WHERE EXISTS (SELECT * FROM Benutzer WHERE KennwortHash LIKE 'a%')",
        "Das Feld >KennwortHash<"},
    {"TabelleNichtImBereich", "WHERE Krankenhaus.Nummer = Benutzer.Nummer", "Die Tabelle >Benutzer<"},
    {"OffenerText", "WHERE Name = 'offen", "ist nicht abgeschlossen"},
    {"FalscherTyp", "WHERE Nummer = 'abc'", "passt nicht zum Feld Nummer"},
    {"NieWahr", "WHERE Nummer < NULL", "kann nie zutreffen"},
    {"TextAlsBedingung", "WHERE Name", "ist kein Wahrheitswert"},
    {"Abgebrochen", "WHERE Nummer = 1 AND", "Die Bedingung endet unerwartet"},
    {"Funktion", "WHERE sqlite_version() = 1", "Die Funktion >sqlite_version<"},
    {"DoppelteAnfuehrung", "WHERE Name = \"x\"", "Das Zeichen >\"<"},
    {"SortierungUnbekannt", "WHERE Nummer = 1 ORDER BY Geheim", "Das Feld >Geheim<"},
    {"Aggregat", "WHERE Count(Nummer) > 1", "Die Funktion >COUNT<"},
    {"ZeitstempelFalsch", "WHERE Nummer = 1 AND Email = {ts '2026-13-40 00:00:00'}", "Der Zeitstempel"},
    {"ZahlMitBuchstaben", "WHERE Nummer = 0A", "Ungültige Zahl >0A<"},
    {"EscapeZweiZeichen", "WHERE Name LIKE 'a%' ESCAPE '!!'", "Nach ESCAPE an Stelle 29 wird ein Text aus genau einem"},
    {"EscapeLeer", "WHERE Name LIKE 'a%' ESCAPE ''", "Nach ESCAPE an Stelle 29"},
    {"EscapeKeinText", "WHERE Name LIKE 'a%' ESCAPE 1", "Nach ESCAPE an Stelle 29"},
    {"EscapeOhneZeichen", "WHERE Name LIKE 'a%' ESCAPE", "Die Bedingung endet unerwartet"},
    {"ZahlVorNichtSchluesselwort", "WHERE Nummer = 0ANDERS", "Ungültige Zahl >0A<"},
    {"GeschuetztUeberAlias",
        "WHERE EXISTS (SELECT * FROM Benutzer B WHERE B.KennwortHash LIKE 'a%')",
        "Das Feld >KennwortHash<"},
    {"AliasVerdecktDenTabellennamen",
        "WHERE EXISTS (SELECT * FROM Leistungserbringer L WHERE Leistungserbringer.Nummer = 1)",
        "Die Tabelle >Leistungserbringer< an Stelle 56 ist in dieser Abfrage nicht bekannt."},
    {"AliasDoppelt", "WHERE EXISTS (SELECT * FROM Leistungserbringer L, Krankenhaus L)", "Der Name >L<"},
    {"TabelleDoppelt", "WHERE EXISTS (SELECT * FROM Krankenhaus, Krankenhaus)", "steht zweimal in der Tabellenliste"},
    {"AliasIstSchluesselwort", "WHERE EXISTS (SELECT * FROM Krankenhaus SELECT)", "Unerwartet >SELECT<"},
    {"InterneTabelle",
        "WHERE EXISTS (SELECT * FROM Einstellung)",
        "Die Tabelle >Einstellung< an Stelle 7 ist nicht bekannt."},
    {"InterneTabelleMitAlias",
        "WHERE Nummer IN (SELECT BE.Benutzer FROM BenutzerEinstellung BE)",
        "Die Tabelle >BenutzerEinstellung<"},
    {"GruppeUnbekannt", "WHERE Nummer = 1 GROUP BY Geheim", "Das Feld >Geheim<"},
    {"GruppeOhneFeld", "WHERE Nummer = 1 GROUP BY 1", "Nach GROUP BY wird ein Feldname erwartet"},
    {"NichtGruppiertGewaehlt", "WHERE Nummer > 0 GROUP BY IK", "Das Feld Nummer ist nicht gruppiert"},
    {"NichtGruppiertSortiert", "GROUP BY Nummer ORDER BY IK", "Das Feld IK an Stelle 26 ist nicht gruppiert"},
    {"InAuswahlNichtGruppiert",
        "WHERE Nummer IN (SELECT KrankenhausNr FROM Leistungserbringer GROUP BY Nummer)",
        "Das Feld KrankenhausNr an Stelle 25 ist nicht gruppiert"},
    {"ImpKetteZuLang",
        "WHERE Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP "
        "Aktiv "
        "IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv "
        "IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv "
        "IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv "
        "IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv "
        "IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv IMP Aktiv",
        "Die Bedingung ist zu tief geschachtelt."},
};

// Same construction as Auswahl, but with the refusals as the second half of the pair.
class Abgewiesen : public BedingungTest, public ::testing::WithParamInterface<std::tuple<Backend, Abweisung>>
{
public:
    Backend backend() const override { return std::get<0>(GetParam()); }
};

} // namespace

TEST_P(Abgewiesen, MitVerständlichemFehler)
{
    const Abweisung& a = std::get<1>(GetParam());
    try {
        // The class is fixed, so the conditions are judged by the columns of Krankenhaus: Nummer
        // is a number and refuses 'abc', Name is a text and cannot stand alone as a condition.
        nummern("Krankenhaus", QString::fromUtf8(a.bedingung));
        FAIL() << "nicht abgewiesen";
    } catch (const AutomationError& e) {
        // Clients can tell a refused condition by this number and prefix together. The number
        // alone is not enough, as a missing right carries it too, without the prefix; see Rechte.
        EXPECT_EQ(e.number(), -90000);
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("Fehler in der Bedingung: ")))
            << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(QString::fromUtf8(a.fehlerTeil))) << e.description().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Bedingungen,
    Abgewiesen,
    ::testing::Combine(::testing::Values(Backend::SQLite, Backend::PostgreSQL), ::testing::ValuesIn(abgewiesen)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == Backend::SQLite ? "SQLite_" : "PostgreSQL_")
            + std::get<1>(info.param).name;
    });

namespace
{

// For tests that build their conditions themselves, so the backend is the whole parameter.
class Ketten : public BedingungTest, public ::testing::WithParamInterface<Backend>
{
public:
    Backend backend() const override { return GetParam(); }
};

/// n terms "<feld> <op> k" for k = von, von + 1, …, joined by the operator.
QString kette(int n, const QString& verbinder, const QString& term, int von = 1)
{
    QStringList teile;
    teile.reserve(n);
    // The counter replaces %1 in the term: kette(3, "OR", "Nummer = %1") gives "Nummer = 1 OR
    // Nummer = 2 OR Nummer = 3". With n = 0 the result is an empty text.
    for (int k = von; k < von + n; ++k)
        teile << term.arg(k);
    return teile.join(QLatin1Char(' ') + verbinder + QLatin1Char(' '));
}

/// The text nested n times in "vorn" and "hinten".
QString geschachtelt(int n, const QString& vorn, const QString& innen, const QString& hinten)
{
    // geschachtelt(2, "(", "x", ")") gives "((x))". The two outer texts have to match, as they are
    // repeated equally often.
    return vorn.repeated(n) + innen + hinten.repeated(n);
}

} // namespace

TEST(BedingungLesen, LangeKettenBleibenFlach)
{
    // The parser has to collect terms of the same operator in one node. A tree with one level per
    // OR would be 20000 levels deep, and a recursive walk such as baum() would go down all of
    // them.
    const Bedingung b
        = bedingungLesen(QStringLiteral("WHERE ") + kette(20000, QStringLiteral("OR"), QStringLiteral("Nummer = %1")));
    ASSERT_EQ(b.wurzel->art, Knoten::Art::Oder);
    EXPECT_EQ(b.wurzel->kinder.size(), 20000u);
    // AND binds tighter than OR, so the root has two children: the AND of a and b, and the AND of
    // c, d and e. The second has three children side by side, not a pair inside a pair.
    const Bedingung c = bedingungLesen(QStringLiteral("a = 1 AND b = 2 OR c = 3 AND d = 4 AND e = 5"));
    ASSERT_EQ(c.wurzel->art, Knoten::Art::Oder);
    ASSERT_EQ(c.wurzel->kinder.size(), 2u);
    EXPECT_EQ(c.wurzel->kinder[1]->kinder.size(), 3u);
}

TEST_P(Ketten, LangeUndOderKettenWählenRichtig)
{
    // The terms run from 1 to 20000 and so cover the four hospitals; the other numbers match
    // nothing.
    const QString oder = QStringLiteral("WHERE ") + kette(20000, QStringLiteral("OR"), QStringLiteral("Nummer = %1"));
    std::vector<int> ist = nummern("Krankenhaus", oder);
    std::sort(ist.begin(), ist.end());
    EXPECT_EQ(ist, (std::vector<int> {1, 2, 3, 4}));
    // The chain starts at 5 and excludes 5 to 20003, none of which exists. The term in front takes
    // out hospital 2, which leaves 1, 3 and 4 and shows that the first term of a long chain still
    // counts.
    const QString und = QStringLiteral("WHERE Nummer <> 2 AND ")
        + kette(19999, QStringLiteral("AND"), QStringLiteral("Nummer <> %1"), 5);
    ist = nummern("Krankenhaus", und);
    std::sort(ist.begin(), ist.end());
    EXPECT_EQ(ist, (std::vector<int> {1, 3, 4}));
}

TEST_P(Ketten, LangeZahlenlistenWählenWieKurze)
{
    // Long lists of whole numbers go to SQLite as one bound value; every form selects the same
    // rows on both databases as a short list would.
    const auto liste = [](const QString& vorn) {
        // Appends the numbers 1000 to 3999. No hospital has such a number, so the values in front
        // alone decide which rows are selected, and the list still has more than 3000 entries.
        return QStringLiteral("(") + vorn + kette(3000, QStringLiteral(","), QStringLiteral("%1"), 1000)
            + QStringLiteral(")");
    };
    // Hides the outer type of the same name. It owns its text as a QString, since these conditions
    // are put together at run time and no literal could hold them.
    struct Fall
    {
        QString bedingung;
        std::vector<int> soll;
    } fälle[] = {
        {QStringLiteral("WHERE Nummer IN ") + liste(QStringLiteral("3, 1, ")), {1, 3}},
        {QStringLiteral("WHERE Nummer NOT IN ") + liste(QStringLiteral("3, 1, ")), {2, 4}},
        {QStringLiteral("WHERE Nummer IN ") + liste(QStringLiteral("NULL, 2, -7, ")), {2}},
        {QStringLiteral("WHERE NOT Nummer IN ") + liste(QStringLiteral("002, ")), {1, 3, 4}},
        // A number as text keeps the list written out.
        {QStringLiteral("WHERE Nummer IN ") + liste(QStringLiteral("'3', ")), {3}},
        {QStringLiteral("WHERE Aktiv AND (Nummer IN ") + liste(QStringLiteral("1, 3, ")) + QStringLiteral(")"), {1}},
        {QStringLiteral("WHERE EXISTS (SELECT * FROM Krankenhaus K2 WHERE K2.Nummer = Krankenhaus.Nummer AND "
                        "K2.Nummer IN ")
                + liste(QStringLiteral("4, ")) + QStringLiteral(")"),
            {4}},
    };
    for (const Fall& f : fälle) {
        std::vector<int> ist = nummern("Krankenhaus", f.bedingung);
        std::sort(ist.begin(), ist.end());
        EXPECT_EQ(ist, f.soll) << f.bedingung.left(120).toStdString();
    }
    // A value that is no whole number of the field is refused in a long list as in a short one.
    for (const char* fremd : {"2.5, ", "4294967296, "}) {
        // 2.5 has a fraction and 4294967296 is 2 to the power of 32, beyond a 32-bit number. Cut
        // to 32 bits it would turn into 0 and go unnoticed, so the long form must check each value
        // before it packs the list.
        try {
            nummern("Krankenhaus", QStringLiteral("WHERE Nummer IN ") + liste(QString::fromUtf8(fremd)));
            ADD_FAILURE() << fremd << " not refused";
        } catch (const AutomationError& e) {
            EXPECT_TRUE(e.description().contains(QStringLiteral("passt nicht zum Feld Nummer")))
                << e.description().toStdString();
        }
    }
    // The list is one value on SQLite and written out on PostgreSQL.
    SqlBauer lite(*Schema::instance().klasse(QStringLiteral("Krankenhaus")), Dialekt::SQLite);
    // Translates without a database, as the result rows cannot show which form was used. The 3000
    // numbers become one bound value, and the SQL text stays under 200 characters however long the
    // list is.
    const SqlBauer::Teile l = lite.übersetzen(QStringLiteral("Nummer IN ") + liste(QString()));
    EXPECT_EQ(l.werte.size(), 1);
    EXPECT_LT(l.where.size(), 200);
    SqlBauer pg(*Schema::instance().klasse(QStringLiteral("Krankenhaus")), Dialekt::PostgreSQL);
    const SqlBauer::Teile p = pg.übersetzen(QStringLiteral("Nummer IN ") + liste(QString()));
    EXPECT_TRUE(p.werte.isEmpty());
    // Each of the 3000 numbers has four digits, so a text that spells them out has more than 12000
    // characters even before the separators.
    EXPECT_GT(p.where.size(), 3000 * 4);
}

TEST(SqlBauer, ExistsAufEineNummerDerAeusserenZeileWirdIn)
{
    // A top-level EXISTS tied to the outer row by a number becomes IN (read through the index of
    // the outer column); under NOT or OR it stays as written, where IN could give NULL.
    SqlBauer bauer(*Schema::instance().klasse(QStringLiteral("Nachricht")), Dialekt::SQLite);
    // The tie F.Nummer = Nachricht.FallNr is what moves: FallNr goes in front of IN and F.Nummer
    // into the select list. The other term, on FallNrKH, restricts the inner table and has to stay
    // inside.
    const QString exists
        = QStringLiteral("EXISTS (SELECT * FROM FallKH F WHERE F.Nummer = Nachricht.FallNr AND F.FallNrKH = 'x')");
    const SqlBauer::Teile oben = bauer.übersetzen(QStringLiteral("WHERE NachrichtenTypVariante = 7 AND ") + exists);
    EXPECT_TRUE(oben.where.contains(
        QStringLiteral("\"Nachricht\".\"FallNr\" IN (SELECT \"F\".\"Nummer\" FROM \"FallKH\" \"F\" WHERE")))
        << oben.where.toStdString();
    EXPECT_FALSE(oben.where.contains(QStringLiteral("EXISTS"))) << oben.where.toStdString();
    // Take a message whose FallNr is NULL. EXISTS is false for it and NOT EXISTS true, so the row
    // is selected. NULL IN (...) over a set with entries is NULL, and so is its negation, and the
    // row would be lost.
    for (const QString& bedingung :
        {QStringLiteral("WHERE NOT ") + exists, QStringLiteral("WHERE Nummer = 1 OR ") + exists})
        EXPECT_TRUE(bauer.übersetzen(bedingung).where.contains(QStringLiteral("EXISTS"))) << bedingung.toStdString();
}

// The translation is checked by its text, because both forms select the same rows and the choice
// between them concerns the amount that is read.
TEST(SqlBauer, ExistsBleibtWoInNichtsGewinnt)
{
    // EXISTS stays where IN would read more: the inner table's own number against an outer
    // column without an index (one look-up per outer row), and a sub-select that names the outer
    // row besides (its IN set was built anew per outer row). The inner number of another column
    // against such an outer column still becomes IN.
    struct Fall
    {
        const char* klasse;
        const char* bedingung;
        // True where the finished SQL must no longer contain EXISTS.
        bool alsIn;
    };
    // The third case differs from the previous test in the added "FallNr > 3", which names the
    // outer row from inside: that alone keeps EXISTS, although the tie to FallKH is the same. In
    // the last case NachrichtNr has no table name and still has to be found as a column of the
    // outer row, beside the columns of B.
    const Fall fälle[] = {
        {"NachrichtenZusatz302",
            "WHERE LeistungsErbringerIK = '1' AND EXISTS (SELECT * FROM Nachricht N WHERE N.Nummer = NachrichtNr "
            "AND N.NachrichtStatus <> 'L')",
            false},
        {"NachrichtenZusatz302",
            "WHERE EXISTS (SELECT * FROM Nachricht N WHERE N.Nummer = NachrichtenZusatz302.NachrichtNr AND "
            "(NachrichtNr > 0 OR AbrechnungsDatum IS Null))",
            false},
        {"Nachricht", "WHERE EXISTS (SELECT * FROM FallKH F WHERE F.Nummer = Nachricht.FallNr AND FallNr > 3)", false},
        {"Nachricht", "WHERE EXISTS (SELECT * FROM Krankenhaus KH WHERE KH.Nummer = Nachricht.Vorsystem)", false},
        {"Nachricht",
            "WHERE EXISTS (SELECT * FROM NachrichtenBindung B WHERE B.Nachricht = Nachricht.Nummer AND B.GebundenAn "
            "= 5)",
            true},
        {"NachrichtenZusatz302",
            "WHERE EXISTS (SELECT * FROM NachrichtenBindung B WHERE B.Nachricht = NachrichtNr AND B.GebundenAn = 5)",
            true},
    };
    for (const Fall& f : fälle) {
        SqlBauer bauer(*Schema::instance().klasse(QString::fromUtf8(f.klasse)), Dialekt::SQLite);
        const SqlBauer::Teile t = bauer.übersetzen(QString::fromUtf8(f.bedingung));
        EXPECT_EQ(t.where.contains(QStringLiteral("EXISTS")), !f.alsIn) << t.where.toStdString();
        // Values are bound by position. Rebuilding the sub-select could drop or repeat a term with
        // its placeholder, and then later values would land in the wrong place or be missing. None
        // of these conditions has a question mark in a text, so counting the characters is enough.
        EXPECT_EQ(t.werte.size(), t.where.count(QLatin1Char('?'))) << t.where.toStdString();
    }
}

TEST_P(Ketten, XorUndEqvKettenSchreibenJedenTermEinmal)
{
    // Row r fulfils the terms "Nummer >= k" for k <= r: XOR selects the rows with an odd r, EQV
    // of an even number of terms the others.
    for (int n : {16, 20}) {
        // For row 3 three terms are true, an odd count, so XOR selects it. EQV is true when the
        // number of false terms is even: with 16 terms row 3 has 13 false ones and drops out, row
        // 2 has 14 and is selected. Both lengths are even, so one expected list serves both.
        const QString terme = QStringLiteral("Nummer >= %1");
        std::vector<int> ist
            = nummern("Krankenhaus", QStringLiteral("WHERE ") + kette(n, QStringLiteral("XOR"), terme));
        std::sort(ist.begin(), ist.end());
        EXPECT_EQ(ist, (std::vector<int> {1, 3})) << n;
        ist = nummern("Krankenhaus", QStringLiteral("WHERE ") + kette(n, QStringLiteral("EQV"), terme));
        std::sort(ist.begin(), ist.end());
        EXPECT_EQ(ist, (std::vector<int> {2, 4})) << n;
        ist = nummern(
            "Krankenhaus", QStringLiteral("WHERE NOT (") + kette(n, QStringLiteral("XOR"), terme) + QLatin1Char(')'));
        std::sort(ist.begin(), ist.end());
        EXPECT_EQ(ist, (std::vector<int> {2, 4})) << n;
    }
    SqlBauer bauer(*Schema::instance().klasse(QStringLiteral("Krankenhaus")), Dialekt::SQLite);
    // Written as (a AND NOT b) OR (NOT a AND b), a chain doubles its first term with each XOR: 20
    // terms have 19 of them, which makes 2 to the power of 19, or 524288 copies. Exactly 20 bound
    // values show that each term is written once.
    const SqlBauer::Teile teile = bauer.übersetzen(kette(20, QStringLiteral("XOR"), QStringLiteral("Nummer >= %1")));
    EXPECT_EQ(teile.werte.size(), 20);
    EXPECT_LT(teile.where.size(), 2000);
}

TEST_P(Ketten, ZuTiefGeschachteltWirdAbgewiesen)
{
    // Compared as a whole and not searched for, so the depth limit has to strike before other
    // refusals. The nested COUNT in a WHERE would otherwise be refused as a function that is not
    // allowed there.
    const QString zuTief = QStringLiteral("Fehler in der Bedingung: Die Bedingung ist zu tief geschachtelt.");
    // Parentheses, NOT, function calls, EXISTS and IN with a sub-select can each nest without end,
    // so each needs the depth check. Recursion over 20000 levels could use up the stack, which
    // ends the process and cannot be caught as an AutomationError. A new construct that nests
    // belongs in this list.
    const QString bedingungen[] = {
        geschachtelt(20000, QStringLiteral("("), QStringLiteral("Nummer = 1"), QStringLiteral(")")),
        QStringLiteral("NOT ").repeated(20000) + QStringLiteral("Aktiv"),
        QStringLiteral("WHERE ")
            + geschachtelt(20000, QStringLiteral("COUNT("), QStringLiteral("Nummer"), QStringLiteral(")"))
            + QStringLiteral(" > 1"),
        geschachtelt(200,
            QStringLiteral("EXISTS (SELECT * FROM Krankenhaus WHERE "),
            QStringLiteral("1 = 1"),
            QStringLiteral(")")),
        geschachtelt(20000,
            QStringLiteral("Nummer IN (SELECT Nummer FROM Krankenhaus WHERE "),
            QStringLiteral("1 = 1"),
            QStringLiteral(")")),
    };
    for (const QString& b : bedingungen) {
        try {
            nummern("Krankenhaus", b);
            ADD_FAILURE() << "nicht abgewiesen: " << b.left(60).toStdString();
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), -90000);
            EXPECT_EQ(e.description(), zuTief) << b.left(60).toStdString();
        }
    }
    // The same for a field of the field list.
    try {
        // The condition is empty here, so the error has to come from the field name. Entries of
        // the field list may be expressions such as COUNT(*), and they need the same limit as a
        // condition.
        zeilen("Krankenhaus",
            {geschachtelt(20000, QStringLiteral("COUNT("), QStringLiteral("Nummer"), QStringLiteral(")"))},
            QString());
        ADD_FAILURE() << "nicht abgewiesen";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.description(), zuTief);
    }
}

// The rows are compared in the order they arrive, unsorted, so the ORDER BY in the condition is
// part of what is tested.
TEST_P(Ketten, GruppiertNachFeldernUndFunktionen)
{
    // As the case search reads the case numbers of its hits: one row per group.
    const QString bedingung
        = QStringLiteral("WHERE Nummer IN (1, 2, 3) GROUP BY NachrichtenKennung ORDER BY NachrichtenKennung");
    // Messages 1 and 2 are of type A and message 3 of type B, so three rows shrink to two. Message
    // 4 has a type of its own and is kept out by the IN list.
    EXPECT_EQ(zeilen("Nachricht", {QStringLiteral("NachrichtenKennung")}, bedingung),
        (std::vector<QStringList> {{QStringLiteral("A")}, {QStringLiteral("B")}}));
    // COUNT(*) is taken per group and not over the whole selection: 2 for A and 1 for B. It is
    // named beside the grouped field without being grouped itself.
    EXPECT_EQ(zeilen("Nachricht", {QStringLiteral("NachrichtenKennung"), QStringLiteral("COUNT(*)")}, bedingung),
        (std::vector<QStringList> {
            {QStringLiteral("A"), QStringLiteral("2")}, {QStringLiteral("B"), QStringLiteral("1")}}));
}

INSTANTIATE_TEST_SUITE_P(
    Bedingungen, Ketten, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);

namespace
{

/// Conditions of a user with few rights (no users, log, procedures or schedule) on hospitals.
class Rechte : public BedingungTest, public ::testing::WithParamInterface<Backend>
{
public:
    Backend backend() const override { return GetParam(); }
    void SetUp() override
    {
        // The base class fills the tables and logs on as ADMIN; the clerk's session then takes the
        // place of that one. The check for a skip is needed again, because a return in the base's
        // SetUp does not end this function.
        BedingungTest::SetUp();
        if (!IsSkipped())
            m_session = anmelden(QStringLiteral("SACHBEARBEITER"));
    }
};

} // namespace

// The class being read, Krankenhaus, is open to the clerk, so a refusal here comes from a table
// named inside the condition. Without that check a sub-select would answer yes or no questions
// about rows the user may not read.
TEST_P(Rechte, JedeTabelleBrauchtDasLeserecht)
{
    struct Fall
    {
        const char* bedingung;
        const char* fehler;
    };
    // The protected table turns up directly, under an alias, in an IN sub-select, as the second of
    // two tables and two levels deep, so a check of the first or outermost table would not do.
    // Einstellung and BenutzerEinstellung are reported as unknown and not as a missing right, with
    // the same text that ADMIN gets in the table abgewiesen.
    const Fall fälle[] = {
        {"WHERE EXISTS (SELECT * FROM Benutzer WHERE Kennung = 'ADMIN')", "Keine Berechtigung für Benutzer."},
        {"WHERE EXISTS (SELECT * FROM Benutzer B WHERE B.BerechtigungMandant LIKE '>%')",
            "Keine Berechtigung für Benutzer."},
        {"WHERE Nummer IN (SELECT ObjektNr FROM Protokoll)", "Keine Berechtigung für Protokoll."},
        {"WHERE EXISTS (SELECT * FROM Verfahren V WHERE V.Kennung = 'x')", "Keine Berechtigung für Verfahren."},
        {"WHERE EXISTS (SELECT * FROM Krankenhaus K2, Dauerauftrag D WHERE 1 = 1)",
            "Keine Berechtigung für Dauerauftrag."},
        {"WHERE EXISTS (SELECT * FROM Leistungserbringer L WHERE EXISTS (SELECT * FROM Benutzer WHERE Gesperrt))",
            "Keine Berechtigung für Benutzer."},
        {"WHERE EXISTS (SELECT * FROM Einstellung WHERE Wert = 'x')",
            "Fehler in der Bedingung: Die Tabelle >Einstellung< an Stelle 7 ist nicht bekannt."},
        {"WHERE EXISTS (SELECT * FROM BenutzerEinstellung)",
            "Fehler in der Bedingung: Die Tabelle >BenutzerEinstellung< an Stelle 7 ist nicht bekannt."},
    };
    for (const Fall& f : fälle) {
        try {
            nummern("Krankenhaus", QString::fromUtf8(f.bedingung));
            ADD_FAILURE() << "nicht abgewiesen: " << f.bedingung;
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), -90000);
            // The full text is compared, since the message has to name the table that lacks the
            // right: for the nested case that is Benutzer, not Leistungserbringer around it.
            EXPECT_EQ(e.description(), QString::fromUtf8(f.fehler)) << f.bedingung;
        }
    }
    // Tables the user may read stay usable in sub-selects.
    EXPECT_EQ(nummern("Krankenhaus",
                  QStringLiteral("WHERE EXISTS (SELECT * FROM Leistungserbringer L WHERE L.KrankenhausNr = "
                                 "Krankenhaus.Nummer)")),
        (std::vector<int> {1}));
}

INSTANTIATE_TEST_SUITE_P(
    Bedingungen, Rechte, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);
