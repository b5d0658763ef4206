// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/protokoll/protokoll_abfrage.h"
#include "platform/automation/safe_array.h"

#include <gtest/gtest.h>

namespace P = protokoll;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Each row holds three inputs, the expected condition and the object and text fields as they must
// read after the call. A dot and a comma both end up as a colon, and 42 and 250 lie on either side
// of the limit of 100 between type and number.
TEST(ProtokollAbfrage, SuchbedingungenAlsTabelle)
{
    const struct
    {
        const char* objekt;
        const char* text;
        const char* benutzer;
        const char* bedingung;
        const char* objektFeld;
        const char* textFeld;
    } fälle[] = {
        {"3.17", "", "", "ObjektNr = 17 AND ObjektTyp = 3", "3:17", ""},
        {" 3,17 ", "", "", "ObjektNr = 17 AND ObjektTyp = 3", "3:17", ""},
        {"42", "", "", "ObjektTyp = 42", "42", ""},
        {"250", "", "", "ObjektNr = 250", "250", ""},
        {"", "%%fehler%%", "", "Meldung LIKE '%fehler%'", "", "fehler"},
        {"", "O'Neil", "", "Meldung LIKE '%O''Neil%'", "", "O'Neil"},
        {"", "abc%def", "", "Meldung LIKE '%abc%def%'", "", "abc%def"},
        {"42",
            "fehler",
            "meier",
            "ObjektTyp = 42 AND Meldung LIKE '%fehler%' AND Benutzer LIKE '%meier%'",
            "42",
            "fehler"},
        {"", "", "", "", "", ""},
    };
    for (const auto& f : fälle) {
        P::Suchfelder felder {QString::fromUtf8(f.objekt), QString::fromUtf8(f.text), QString::fromUtf8(f.benutzer)};
        EXPECT_EQ(P::SuchbedingungBilden(felder), QString::fromUtf8(f.bedingung)) << f.objekt << f.text;
        // The written-back fields are checked as well, because EintragPasst relies on their
        // normalised form.
        EXPECT_EQ(felder.objekt, QString::fromUtf8(f.objektFeld)) << f.objekt;
        EXPECT_EQ(felder.text, QString::fromUtf8(f.textFeld)) << f.text;
    }
}

TEST(ProtokollAbfrage, ZeitraumWirdGeprueftUndGetauscht)
{
    // The unpadded "8:00" shows that padding happens before the comparison; compared as typed,
    // "18:00" would not be greater and no swap would follow.
    QString von = QStringLiteral("18:00");
    QString bis = QStringLiteral("8:00");
    P::ZeitraumPrüfen(von, bis);
    EXPECT_EQ(von, QStringLiteral("08:00"));
    EXPECT_EQ(bis, QStringLiteral("18:00"));
    // Unreadable input falls back to the whole day, with a different default for each end.
    von = QStringLiteral("25:99");
    bis = QStringLiteral("x");
    P::ZeitraumPrüfen(von, bis);
    EXPECT_EQ(von, QStringLiteral("00:00"));
    EXPECT_EQ(bis, QStringLiteral("23:59"));
    const auto [a, b] = P::Zeitraum(QDate(2026, 12, 19), QStringLiteral("08:00"), QStringLiteral("18:00"));
    EXPECT_EQ(a, QDateTime(QDate(2026, 12, 19), QTime(8, 0, 0)));
    // The upper end carries second 59, so an entry written at 18:00:30 still lies in the period.
    EXPECT_EQ(b, QDateTime(QDate(2026, 12, 19), QTime(18, 0, 59)));
    EXPECT_TRUE(P::Grundbedingung(QStringLiteral("ND"), a, b)
                    .startsWith(QStringLiteral("WHERE Typ = 'ND' AND Zeitpunkt BETWEEN ")));
    EXPECT_TRUE(P::Grundbedingung(QString(), a, b).startsWith(QStringLiteral("WHERE Zeitpunkt BETWEEN ")));
}

TEST(ProtokollAbfrage, MandantenUndBerechtigung)
{
    EXPECT_EQ(P::Mandantenbedingung(0, QString(), false), QStringLiteral(" AND IKIP = 'KEINE BERECHTIGUNG'"));
    // The entry for all messages adds no client part, but the object restriction is independent of
    // it and remains.
    EXPECT_EQ(P::Mandantenbedingung(3, QStringLiteral("<Alle Protokollmeldungen>"), true),
        QStringLiteral(" AND ObjektNr > 0"));
    EXPECT_EQ(P::Mandantenbedingung(2, QStringLiteral("260123456; Klinikum"), false),
        QStringLiteral(" AND (IKIP = 260123456 OR IKIP = '*')"));
    EXPECT_EQ(P::MandantenListe(QStringLiteral(">12>34")), QStringLiteral("(12, 34)"));
    // The empty run after the last separator becomes 0.
    EXPECT_EQ(P::MandantenListe(QStringLiteral(">12>")), QStringLiteral("(12, 0)"));
}

// Builds a reply in the shape Laden reads: rows from index 1 and fields from index 1, with index 0
// left empty in both. Object number and Nummer both equal n, so the highest number is known from
// the row count.
Variant zeilen(qint32 von, qint32 bis)
{
    SafeArray a(0, bis - von + 1);
    for (qint32 n = von; n <= bis; ++n)
        a(n - von + 1) = Variant(SafeArray::of({Variant(),
            Variant(QStringLiteral("12:00:00")),
            Variant(QStringLiteral("ND")),
            Variant(3),
            Variant(n),
            Variant(0),
            Variant(QStringLiteral("meier")),
            Variant(QStringLiteral("Meldung")),
            Variant(n)}));
    return Variant(a);
}

TEST(ProtokollAbfrage, NachladenMitGenau3000EintraegenFragtNurNachNeueren)
{
    // The sizes surround 3000, because finding the maximum must not depend on how many entries are
    // loaded.
    for (const qint32 anzahl : {1, 2999, 3000, 3001, 7000}) {
        P::Protokollliste liste;
        liste.Laden(zeilen(1, anzahl), false);
        ASSERT_EQ(qint32(liste.einträge().size()), anzahl);
        EXPECT_EQ(P::HöchsteNummer(liste.einträge()), anzahl);
        EXPECT_EQ(P::Nachladebedingung(P::HöchsteNummer(liste.einträge()), QString()),
            QStringLiteral("WHERE Nummer > ") + QString::number(anzahl));
        // The rows of the next refresh are appended, none twice.
        liste.Laden(zeilen(anzahl + 1, anzahl + 2), true);
        // A total of exactly two more proves that appending neither replaced nor repeated entries.
        EXPECT_EQ(qint32(liste.einträge().size()), anzahl + 2);
        EXPECT_EQ(P::HöchsteNummer(liste.einträge()), anzahl + 2);
    }
    EXPECT_EQ(P::HöchsteNummer({}), 0);
    EXPECT_EQ(P::Nachladebedingung(17, QStringLiteral("PP")), QStringLiteral("WHERE Nummer > 17 AND Typ = 'PP'"));
}

TEST(ProtokollAbfrage, SucheImSpeicherUndAnzeigeGrenze)
{
    P::Eintrag e;
    e.meldung = QStringLiteral("xABCyDEFz");
    e.objektTyp = 3;
    e.objektNr = 17;
    e.benutzer = QStringLiteral("Meier");
    P::Suchfelder f {QString(), QStringLiteral("abc%def")};
    // The search fields are normalised first, as EintragPasst expects; this also sets the object
    // filters from "3.17" further down.
    P::SuchbedingungBilden(f);
    EXPECT_TRUE(P::EintragPasst(e, f));
    // The same two pieces in reverse order must not match, although both occur in the message.
    e.meldung = QStringLiteral("xDEFyABCz");
    EXPECT_FALSE(P::EintragPasst(e, f));
    P::Suchfelder o {QStringLiteral("3.17"), QString(), QStringLiteral("mei")};
    P::SuchbedingungBilden(o);
    EXPECT_TRUE(P::EintragPasst(e, o));
    // Changing the number filter alone is enough to reject the entry while type and user still
    // match.
    o.objektNrFilter = QStringLiteral("18");
    EXPECT_FALSE(P::EintragPasst(e, o));
    // Of 20000 entries the last 16000 are shown, so display starts at index 4000; at exactly 16000
    // nothing is cut off.
    EXPECT_EQ(P::AnzeigeBeginn(20000), 4000);
    EXPECT_EQ(P::AnzeigeBeginn(16000), 0);
}

// The number 3 against ">12>34" shows that whole numbers are compared, not parts of the text. An
// empty hospital number passes only with ALL, which is accepted in either case.
TEST(ProtokollAbfrage, DateiNurFuerBerechtigteMandanten)
{
    const struct
    {
        const char* berechtigung;
        const char* krankenhaus;
        bool erlaubt;
    } fälle[] = {{">ALL", "", true},
        {">all", "5", true},
        {">12>34", "34", true},
        {">12>34", "3", false},
        {">12>34", "", false},
        {"", "", false}};
    for (const auto& f : fälle)
        EXPECT_EQ(P::DateiÖffnenErlaubt(QString::fromUtf8(f.berechtigung), QString::fromUtf8(f.krankenhaus)), f.erlaubt)
            << f.berechtigung << " " << f.krankenhaus;
    // The quote inside the second value comes out doubled, so it stays part of the literal.
    EXPECT_EQ(P::KrankenhausBedingung({QStringLiteral("1"), QStringLiteral("2'x")}),
        QStringLiteral("WHERE IK IN ('1' , '2''x')"));
}

} // namespace
