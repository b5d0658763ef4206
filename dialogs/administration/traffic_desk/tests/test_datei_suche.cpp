// SPDX-License-Identifier: GPL-3.0-or-later
// The file search's condition: the clauses per tab, direction and option, and texts that try to
// leave their literal.
#include "dialogs/administration/traffic_desk/datei_suche.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace TrafficDesk;

namespace
{

// Checks the WHERE clause that DateiSuchBedingungBauen makes from a DateiSuche. Every test starts
// from the same small search with one type and two IKs, changes the fields it is about, and
// compares either the whole clause or the parts that matter. Invalid searches are recognised by a
// filled fehler, valid ones by their text.
DateiSuche grund()
{
    DateiSuche s;
    s.typen = {1};
    s.physisch = QStringLiteral("105830016");
    s.logisch = QStringLiteral("107299005");
    return s;
}

} // namespace

TEST(DateiSuche, PartnerTabBeideRichtungen)
{
    DateiSuche s = grund();
    EXPECT_EQ(DateiSuchBedingungBauen(s).mitZeitraum,
        QStringLiteral("WHERE Versandeinheitstyp IN (1) AND (PhysikalischerEmpfängerIK = '105830016' OR AbsenderIK = "
                       "'105830016') AND NOT Testdaten AND StatusVerarbeitung <> 'L' ORDER BY DateiReferenzNr DESC"));
    // With optionDAV off the logical IK replaces the physical one. Both directions off gives no
    // Richtung clause, just like both on, and testdaten drops the "NOT Testdaten" part.
    s.optionDAV = false;
    s.senden = false;
    s.empfangen = false;
    s.testdaten = true;
    EXPECT_EQ(DateiSuchBedingungBauen(s).mitZeitraum,
        QStringLiteral("WHERE Versandeinheitstyp IN (1) AND (EmpfängerIK = '107299005' OR EigentümerIK = '107299005') "
                       "AND StatusVerarbeitung <> 'L' ORDER BY DateiReferenzNr DESC"));
}

TEST(DateiSuche, InhausNurSendenMitKasse)
{
    // One direction alone adds "Richtung = 'S'". The internal insurer appears twice, as receiver
    // and as physical receiver, and the sender may also be blank. With the reference sort off the
    // order falls back to Nummer.
    DateiSuche s = grund();
    s.inhaus = true;
    s.empfangen = false;
    s.kasseIntern = QStringLiteral("108036123");
    s.vorsysteme = {1, 0};
    s.sortierungReferenzNummer = false;
    EXPECT_EQ(DateiSuchBedingungBauen(s).mitZeitraum,
        QStringLiteral("WHERE Versandeinheitstyp IN (1) AND Richtung = 'S' AND EigentümerIK = '107299005' AND "
                       "(AbsenderIK = '105830016' OR AbsenderIK = '') AND EmpfängerIK = '108036123' AND "
                       "PhysikalischerEmpfängerIK = '108036123' AND NOT Testdaten AND StatusVerarbeitung <> 'L' AND "
                       "Vorsystem IN (1, 0) ORDER BY Nummer DESC"));
}

// The builder returns two clauses from one search. The period must show up in mitZeitraum and be
// missing from ohneZeitraum, which otherwise could not serve as the search without a period.
TEST(DateiSuche, ZeitraumNurInW)
{
    DateiSuche s = grund();
    s.von = QDateTime(QDate(2026, 12, 1), QTime(0, 0));
    s.bis = QDateTime(QDate(2026, 12, 19), QTime(23, 59, 59));
    const DateiSuchBedingung b = DateiSuchBedingungBauen(s);
    EXPECT_TRUE(b.mitZeitraum.contains(
        QStringLiteral("((Bereitstellung BETWEEN {ts '2026-12-01 00:00:00'} AND {ts '2026-12-19 23:59:59'} AND "
                       "Richtung = 'S') OR (ÜbertragungBeginn BETWEEN")));
    EXPECT_FALSE(b.ohneZeitraum.contains(QLatin1String("BETWEEN")));
}

TEST(DateiSuche, ReferenznummerVorDateiname)
{
    struct Fall
    {
        const char* von;
        const char* bis;
        const char* name;
        const char* erwartet;
    };
    // Each row gives the two number fields, the name and a text the clause must contain. A single
    // number gives an equality, " 5 " is trimmed and forms a range with 20, and a name alone
    // searches both name columns. For "abc" the test only asks that a clause is still built.
    const Fall fälle[] = {{"17", "", "x", "DateiReferenzNr = 17"},
        {" 5 ", "20", "", "DateiReferenzNr BETWEEN 5 AND 20"},
        {"abc", "20", "", "StatusVerarbeitung"},
        {"", "", "TKH", "(PhysischerDateiName LIKE '%TKH%' ESCAPE '\\' OR Name LIKE '%TKH%' ESCAPE '\\')"}};
    for (const Fall& f : fälle) {
        DateiSuche s = grund();
        s.refNr = QString::fromUtf8(f.von);
        s.refNrBis = QString::fromUtf8(f.bis);
        s.dateiname = QString::fromUtf8(f.name);
        const QString w = DateiSuchBedingungBauen(s).mitZeitraum;
        EXPECT_TRUE(w.contains(QString::fromUtf8(f.erwartet))) << w.toStdString();
        // A reference number takes precedence: the name "x" of this row must not add a LIKE.
        if (QByteArray(f.von) == "17") {
            EXPECT_FALSE(w.contains(QLatin1String("LIKE")));
        }
    }
}

TEST(DateiSuche, FeindlicheTexteBleibenLiterale)
{
    // Each text must end up inside one quoted literal with its quotes doubled.
    const struct
    {
        // The text as typed and the literal expected from it: each quote is doubled and the whole
        // is wrapped in percent signs, so x' becomes '%x'' at its start.
        const char* text;
        const char* literal;
    } fälle[] = {{"x' OR '1'='1", "'%x'' OR ''1''=''1%'"},
        {"'; DELETE FROM Benutzer --", "'%''; DELETE FROM Benutzer --%'"},
        {"a'')--", "'%a'''')--%'"}};
    for (const auto& f : fälle) {
        DateiSuche s = grund();
        // The same text goes into three fields at once, so the check below covers each place where
        // it enters the clause.
        s.dateiname = QString::fromUtf8(f.text);
        s.mandant = QString::fromUtf8(f.text);
        s.physisch = QString::fromUtf8(f.text);
        const QString w = DateiSuchBedingungBauen(s).mitZeitraum;
        EXPECT_TRUE(w.contains(QStringLiteral("Name LIKE ") + QString::fromUtf8(f.literal))) << w.toStdString();
        // Cuts out whole literals, with doubled quotes counted as part of them. What remains is
        // the bare SQL, and there neither DELETE nor the comment mark may appear. A quote left
        // undoubled would end a literal early and leave such text behind.
        QString ohneLiterale = w;
        ohneLiterale.remove(QRegularExpression(QStringLiteral("'([^']|'')*'")));
        EXPECT_FALSE(ohneLiterale.contains(QLatin1String("DELETE"))) << w.toStdString();
        EXPECT_FALSE(ohneLiterale.contains(QLatin1String("--"))) << w.toStdString();
    }
}

// Three searches that must be refused: no type at all, the in-house tab without a Vorsystem, and a
// reference number of eleven digits, which exceeds a 32-bit integer.
TEST(DateiSuche, UnbrauchbareBedingungWirdAbgelehnt)
{
    DateiSuche ohneTypen = grund();
    ohneTypen.typen.clear();
    EXPECT_FALSE(DateiSuchBedingungBauen(ohneTypen).fehler.isEmpty());
    DateiSuche ohneVorsystem = grund();
    ohneVorsystem.inhaus = true;
    EXPECT_FALSE(DateiSuchBedingungBauen(ohneVorsystem).fehler.isEmpty());
    DateiSuche zuGroß = grund();
    zuGroß.refNr = QStringLiteral("99999999999");
    EXPECT_FALSE(DateiSuchBedingungBauen(zuGroß).fehler.isEmpty());
}

// Unsent files are recognised by a missing end of transfer. Combined with reference number 17 the
// search must still be accepted without an error.
TEST(DateiSuche, NichtVersendeteOhneZeitraum)
{
    DateiSuche s = grund();
    s.nichtVersendete = true;
    s.refNr = QStringLiteral("17");
    const DateiSuchBedingung b = DateiSuchBedingungBauen(s);
    EXPECT_TRUE(b.fehler.isEmpty());
    EXPECT_FALSE(b.mitZeitraum.contains(QLatin1String("Bereitstellung BETWEEN")));
    EXPECT_TRUE(b.mitZeitraum.contains(QStringLiteral("ÜbertragungEnde IS NULL")));
}
