// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench's rules without form and server.
#include "dialogs/providers/otherprov_302/abrechnung_regeln.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using namespace otherprov302;

// The literals contain the section sign and umlauts, so they are converted explicitly as UTF-8.
QString S(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Each row is one start text with the values expected from it, covering calls that leave out
// single parts.
TEST(WerkbankStartParameter, FormenDerAufrufer)
{
    struct Fall
    {
        const char* text;
        const char* ik;
        // Tells an unusable IK from a missing one: "-N12345" and an empty text both give an empty
        // ik, but the flag is set only for the first.
        bool ikUngültig;
        const char* rechnung;
        const char* code;
        // Tells whether "-T:" occurred at all, so that a call without it can be told from one with
        // a code.
        bool mitT;
    };
    const Fall fälle[] = {
        {"-N123456789-R4711 -T:295", "123456789", false, "4711", "295", true},
        {"-N123456789-R4711", "123456789", false, "4711", "", false}, // no "-T:": no negative length
        {"-N123456789 -T:ASV", "123456789", false, "", "ASV", true},
        {"-N12345-R1 -T:302", "", true, "1", "302", true}, // an IK of five digits is not used
        {"-N12345678X-R1 -T:302", "", true, "1", "302", true},
        {"-R -T:105", "", false, "", "105", true},
        {"-T:DICM", "", false, "", "DICM", true},
        {"", "", false, "", "", false},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.text);
        const StartParameter p = StartParameterLesen(S(f.text));
        EXPECT_EQ(p.ik, S(f.ik));
        EXPECT_EQ(p.ikUngültig, f.ikUngültig);
        EXPECT_EQ(p.rechnungsNummer, S(f.rechnung));
        EXPECT_EQ(p.gesetzCode, S(f.code));
        EXPECT_EQ(p.mitT, f.mitT);
    }
    // The lookup goes from the short code of the start parameter to the full name of the law.
    EXPECT_EQ(VerfahrenZuCode(QStringLiteral("115f"))->gesetz, S("§115f SGB V"));
    // The parser hands on "DICM" as a code without judging it; the lookup rejects it with a null
    // pointer, so callers have to check before they dereference.
    EXPECT_EQ(VerfahrenZuCode(QStringLiteral("DICM")), nullptr);
}

// An empty condition means no restriction. A right that names no client must therefore not come
// out empty, and "keine" as well as an empty text become "Nummer IN (0)".
TEST(WerkbankMandant, ZiffernfolgenWerdenZurBedingung)
{
    // "All" is found in any case and inside other text. A separator at the end adds a 0 to the
    // list, as in "12, 34,", while a doubled separator between two numbers adds nothing.
    const std::pair<const char*, const char*> fälle[] = {
        {"ALL", ""},
        {"xAllx", ""},
        {"12, 34,", "Nummer IN (12, 34, 0)"},
        {"12;;34", "Nummer IN (12, 34)"},
        {"keine", "Nummer IN (0)"},
        {"", "Nummer IN (0)"},
    };
    for (const auto& [recht, bedingung] : fälle)
        EXPECT_EQ(MandantBedingung(S(recht)), S(bedingung)) << recht;
}

// Pins the message types offered per law and date, their order and the code taken from each entry.
// Counts and positions are checked literally, so a new type in a list needs its numbers changed
// here.
TEST(WerkbankTypen, ListenJeVerfahrenUndStichtag)
{
    EXPECT_TRUE(NachrichtenTypen(S("§302 SGB V"), QDate(2023, 12, 31)).einträge.isEmpty());
    // With no entry the preset is -1, so a caller has to check before using it as an index.
    EXPECT_EQ(NachrichtenTypen(S("§302 SGB V"), QDate(2023, 12, 31)).vorgabe, -1);
    const TypListe juni = NachrichtenTypen(S("§302 SGB V"), QDate(2024, 6, 30));
    // Asserted before the list is indexed with the preset.
    ASSERT_EQ(juni.einträge.size(), 12);
    // The preset changes from one day to the next: SLLA19B on 30 June 2024, SLLA20B on 1 July
    // 2024.
    EXPECT_EQ(TypCode(juni.einträge.at(juni.vorgabe)), QStringLiteral("SLLA19B"));
    const TypListe juli = NachrichtenTypen(S("§302 SGB V"), QDate(2024, 7, 1));
    EXPECT_EQ(TypCode(juli.einträge.at(juli.vorgabe)), QStringLiteral("SLLA20B"));
    EXPECT_EQ(juli.einträge.last(), S("§302-SLLA, Abrechnungsfall Version 20 G..N"));
    // The entry covers the range G..N, so its code stops at the version and carries no letter. An
    // entry with a single letter includes it, as in SLLA20B.
    EXPECT_EQ(TypCode(juli.einträge.last()), QStringLiteral("SLLA20"));
    EXPECT_EQ(TypCode(juli.einträge.at(6)), QStringLiteral("SLLA20O"));

    const TypListe l295 = NachrichtenTypen(S("§295 SGB V"), QDate(2026, 1, 1));
    EXPECT_EQ(l295.einträge.size(), 78);
    // A fixed position far inside the list shows that the entries before it keep their number and
    // order.
    EXPECT_EQ(l295.einträge.at(27), S("§295-DR73BL8, Einzelrechnung DR73BL8"));
    // The code is the part between the law and the comma, and its lower-case letter is kept.
    EXPECT_EQ(TypCode(S("§295-DI132e7, Einzelrechnung DI132e7")), QStringLiteral("DI132e7"));
    EXPECT_EQ(NachrichtenTypen(S("§300 SGB V"), QDate(2026, 1, 1)).einträge.size(), 17);
    EXPECT_EQ(TypCode(S("§300-KKOR19, Korrekturdaten")), QStringLiteral("KKOR19"));
    EXPECT_EQ(TypCode(NachrichtenTypen(S("ASV_TA2a"), QDate(2026, 1, 1)).einträge.at(0)), QStringLiteral("ASVREC03"));
    EXPECT_EQ(TypCode(S("§105-PLAA, Abrechnungsfall")), QStringLiteral("PLAA"));
    // An entry without the section sign and law in front gives its code as well.
    EXPECT_EQ(TypCode(S("115FRE, Hybrid-Abrechnung")), QStringLiteral("115FRE"));
    // Written in small letters the type is not recognised, and the code comes out empty.
    EXPECT_EQ(TypCode(S("§302-slla, Abrechnungsfall Version 20 B")), QString());
    // A law without message types of its own gives an empty list rather than an error.
    EXPECT_TRUE(NachrichtenTypen(S("§301 Abs 1 SGB V"), QDate(2026, 1, 1)).einträge.isEmpty());
}

// Fixes the texts handed to the dialogs the workbench starts, whose exact form has to match what
// those dialogs read.
TEST(WerkbankStart, ParameterDerDialoge)
{
    // Only the IK in front of the semicolon goes into the parameter; the provider's name is
    // dropped.
    EXPECT_EQ(NeuParameter(QStringLiteral("123456789; Praxis"), QStringLiteral("SLLA20B")),
        QStringLiteral("-P:-N0-L:123456789-NT:SLLA20B"));
    // "FEHL" is completed with the law's number, while other types such as SLLA20B pass unchanged.
    EXPECT_EQ(ÖffnenDialogTyp(QStringLiteral("FEHL")), QStringLiteral("FEHL302"));
    EXPECT_EQ(ÖffnenDialogTyp(QStringLiteral("SLLA20B")), QStringLiteral("SLLA20B"));
    EXPECT_EQ(ÖffnenParameter(4711, 12), QStringLiteral("-P:-N4711 -L12"));
}

// The input each search case starts from: a chosen provider and the list of permitted ones, so
// that the search is not refused. A case then changes just the fields it is about.
SuchEingaben grund()
{
    SuchEingaben e;
    e.leistungserbringerText = S("123456789; Praxis Nord");
    e.leistungserbringerInListe = QStringLiteral("IN ('123456789', '223456789')");
    return e;
}

// Builds the search condition for many single inputs and looks for fragments of it. Comparing
// fragments instead of whole texts keeps a case independent of the parts it does not concern.
TEST(WerkbankSuche, BedingungenAusEingaben)
{
    // The laws differ in their columns: §302 searches an internal and an external invoice number,
    // ASV_TA2a the single column RechnungsNR.
    const Verfahren& v302 = *VerfahrenZuGesetz(S("§302 SGB V"));
    const Verfahren& vAsv = *VerfahrenZuGesetz(S("ASV_TA2a"));
    const Verfahren& v295 = *VerfahrenZuGesetz(S("§295 SGB V"));
    // One case: setzen changes the base input, enthält lists fragments that must occur, and nicht
    // those that must not.
    struct Fall
    {
        const char* name;
        const Verfahren* v;
        std::function<void(SuchEingaben&)> setzen;
        std::vector<const char*> enthält;
        std::vector<const char*> nicht;
    };
    const std::vector<Fall> fälle = {
        {"enthält",
            &v302,
            [](SuchEingaben& e) { e.rechnungVon = QStringLiteral(" 47 "); },
            {"(RechnungsNrIntern LIKE '%47%' ESCAPE '\\' OR RechnungsNrExtern LIKE '%47%' ESCAPE '\\')"},
            {"EinzelRechnungsNr"}},
        {"quote im text", &v302, [](SuchEingaben& e) { e.rechnungVon = QStringLiteral("4'7"); }, {"'%4''7%'"}, {}},
        {"wildcard bleibt literal",
            &v302,
            [](SuchEingaben& e) { e.rechnungVon = QStringLiteral("10%"); },
            {"'%10\\%%'"},
            {}},
        {"gleich satz C",
            &v302,
            [](SuchEingaben& e) {
                // With §302 the blank at the end is cut before the exact comparison, so "4711 " is
                // searched as '4711'.
                e.rechnungVon = QStringLiteral("4711 ");
                e.modus = NummernModus::Gleich;
                e.einzelRechnungsnummer = true;
            },
            {"EinzelRechnungsNrExtern = '4711'", "EinzelRechnungsNrIntern = '4711'", "RechnungsNrIntern = '4711'"},
            {}},
        {"295 nie einzeln",
            &v295,
            [](SuchEingaben& e) {
                e.rechnungVon = QStringLiteral("1");
                // The same switch as in the case before, yet with §295 it must not bring in the
                // columns of single invoice numbers.
                e.einzelRechnungsnummer = true;
            },
            {"RechnungsNrExtern"},
            {"EinzelRechnungsNr"}},
        {"asv von",
            &vAsv,
            [](SuchEingaben& e) {
                e.rechnungVon = QStringLiteral("1000");
                // With only a lower end the condition is a single comparison and no upper end is
                // invented.
                e.modus = NummernModus::VonBis;
            },
            {"(RechnungsNR >= '1000')"},
            {"RechnungsNrIntern"}},
        {"asv gleich untrimmed",
            &vAsv,
            [](SuchEingaben& e) {
                // Unlike with §302, the exact search here keeps the blank in front of the number.
                e.rechnungVon = QStringLiteral(" 5");
                e.modus = NummernModus::Gleich;
            },
            {"RechnungsNR = ' 5'"},
            {}},
        {"nur bis",
            &vAsv,
            [](SuchEingaben& e) {
                // Rows without a number have to be excluded explicitly, since an empty text sorts
                // before '9' and would satisfy the upper end.
                e.rechnungBis = QStringLiteral("9");
                e.modus = NummernModus::VonBis;
            },
            {"((RechnungsNR <= '9' AND RechnungsNR <> ''))"},
            {}},
        {"kasse",
            &v302,
            [](SuchEingaben& e) {
                e.kostenträgerGewählt = true;
                // The IK in front of the semicolon is what reaches the condition, so the quote in
                // the name plays no part.
                e.kostenträgerText = S("101000015; Muster'kasse");
            },
            {"KrankenkassenIK = '101000015'"},
            {}},
        {"getippter leistungserbringer",
            &v302,
            [](SuchEingaben& e) { e.leistungserbringerText = QStringLiteral("1234"); },
            {"LeistungsErbringerIK = '000000000'", "LeistungsErbringerIK IN ('123456789', '223456789')"},
            {}},
        {"gelöschte",
            &v302,
            [](SuchEingaben& e) { e.gelöschteAnzeigen = true; },
            {" EXISTS (SELECT * FROM Nachricht N WHERE N.Nummer = NachrichtNr)"},
            {"<> 'L'"}},
        {"abgegrenzte",
            &v302,
            [](SuchEingaben& e) { e.nurAbgegrenzte = true; },
            {"NachrichtenZusatz302.NachrichtNr AND N.NachrichtStatus = 'S'", "N2.NachrichtStatus = 'S'"},
            {}},
        {"name 302",
            &v302,
            [](SuchEingaben& e) {
                // Names count only in the extended search; the case further down sets a name
                // without this switch and expects no trace of it. The quote in O'Neil is doubled
                // for the SQL text.
                e.erweitert = true;
                e.name = QStringLiteral("O'Neil");
                e.vorname = QStringLiteral("Ann");
            },
            {"SegmentNameAdresse302 V WHERE V.Nachricht = NachrichtenZusatz302.NachrichtNr AND V.NameVersicherter LIKE "
             "'%O''Neil%'",
                "V.VornameVersicherter LIKE '%Ann%'"},
            {}},
        {"name asv beginnt",
            &vAsv,
            [](SuchEingaben& e) {
                e.erweitert = true;
                // Here the name is matched from its beginning, 'Mei%', whereas §302 finds it
                // anywhere in the field.
                e.name = QStringLiteral("Mei");
            },
            {"V.Nachname LIKE 'Mei%'"},
            {}},
        {"name ohne erweiterte suche",
            &v302,
            [](SuchEingaben& e) { e.name = QStringLiteral("Mei"); },
            {},
            {"SegmentNameAdresse302"}},
        {"referenz 295",
            &v295,
            [](SuchEingaben& e) {
                e.erweitert = true;
                // The number is searched as typed and with a prefix in front of seven digits. For
                // 2026 that gives 26 times 10,000,000 plus 12, which is 260000012; 150000012 is
                // searched as well.
                e.referenzNummer = QStringLiteral("12");
                e.jahr = 2026;
            },
            {"D.DateiReferenzNr IN (12, 260000012, 150000012)"},
            {}},
        {"dateiname",
            &v302,
            [](SuchEingaben& e) {
                e.erweitert = true;
                // A file name is found by any part of it, with its quote doubled.
                e.dateiname = QStringLiteral("a'b");
            },
            {"D.Name LIKE '%a''b%'", "DateiInhauspartner D"},
            {}},
        {"vorsysteme",
            &v302,
            [](SuchEingaben& e) {
                // The zero comes last, in the order in which ersteSucheFragen fills the list, and
                // it stands in the condition without quotes.
                e.vorsysteme = {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("0")};
                e.alleVorsysteme = true;
            },
            {"N.Vorsystem IN ('3', '4', 0)"},
            {}},
        {"vorsystem gewählt",
            &v302,
            [](SuchEingaben& e) {
                e.vorsysteme = {QStringLiteral("3")};
                // A chosen system takes the place of the list: the condition becomes a single
                // comparison instead of IN.
                e.vorsystemGewählt = QStringLiteral("3");
            },
            {"N.Vorsystem = 3"},
            {}},
        {"datum",
            &v302,
            [](SuchEingaben& e) {
                e.datumVon = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
                // Both ends belong to the range, as BETWEEN includes them. Seconds that were not
                // given are written as 00.
                e.datumBis = QDateTime(QDate(2026, 1, 31), QTime(23, 59));
            },
            {"AbrechnungsDatum BETWEEN {ts '2026-01-01 00:00:00'} AND {ts '2026-01-31 23:59:00'}"},
            {}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        // Each case gets a fresh base input, so no setting carries over to the next.
        SuchEingaben e = grund();
        f.setzen(e);
        const SuchBedingung b = SuchbedingungBilden(*f.v, e);
        // A refused search has no condition to compare, so the reason for the refusal is shown
        // instead.
        ASSERT_TRUE(b.verweigert.isEmpty()) << b.verweigert.toStdString();
        // The text begins with its own WHERE, which callers rely on: ersteSucheFragen appends just
        // the ORDER BY to it.
        EXPECT_TRUE(b.bedingung.startsWith(QStringLiteral("WHERE ")));
        for (const char* t : f.enthält)
            EXPECT_TRUE(b.bedingung.contains(S(t))) << t << "\n" << b.bedingung.toStdString();
        for (const char* t : f.nicht)
            EXPECT_FALSE(b.bedingung.contains(S(t))) << t << "\n" << b.bedingung.toStdString();
        // The basis leaves the period out, even in the case that sets one.
        EXPECT_FALSE(b.basis.contains(QStringLiteral("BETWEEN")));
    }
}

// A refusal shows as a text in verweigert together with an empty condition, so callers have to
// look at verweigert before they run the search.
TEST(WerkbankSuche, OhneEinrichtungWirdNichtsGesucht)
{
    SuchEingaben e = grund();
    // All providers are asked for, but there is neither a list of permitted ones nor the right for
    // all. Without the refusal nothing would narrow the search to permitted providers.
    e.leistungserbringerText = S("<alle Leistungserbringer>");
    e.leistungserbringerInListe.clear();
    const SuchBedingung b = SuchbedingungBilden(*VerfahrenZuGesetz(S("§302 SGB V")), e);
    EXPECT_FALSE(b.verweigert.isEmpty());
    EXPECT_TRUE(b.bedingung.isEmpty());
    e.alleLeistungserbringer = true; // with the right for all providers no list is needed
    EXPECT_TRUE(SuchbedingungBilden(*VerfahrenZuGesetz(S("§302 SGB V")), e).verweigert.isEmpty());
    // Starts again from the base input, so that the refusal below can come only from the reference
    // number.
    e = grund();
    e.erweitert = true;
    // The reference number goes into the condition as a bare number, so anything other than digits
    // is refused instead of being quoted.
    e.referenzNummer = QStringLiteral("1; DROP");
    EXPECT_FALSE(SuchbedingungBilden(*VerfahrenZuGesetz(S("§302 SGB V")), e).verweigert.isEmpty());
}

// Covers the history of searched numbers: what is added, how an entry is written, how it is taken
// apart again and how a stored list is loaded.
TEST(WerkbankHistorie, EinträgeUndZerlegung)
{
    SuchHistorie h;
    EXPECT_TRUE(h.Ergänzen(QStringLiteral("4711"), {}, S("123456789; Praxis")));
    // An entry consists of IK and number. The other spelling of the name therefore gives the same
    // entry, and nothing is added.
    EXPECT_FALSE(h.Ergänzen(QStringLiteral("4711"), {}, S("123456789; PRAXIS")));
    // The text for all providers has no IK to store the number under.
    EXPECT_FALSE(h.Ergänzen(QStringLiteral("4711"), {}, S("<alle Leistungserbringer>")));
    // With only the upper field filled, its value is stored like a single number: "123456789; 9".
    EXPECT_TRUE(h.Ergänzen({}, QStringLiteral("9"), S("123456789; Praxis")));
    EXPECT_TRUE(h.Ergänzen(QStringLiteral("100"), QStringLiteral("050"), S("223456789; Praxis")));
    EXPECT_EQ(h.Einträge(),
        QStringList({QStringLiteral("123456789; 4711"),
            QStringLiteral("123456789; 9"),
            QStringLiteral("223456789; 100_bis_050")}));
    // The entry keeps the two numbers as they were typed, 100 before 050; taking it apart puts the
    // smaller one first.
    const SuchHistorie::Auswahl a = SuchHistorie::Zerlegen(QStringLiteral("223456789; 100_bis_050"));
    EXPECT_EQ(a.ik, QStringLiteral("223456789"));
    EXPECT_EQ(a.von, QStringLiteral("050"));
    EXPECT_EQ(a.bis, QStringLiteral("100"));
    // A text without the expected form gives an empty IK rather than an error.
    EXPECT_EQ(SuchHistorie::Zerlegen(QStringLiteral("x")).ik, QString());

    SuchHistorie geladen;
    // Loading drops the empty text, treats "A" and "a" as the same entry, keeps the first of them
    // and sorts the rest.
    geladen.Laden({QStringLiteral("b"), QStringLiteral("A"), QString(), QStringLiteral("a")});
    EXPECT_EQ(geladen.Einträge(), QStringList({QStringLiteral("A"), QStringLiteral("b")}));
    QStringList viele;
    for (int i = 0; i < 40; ++i)
        viele << QStringLiteral("%1; %2").arg(100000000 + i).arg(i);
    geladen.Laden(viele);
    // Forty entries are loaded and all are kept, while Anstehend names 29 of them.
    EXPECT_EQ(geladen.Anstehend().size(), 29);
    EXPECT_EQ(geladen.Einträge().size(), 40);
}

// Stored and typed limits fall back differently: an unusable stored value becomes 50, a typed 0
// becomes 15.
TEST(WerkbankGrenze, GespeicherteUndGetippteWerte)
{
    EXPECT_EQ(TrefferGrenzeAusEinstellung(QStringLiteral("15")), 15); // kept as the user set it
    // The same 50 is written into ersteSucheFragen as the largest number of hits it reads the list
    // ahead for, so the two have to be changed together.
    EXPECT_EQ(TrefferGrenzeAusEinstellung(QStringLiteral("0")), 50);
    EXPECT_EQ(TrefferGrenzeAusEinstellung(QStringLiteral("-3")), 50);
    EXPECT_EQ(TrefferGrenzeAusEinstellung(QStringLiteral("x")), 50);
    EXPECT_EQ(TrefferGrenzeAusEinstellung(QStringLiteral("120")), 120);
    EXPECT_EQ(TrefferGrenzeAusEingabe(QStringLiteral("0")), 15);
    EXPECT_EQ(TrefferGrenzeAusEingabe(QStringLiteral("80")), 80);
}

// Builds n rows whose values differ by their number, so that a test can tell which row it sees.
// The default sender is KL; another one can be given to test which rows are taken.
std::vector<Zeile> zeilen(int n, const char* von = "KL")
{
    std::vector<Zeile> z;
    for (int i = 1; i <= n; ++i) {
        Zeile r;
        // The number is padded to four digits, so the IK has nine: row 20 gives 101000020.
        r.kasse = QStringLiteral("10100%1").arg(i, 4, 10, QLatin1Char('0'));
        r.kassenName = QStringLiteral("Kasse %1").arg(i);
        r.variante = QStringLiteral("SLLA20B");
        r.laufendeNummer = QStringLiteral("%1").arg(i);
        r.vkz = QStringLiteral("10");
        r.rechnungsNummer = QStringLiteral("R%1(2)").arg(i);
        r.von = S(von);
        r.nach = QStringLiteral("KK");
        r.nummer = 1000 + i;
        z.push_back(r);
    }
    return z;
}

// Twenty rows are spread over pages of nine that begin at rows 1, 10 and 19. The test pages to
// both ends and then copies one row's values to its page.
TEST(WerkbankMultikopie, SeitenUndVorlage)
{
    Multikopie m;
    m.Aufbauen(zeilen(20));
    ASSERT_EQ(m.Zeilen().size(), 20u);
    EXPECT_TRUE(m.Blättern());
    EXPECT_FALSE(m.Rückwärts());
    EXPECT_TRUE(m.Vorwärts());
    EXPECT_TRUE(m.Vorwärts());
    // Anfang counts from 1, while AufSeite counts the places on the page from 0.
    EXPECT_EQ(m.Anfang(), 19);
    EXPECT_FALSE(m.Vorwärts());
    // The last page holds rows 19 and 20, so its third place is empty and gives a null pointer.
    EXPECT_EQ(m.AufSeite(2), nullptr);
    // The replacement in the expected text puts in the nine-digit IK, giving "20) SLLA20B
    // 101000020 - Kasse 20".
    EXPECT_EQ(m.Beschriftung(1),
        QStringLiteral("20) SLLA20B  1010020 - Kasse 20")
            .replace(QStringLiteral("1010020"), QStringLiteral("101000020")));
    EXPECT_TRUE(m.Rückwärts());
    EXPECT_EQ(m.Anfang(), 10);
    // The suffix in brackets is cut off when the list is built: "R10(2)" becomes "R10".
    EXPECT_EQ(m.AufSeite(0)->rechnungsNummer, QStringLiteral("R10"));

    // The pointer leads into the list itself, so the changes below are what WieZeile copies from.
    MultikopieZeile* vorlage = m.AufSeite(2); // list row 12
    vorlage->ausgewählt = true;
    vorlage->rechnungsNummer = QStringLiteral("NEU");
    vorlage->kasse = QStringLiteral("999999999 - Kasse 12");
    vorlage->vkz = QStringLiteral("07");
    // The template is named by its place on the page as text and counted from 1, so "3" means the
    // row reached above with AufSeite(2).
    m.WieZeile(QStringLiteral("3"), false, true);
    for (int i = 10; i <= 18; ++i) {
        const MultikopieZeile& z = m.Zeilen()[std::size_t(i - 1)];
        EXPECT_TRUE(z.ausgewählt) << i;
        EXPECT_EQ(z.rechnungsNummer, QStringLiteral("NEU"));
        // Of the insurer only the IK is taken over; each row keeps its own name behind it.
        EXPECT_EQ(z.kasse, QStringLiteral("999999999 - Kasse %1").arg(i));
        EXPECT_EQ(z.vkz, QStringLiteral("07"));
    }
    // Indexes 8 and 18 are rows 9 and 19, the neighbours of the page, which the copy must not
    // touch.
    EXPECT_FALSE(m.Zeilen()[8].ausgewählt);
    EXPECT_FALSE(m.Zeilen()[18].ausgewählt);

    Multikopie eingang;
    // Rows sent by KK are not taken into the list, so it stays empty.
    eingang.Aufbauen(zeilen(5, "KK"));
    EXPECT_TRUE(eingang.Zeilen().empty());
    // A single digit is padded to two places, and a text that is no number falls back to "01".
    EXPECT_EQ(Multikopie::VKZ(QStringLiteral("7")), QStringLiteral("07"));
    EXPECT_EQ(Multikopie::VKZ(QStringLiteral("x")), QStringLiteral("01"));
    // One character that is no digit empties the whole text; the digits around it are not kept.
    EXPECT_EQ(Multikopie::NurZiffern(QStringLiteral("12a")), QString());
}

// Checks which values of a row are written into which segment of the copied message, law by law.
TEST(WerkbankMultikopie, ErsetzungenJeVerfahren)
{
    MultikopieZeile z;
    z.kasse = QStringLiteral("101000015 - Kasse");
    z.vkz = QStringLiteral("01");
    z.laufendeNummer = QStringLiteral("5");
    z.rechnungsNummer = QStringLiteral("R9");
    const std::vector<Ersetzung> e302 = Multikopie::Ersetzungen(S("§302 SGB V"), z);
    // The whole list is compared, so order counts too. The IK is cut from the text in front of the
    // name and entered at two places, and the flag at the end is set just for the two entries with
    // the invoice number.
    const std::vector<Ersetzung> erwartet = {{QStringLiteral("6FKT5"), QStringLiteral("101000015"), 7},
        {QStringLiteral("6FKT5"), QStringLiteral("101000015"), 8},
        {QStringLiteral("6FKT5"), QStringLiteral("01"), 2},
        {QStringLiteral("6INV2"), QStringLiteral("5"), 6},
        {QStringLiteral("6REC3"), QStringLiteral("R9"), 2, true},
        {QStringLiteral("6REC2"), QStringLiteral("R9"), 2, true}};
    EXPECT_EQ(e302, erwartet);
    const std::vector<Ersetzung> e295 = Multikopie::Ersetzungen(S("§295 SGB V"), z);
    // The size is asserted before the second entry is read.
    ASSERT_EQ(e295.size(), 3u);
    EXPECT_EQ(e295[1], (Ersetzung {QStringLiteral("1IVK"), QStringLiteral("01"), 2}));
    EXPECT_EQ(Multikopie::Ersetzungen(S("§105 SGB XI"), z).back(),
        (Ersetzung {QStringLiteral("7REC2"), QStringLiteral("5"), 3}));
    // With this law there is nothing to replace, and callers get an empty list.
    EXPECT_TRUE(Multikopie::Ersetzungen(S("ASV_TA2a"), z).empty());
}

// Three rules for actions on selected messages: which orders a delimitation gives, what deleting
// does per status, and how results of a check are counted.
TEST(WerkbankAktionen, AbgrenzungLöschenPrüfung)
{
    // Seven records give five orders: the repeated G1 and the record without a key drop out. G1
    // with the flag set is an order of its own, and G3 stays twice because its second value
    // differs.
    const std::vector<AbgrenzSatz> sätze = {{QStringLiteral("G1"), {}, false},
        {QStringLiteral("G2"), {}, false},
        {QStringLiteral("G1"), {}, false},
        {QStringLiteral("G1"), {}, true},
        {QString(), {}, false},
        {QStringLiteral("G3"), QStringLiteral("K1"), false},
        {QStringLiteral("G3"), QStringLiteral("K2"), false}};
    const std::vector<AbgrenzSatz> aufträge = AbgrenzAufträge(sätze);
    ASSERT_EQ(aufträge.size(), 5u);
    // The orders keep the sequence of the records, so G1 with the flag comes third, after G1 and
    // G2.
    EXPECT_EQ(aufträge[2], (AbgrenzSatz {QStringLiteral("G1"), {}, true}));

    // Deleting takes two steps: M and C are first marked as deleted, and physical deletion is
    // reserved for L. Sent states such as S and V are refused, also in small letters or with a
    // blank behind.
    const std::pair<const char*, LöschSchritt> löschen[] = {{"M", LöschSchritt::AlsGelöscht},
        {"c", LöschSchritt::AlsGelöscht},
        {"L", LöschSchritt::Physisch},
        {"S", LöschSchritt::Verweigert},
        {"V", LöschSchritt::Verweigert},
        {"SV", LöschSchritt::Verweigert},
        {"s ", LöschSchritt::Verweigert}};
    for (const auto& [status, schritt] : löschen)
        EXPECT_EQ(LöschEntscheidung(S(status)), schritt) << status;

    PrüfZähler z;
    for (int i = 0; i < 7; ++i)
        z.Zählen({}, false, false);
    // The first flag counts a message as exempt, the second as faulty; a text in the first
    // argument means that it could not be checked.
    z.Zählen({}, true, false);
    z.Zählen({}, true, false);
    z.Zählen({}, false, true);
    z.Zählen(S("Prüfung:Vor: kaputt"), false, false);
    // Each call counts as checked, whatever its result: 7 ok, 1 faulty, 2 exempt and 1 not
    // checkable make 11.
    EXPECT_EQ(z.geprüft, 11);
    EXPECT_EQ(z.ok, 7);
    EXPECT_EQ(z.fehlerhaft, 1);
    EXPECT_EQ(z.ausgenommen, 2);
    EXPECT_EQ(z.nichtPrüfbar, 1);
    // The sentence accounts for ten of the eleven messages; the one that could not be checked
    // appears in the warning, together with its error text.
    EXPECT_EQ(z.Ergebnis(),
        S("Es wurden 11 Nachrichten geprüft. Davon waren 7 ok und 1 fehlerhaft ! \r\n\r\nHinweis: 2 "
          "Nachrichten wurden von der Prüfung ausgenommen!"));
    EXPECT_EQ(z.Warnung(), S("1 Nachrichten konnten nicht geprüft werden!\r\nPrüfung:Vor: kaputt"));
}

// The slip's values are found by their position, so the test fixes the length of the list as well
// as single places in it.
TEST(WerkbankBegleitzettel, Elemente)
{
    Begleitzettel b;
    // The window title, time and user are passed in rather than read inside, which keeps the
    // result the same on each run.
    b.fenster = S("Abrechnung Leistungserbringer §302 im Tessaro Server");
    b.jetzt = QDateTime(QDate(2026, 3, 4), QTime(10, 11, 12));
    b.papierKennung = PapierSchlüssel(S("101000015; Annahme"));
    b.datei = 77;
    b.benutzer = QStringLiteral("demo");
    const QStringList e = BegleitzettelElemente(b);
    // Asserted first because the checks below index up to place 17.
    ASSERT_EQ(e.size(), 18);
    EXPECT_EQ(e[3], QStringLiteral("(1)"));
    EXPECT_EQ(e[4], QStringLiteral("SLGA"));
    EXPECT_EQ(e[14], QStringLiteral("101000015"));
    EXPECT_EQ(e[16], QStringLiteral("DKP:77"));
    // The user's name is written in capitals, whatever the session supplies.
    EXPECT_EQ(e[17], QStringLiteral("Benutzer:DEMO"));
    // The choice of all insurers contains no IK, so there is no paper key either.
    EXPECT_EQ(PapierSchlüssel(S("<alle Kostenträger>")), QString());
    EXPECT_EQ(EtikettenSortierung(2), QStringLiteral("Sequenz"));
}

} // namespace

namespace
{

using namespace otherprov302;

TEST(WerkbankListe, ÜberschriftBereichUndModus)
{
    // The singular has its own sentence with a full stop, whereas the plural, also used for 0,
    // ends with a blank.
    EXPECT_EQ(ListenÜberschrift(1), QString::fromUtf8("Es wurde 1 Nachricht gefunden."));
    EXPECT_EQ(ListenÜberschrift(2), QString::fromUtf8("Es wurden 2 Nachrichten gefunden "));
    EXPECT_EQ(ListenÜberschrift(0), QString::fromUtf8("Es wurden 0 Nachrichten gefunden "));
    // The range is cut to the hits there are: 0 to 99 among four hits gives 1 to 4.
    EXPECT_EQ(TrefferBereich(QStringLiteral("0"), QStringLiteral("99"), 4), (std::vector<int> {1, 2, 3, 4}));
    // A range whose start lies behind its end selects nothing; the ends are not swapped.
    EXPECT_TRUE(TrefferBereich(QStringLiteral("5"), QStringLiteral("3"), 9).empty());
    EXPECT_EQ(TrefferBereich(QStringLiteral("2"), QStringLiteral("3"), 9), (std::vector<int> {2, 3}));
    // A filled upper field switches to the range search. When it is emptied, the length of the
    // lower one decides: five characters give the exact search, four the search for a part.
    EXPECT_EQ(ModusNachBisÄnderung(NummernModus::Teil, QStringLiteral("1"), QStringLiteral("2")), NummernModus::VonBis);
    EXPECT_EQ(ModusNachBisÄnderung(NummernModus::VonBis, QStringLiteral("12345"), {}), NummernModus::Gleich);
    EXPECT_EQ(ModusNachBisÄnderung(NummernModus::VonBis, QStringLiteral("1234"), {}), NummernModus::Teil);
    // The modes run in a circle, so the last one leads back to the first.
    EXPECT_EQ(NächsterModus(NummernModus::VonBis), NummernModus::Teil);
    EXPECT_EQ(ModusText(NummernModus::Gleich), QStringLiteral("Gleich"));
}

// Three rows are enough to show shared keys: rows 0 and 2 have the same insurer, rows 0 and 1 the
// same day.
TEST(WerkbankListe, AuswahlenZeigenOhneAuswahlAlleZeilen)
{
    std::vector<Zeile> z(3);
    z[0].kasse = QStringLiteral("101");
    z[0].eingelesen = QStringLiteral("01.02.2026 10:00:00");
    z[0].rechnungsNummer = QStringLiteral("R1(7)");
    z[1].kasse = QStringLiteral("202");
    z[1].eingelesen = QStringLiteral("01.02.2026 11:00:00");
    z[1].rechnungsNummer = QStringLiteral("R2");
    z[2].kasse = QStringLiteral("101");
    z[2].eingelesen = QStringLiteral("03.02.2026 09:00:00");
    AuswahlListen a;
    a.Aufbauen(z);
    EXPECT_EQ(a.Schlüssel(AuswahlListen::Kasse), QStringList({QStringLiteral("101"), QStringLiteral("202")}));
    // The time is dropped, so two readings on one day share a key. The key has a blank before the
    // year, and a lookup has to use exactly this form.
    EXPECT_EQ(a.Schlüssel(AuswahlListen::Eingelesen),
        QStringList({QStringLiteral("01.02. 2026"), QStringLiteral("03.02. 2026")}));
    // The count in brackets is not part of the key: "R1(7)" is listed as "R1".
    EXPECT_EQ(a.Schlüssel(AuswahlListen::RechnungsNummer), QStringList({QStringLiteral("R1"), QStringLiteral("R2")}));
    // The results are row indexes counted from 0.
    EXPECT_EQ(a.Zeilen(AuswahlListen::Kasse, QStringLiteral("101")), (std::vector<int> {0, 2}));
    EXPECT_EQ(a.Zeilen(AuswahlListen::Eingelesen, QStringLiteral("01.02. 2026")), (std::vector<int> {0, 1}));
    // The text for no choice gives all rows, whereas an unknown key gives none.
    EXPECT_EQ(a.Zeilen(AuswahlListen::Kasse, QStringLiteral("<keine Auswahl>")), (std::vector<int> {0, 1, 2}));
    EXPECT_TRUE(a.Zeilen(AuswahlListen::Kasse, QStringLiteral("999")).empty());
}

// The selection's date keys are those of Qt's parser trying the four formats in turn, for
// texts of full width and for every other text (short fields, wrong values, other shapes).
TEST(WerkbankListe, AuswahlDatumWieDieFormate)
{
    // The model to compare with: the longest format comes first, and a text that fits none of them
    // becomes its own key, trimmed.
    const auto erwartet = [](const QString& wert) {
        for (const char* format : {"dd.MM.yyyy hh:mm:ss", "dd.MM.yyyy hh:mm", "dd.MM.yyyy", "yyyyMMdd"}) {
            const QDateTime d = QDateTime::fromString(wert.trimmed(), QString::fromLatin1(format));
            if (d.isValid())
                return d.toString(QStringLiteral("dd.MM. yyyy"));
        }
        return wert.trimmed();
    };
    // Valid dates stand beside near misses: 29.02.2024 exists and is rewritten, 29.02.2025 does
    // not and stays as text. The result for 29.03.2026 02:30 can depend on the time zone, as
    // clocks in Central Europe skip that hour, so expectations are computed and not written out.
    const char* fälle[] = {"01.02.2026 10:00:00",
        " 31.12.2025 23:59:59 ",
        "01.02.2026 10:00",
        "29.02.2024",
        "20260131",
        "29.02.2025",
        "31.04.2026 10:00:00",
        "01.02.2026 24:00:00",
        "01.02.2026 10:60",
        "1.2.2026",
        "01.02.26",
        "2026-01-31",
        "00.01.2026",
        "01.13.2026",
        "20261301",
        "01.02.2026 10:00:0",
        "01.02.2026T10:00",
        "0000.01.01",
        "00000101",
        "abc",
        "",
        "01.02.2026 1:00:00",
        "29.03.2026 02:30:00",
        "18.10.1970"};
    for (const char* f : fälle) {
        // One row per text, so the list of keys has at most one entry and shows exactly what
        // became of this text.
        std::vector<Zeile> z(1);
        z[0].kasse = QStringLiteral("101");
        z[0].eingelesen = QString::fromLatin1(f);
        z[0].rechnungsDatum = QString::fromLatin1(f);
        AuswahlListen a;
        a.Aufbauen(z);
        const QString e = erwartet(QString::fromLatin1(f));
        // An empty text gives no key at all instead of an empty one in the list.
        const QStringList schlüssel = e.trimmed().isEmpty() ? QStringList() : QStringList {e};
        EXPECT_EQ(a.Schlüssel(AuswahlListen::Eingelesen), schlüssel) << f;
        EXPECT_EQ(a.Schlüssel(AuswahlListen::Rechnungsdatum), schlüssel) << f;
    }
}

TEST(WerkbankListe, WeitersuchenZulassungDateiartEinstellung)
{
    const QStringList e {QStringLiteral("<alle>"),
        QStringLiteral("111; Nord"),
        QStringLiteral("222; Süd"),
        QStringLiteral("333; Nordost")};
    // The search begins behind the given index and ignores case, so starting on a hit moves on to
    // the next one: from 1 it finds "Nordost" at 3.
    EXPECT_EQ(Weitersuchen(e, 0, QStringLiteral("nord")), 1);
    EXPECT_EQ(Weitersuchen(e, 1, QStringLiteral("nord")), 3);
    EXPECT_EQ(Weitersuchen(e, 3, QStringLiteral("nord")), 1); // wraps once
    // After one full round without a hit the result is -1.
    EXPECT_EQ(Weitersuchen(e, 1, QStringLiteral("west")), -1);
    EXPECT_TRUE(GesetzZugelassen(1, 7, 3));
    // With 5 as the first argument the other two have to be equal: 7 and 3 are refused, 3 and 3
    // accepted. With 1 the difference does not matter.
    EXPECT_FALSE(GesetzZugelassen(5, 7, 3));
    EXPECT_TRUE(GesetzZugelassen(5, 3, 3));
    EXPECT_EQ(DateiArtText(QStringLiteral("DateiKommunikationsPartner"), QStringLiteral("KK")),
        QStringLiteral("Datei Krankenkasse"));
    EXPECT_EQ(
        DateiArtText(QStringLiteral("DateiInhausPartner"), QStringLiteral("KL")), QStringLiteral("Datei Rehaklinik"));
    // A pair of table and partner without a text of its own falls back to the name of the table.
    EXPECT_EQ(
        DateiArtText(QStringLiteral("DateiInhausPartner"), QStringLiteral("KK")), QStringLiteral("DateiInhausPartner"));
    SuchHistorie h;
    h.Laden({QStringLiteral("b"), QStringLiteral("a")});
    // The order is fixed: the program's name, the hit limit, then the history in sorted order.
    EXPECT_EQ(EinstellungSchreiben(15, h),
        QStringList({QStringLiteral("otherprov_302"), QStringLiteral("15"), QStringLiteral("a"), QStringLiteral("b")}));
}

} // namespace

// Covers the search for a file by number or name: first which file types come into question, then
// the condition itself.
TEST(WerkbankDateien, TypenUndBedingungDerDateisuche)
{
    using otherprov302::DateiSuchBedingung;
    using otherprov302::DateiTypen;
    const auto S = [](const char* t) { return QString::fromUtf8(t); };
    EXPECT_EQ(DateiTypen(S("§302 SGB V"), S("4711")), QStringList {S("DateiKK-302")});
    EXPECT_EQ(DateiTypen(S("ASV_TA2a"), S("abc")), QStringList {S("DateiKK-ASV-TA2a")});
    // Digits alone do not tell the kind of a §295 file, so five types are searched.
    EXPECT_EQ(DateiTypen(S("§295 SGB V"), S("12")).size(), 5);
    // In a name the letters DRS or DRM decide, wherever they stand and in either case.
    EXPECT_EQ(DateiTypen(S("§295 SGB V"), S("xDRSy")), QStringList {S("DateiKK-295-S")});
    EXPECT_EQ(DateiTypen(S("§295 SGB V"), S("xdrmy")), QStringList {S("DateiKK-295-D")});
    // A §295 name without a known marker gives no type, so callers have to expect an empty list.
    EXPECT_TRUE(DateiTypen(S("§295 SGB V"), S("ABCD")).isEmpty());
    EXPECT_TRUE(DateiTypen(S("§301 Abs 1 SGB V"), S("1")).isEmpty());

    // Digits search the reference number, anything else the exact name, trimmed and with its quote
    // doubled. With §295 and 2026 the number 12 is also searched as 260000012 and, for the year
    // before, as 250000012, besides 150000012.
    const struct
    {
        bool g295;
        const char* text;
        const char* bedingung;
    } fälle[] = {{false, "12", "DateiReferenzNr = 12"},
        {true, "12", "DateiReferenzNr IN (12, 260000012, 250000012, 150000012)"},
        {false, "TSL'01", "Name = 'TSL''01'"},
        {true, " EDRB01 ", "Name = 'EDRB01'"}};
    for (const auto& f : fälle)
        EXPECT_EQ(DateiSuchBedingung(f.g295, S(f.text), 2026), S(f.bedingung)) << f.text;
}
