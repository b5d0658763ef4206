// SPDX-License-Identifier: GPL-3.0-or-later
// Conditions in the clients' dialect: which rows they select on a small fixture, on both
// backends, and which they refuse with which error.
#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "platform/server/bedingung.h"
#include "platform/server/datenbank.h"
#include "server_fixture.h"

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;

namespace
{

struct Fall
{
    const char* name;
    const char* klasse;
    const char* bedingung;
    std::vector<int> nummern; ///< in the order the rows come back when the condition orders them
    bool geordnet = false;
};

void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.bedingung;
}

/// The demo installation plus a few rows with umlauts, ß, quotes, NULLs and dates.
class BedingungTest : public servertest::ServerBasis
{
protected:
    void SetUp() override
    {
        ServerBasis::SetUp();
        if (IsSkipped())
            return;
        Datenbank& db = Server::instanz().db();
        const auto b = [&](bool w) { return SqlBauer::bindeWert(w, Spaltentyp::Boolean, db.dialekt()); };
        db.ausführen(
            QStringLiteral("UPDATE \"Krankenhaus\" SET \"Email\" = 'info@kh.example', \"KrankenhausGruppe\" = 0"));
        db.ausführen(
            QStringLiteral(
                "INSERT INTO \"Krankenhaus\" (\"Nummer\", \"IK\", \"Name\", \"Ort\", \"Straße\", \"Aktiv\", "
                "\"KrankenhausGruppe\") VALUES (3, '260100046', 'Ärztehaus Öhringen', 'Öhringen', 'Am Markt 2', ?, 7), "
                "(4, '260100057', 'Straßenklinik O''Brien', 'Großstadt', 'Ringstraße 9', ?, 9)"),
            {b(false), b(false)});
        db.ausführen(QStringLiteral(
            "INSERT INTO \"Auftrag\" (\"Nummer\", \"PlanZeitpunkt\", \"Status\", \"Timeout\") VALUES "
            "(1, '2026-01-10 08:00:00', 'W', 600), (2, '2026-02-01 12:30:00', 'A', 600), (3, NULL, NULL, 0)"));
        db.ausführen(
            QStringLiteral("INSERT INTO \"VerarbeitungsStatus\" (\"Nummer\", \"IK\", \"Typ\", \"IstAbgeschlossen\", "
                           "\"IstAktuell\", \"AnzahlUnterdrückt\", \"Richtung\") VALUES (2, '260100013', 'DateiKP', ?, "
                           "?, 2, 'S')"),
            {b(false), b(true)});
        db.ausführen(QStringLiteral(
            "INSERT INTO \"VerarbeitungsStand\" (\"Nummer\", \"NummerVS\", \"Art\", \"Ausprägung\") VALUES "
            "(1, 2, 2, 'MitSendeAuftrag')"));
        m_session = anmelden(QStringLiteral("ADMIN"));
    }
    void TearDown() override
    {
        m_session.reset();
        ServerBasis::TearDown();
    }

    std::vector<int> nummern(const char* klasse, const QString& bedingung)
    {
        const ObjectRef o = objekt(m_session, QString::fromUtf8(klasse));
        const Variant felder = SafeArray::of({Variant::missing(), Variant("Nummer")});
        const SafeArray zeilen
            = callMethod(o, QStringLiteral("RecordSetLesen"), {felder, Variant(bedingung)}).asArray();
        std::vector<int> n;
        for (qint32 i = 1; i <= zeilen.upperBound(); ++i)
            n.push_back(zeilen.at(i).asArray().at(1).asLong());
        return n;
    }

    ObjectRef m_session;
};

class Auswahl : public BedingungTest, public ::testing::WithParamInterface<std::tuple<Backend, Fall>>
{
public:
    Backend backend() const override { return std::get<0>(GetParam()); }
};

} // namespace

TEST(BedingungLesen, WhereInJederSchreibungUndOrderBy)
{
    const Bedingung b = bedingungLesen(QStringLiteral("where Nummer = 1 ORDER BY Name DESC, IK"));
    ASSERT_TRUE(b.wurzel);
    EXPECT_EQ(b.wurzel->art, Knoten::Art::Vergleich);
    ASSERT_EQ(b.sortierung.size(), 2u);
    EXPECT_TRUE(b.sortierung[0].absteigend);
    EXPECT_FALSE(bedingungLesen(QStringLiteral("  ")).wurzel);
}

namespace
{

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
    {"ModulListe",
        "Modul",
        "WHERE IsBereitstellenDA AND ProgrammName LIKE '%.exe' AND ProgrammName <> 'KALVORI TESSARO CLIENT.EXE' ORDER "
        "BY "
        "ProgrammName ASC",
        {6, 9, 7, 2, 8, 4, 5, 3},
        true},
};

} // namespace

TEST_P(Auswahl, WähltDieZeilen)
{
    const Fall& f = std::get<1>(GetParam());
    std::vector<int> ist = nummern(f.klasse, QString::fromUtf8(f.bedingung));
    std::vector<int> soll = f.nummern;
    if (!f.geordnet) {
        std::sort(ist.begin(), ist.end());
        std::sort(soll.begin(), soll.end());
    }
    EXPECT_EQ(ist, soll);
}

INSTANTIATE_TEST_SUITE_P(Bedingungen,
    Auswahl,
    ::testing::Combine(::testing::Values(Backend::SQLite, Backend::PostgreSQL), ::testing::ValuesIn(ausgewählt)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == Backend::SQLite ? "SQLite_" : "PostgreSQL_")
            + std::get<1>(info.param).name;
    });

namespace
{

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
};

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
        nummern("Krankenhaus", QString::fromUtf8(a.bedingung));
        FAIL() << "nicht abgewiesen";
    } catch (const AutomationError& e) {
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
