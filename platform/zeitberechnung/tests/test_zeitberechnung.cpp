// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/oa_date.h"
#include "platform/zeitberechnung/zeitberechnung.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Zeitberechnung;

namespace
{

// Gives the point in time as an OLE Automation date, days as a double with the time of day as the
// fraction, which is what ZeitpunktErfüllt and VerschiebungAnwenden take. Without hour and minute
// it is midnight.
double zeit(int jahr, int monat, int tag, int stunde = 0, int minute = 0)
{
    return platform::automation::toOADate(QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute)));
}

// A form codes each token as one character, 63 plus the token's number. In FR@0005, F (70) is 7,
// Stunde; R (82) is 19, Gleich; and @ (64) is 1, a constant, which takes the next four hexadecimal
// digits.
struct Lesefall
{
    const char* text;
    const char* form;
    // What AusdruckAlsText makes of the form, in one fixed spelling; it differs from `text` where
    // the case used a short word, an English word or other spacing.
    const char* anzeige;
};

class Lesen : public ::testing::TestWithParam<Lesefall>
{
};

// The shown text is made from the form just read, not from the expected one, so a reading error
// can fail both expectations.
TEST_P(Lesen, TokenFormUndAnzeige)
{
    const Lesefall& f = GetParam();
    const QString form = TextAlsAusdruck(QString::fromUtf8(f.text));
    EXPECT_EQ(form, QString::fromUtf8(f.form)) << f.text;
    EXPECT_EQ(AusdruckAlsText(form), QString::fromUtf8(f.anzeige)) << f.text;
}

// A parenthesis right after a comparison opens a list (X, Y, Z); elsewhere it stays a group (V,
// W). 40000 is above the largest constant, 32767, and reads as ?. The point in 1.5 is a separator,
// not a decimal sign, so the 5 becomes a constant of its own.
INSTANTIATE_TEST_SUITE_P(Zeitberechnung,
    Lesen,
    ::testing::Values(Lesefall {"Stunde=5", "FR@0005", "Stunde = 5"},
        Lesefall {"stunde = 5", "FR@0005", "Stunde = 5"},
        Lesefall {"STD EQ 5", "FR@0005", "Stunde = 5"},
        Lesefall {"MON = 3", "BR@0003", "Monat = 3"},
        Lesefall {"Wochentag = Montag Und Stunde = 6", "ER@FFFEJFR@0006", "Wochentag = Montag Und Stunde = 6"},
        Lesefall {"wt = mo and std = 6", "ER@FFFEJFR@0006", "Wochentag = Montag Und Stunde = 6"},
        Lesefall {"Monat = Dezember", "BR@FFEC", "Monat = Dezember"},
        Lesefall {"Monat = März", "BR@FFF5", "Monat = März"},
        Lesefall {"Tag = (1; 15)", "CRX@0001Y@000FZ", "Tag = [1, 15]"},
        Lesefall {"Tag = (1)", "CRX@0001Z", "Tag = [1]"},
        Lesefall {"(Tag = 1)", "VCR@0001W", "(Tag = 1)"},
        Lesefall {"Stunde = 8:17", "FR@0008a@0011", "Stunde = 8..17"},
        Lesefall {"Stunde = 8 bis 17", "FR@0008a@0011", "Stunde = 8..17"},
        Lesefall {"Tag = 1.5", "CR@0001[@0005", "Tag = 1; 5"},
        Lesefall {"Tag größer 3", "CS@0003", "Tag > 3"},
        Lesefall {"Tag >= 3", "CT@0003", "Tag >= 3"},
        Lesefall {"Tag = 40000", "CR?", "Tag =  <Fehler> "},
        Lesefall {"Tag + 1", "Cb@0001", "Tag + 1"},
        Lesefall {"immer", "d", "immer"}));

// Where `gültig` is false, `danach` has one ? inserted before the first token that breaks the
// grammar, or appended where the expression ends too early.
struct Prüffall
{
    const char* text;
    bool gültig;
    const char* danach; ///< the token form after the check
};

class Prüfen : public ::testing::TestWithParam<Prüffall>
{
};

// AusdruckPrüfen changes `form` in place, so the comparison with `danach` has to come after the
// call.
TEST_P(Prüfen, MarkiertDenErstenFehler)
{
    QString form = TextAlsAusdruck(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(AusdruckPrüfen(form), GetParam().gültig) << GetParam().text;
    EXPECT_EQ(form, QString::fromUtf8(GetParam().danach)) << GetParam().text;
}

// In Tag = 1.5 the separator itself is accepted and the mark stands before the 5, because a new
// alternative cannot begin with a constant. A separator at the very end is valid and is cut off,
// as in Stunde = 5;.
INSTANTIATE_TEST_SUITE_P(Zeitberechnung,
    Prüfen,
    ::testing::Values(Prüffall {"", true, ""},
        Prüffall {"immer", true, "d"},
        Prüffall {"nie", true, "e"},
        Prüffall {"Stunde = 5;", true, "FR@0005"},
        Prüffall {"Tag = (1; 15)", true, "CRX@0001Y@000FZ"},
        Prüffall {"Nicht (Stunde = 5) Oder Tag = 1", true, "LVFR@0005WKCR@0001"},
        Prüffall {"Tag = 1.5", false, "CR@0001[?@0005"},
        Prüffall {"immer Und Stunde = 5", false, "?dJFR@0005"},
        Prüffall {"(Stunde = 5; Tag = 1)", false, "VFR@0005?[CR@0001W"},
        Prüffall {"Stunde = 1..2..3", false, "FR@0001a@0002?a@0003"},
        Prüffall {"Stunde = 5 Und", false, "FR@0005J?"},
        Prüffall {"Stunde", false, "F?"},
        Prüffall {"(Stunde = 5", false, "VFR@0005?"},
        Prüffall {"Stunde = 5)", false, "FR@0005?W"}));

// A shift repeats unit, plus or minus, constant, separator. The three forms end in a surplus
// separator, lack the operator and lack the constant; an empty shift is valid.
TEST(Zeitberechnung, VerschiebungPruefen)
{
    QString a = TextAlsAusdruck(QStringLiteral("Tag + 1;"));
    EXPECT_TRUE(VerschiebungPrüfen(a));
    EXPECT_EQ(a, QStringLiteral("Cb@0001"));
    QString b = TextAlsAusdruck(QStringLiteral("Tag 1"));
    EXPECT_FALSE(VerschiebungPrüfen(b));
    EXPECT_EQ(b, QStringLiteral("C?@0001"));
    QString c = TextAlsAusdruck(QStringLiteral("Tag +"));
    EXPECT_FALSE(VerschiebungPrüfen(c));
    EXPECT_EQ(c, QStringLiteral("Cb?"));
    QString leer;
    EXPECT_TRUE(VerschiebungPrüfen(leer));
}

// `text` is read by TextAlsAusdruck first; `zeitpunkt` is the moment at which the condition is
// evaluated.
struct Zeitfall
{
    const char* text;
    double zeitpunkt;
    bool erfüllt;
};

class Erfüllt : public ::testing::TestWithParam<Zeitfall>
{
};

// The form goes to the evaluation without AusdruckPrüfen, so malformed conditions such as an
// unclosed parenthesis get there too and are expected to be false.
TEST_P(Erfüllt, WertetDieBedingungAus)
{
    EXPECT_EQ(
        ZeitpunktErfüllt(GetParam().zeitpunkt, TextAlsAusdruck(QString::fromUtf8(GetParam().text))), GetParam().erfüllt)
        << GetParam().text;
}

// 7 December 2026 is a Monday.
INSTANTIATE_TEST_SUITE_P(Zeitberechnung,
    Erfüllt,
    ::testing::Values(Zeitfall {"Stunde >= 8 Und Stunde < 17", zeit(2026, 12, 7, 12), true},
        Zeitfall {"Stunde >= 8 Und Stunde < 17", zeit(2026, 12, 7, 17), false},
        Zeitfall {"Tag = 1 Oder Tag = 2 Und Stunde = 3", zeit(2026, 12, 1, 9), true},
        Zeitfall {"Tag = 1 Oder Tag = 2 Und Stunde = 3", zeit(2026, 12, 2, 9), false},
        Zeitfall {"Nicht (Stunde = 5)", zeit(2026, 12, 7, 5), false},
        Zeitfall {"Nicht Stunde = 5", zeit(2026, 12, 7, 5), false},
        Zeitfall {"Nicht Nicht Stunde = 5", zeit(2026, 12, 7, 5), true},
        Zeitfall {"Stunde < [5, 10]", zeit(2026, 12, 7, 4), true},
        Zeitfall {"Stunde < [5, 10]", zeit(2026, 12, 7, 7), false},
        Zeitfall {"Tag > 10..20", zeit(2026, 12, 11), true},
        Zeitfall {"Tag > 10..20", zeit(2026, 12, 10), false},
        Zeitfall {"Tag = 1; Tag = 15", zeit(2026, 12, 15), true},
        Zeitfall {"Tag = 1; Tag = 15", zeit(2026, 12, 14), false},
        Zeitfall {"; Tag = 15", zeit(2026, 12, 14), true},
        Zeitfall {"Stunde = 8..17", zeit(2026, 12, 7, 17), true},
        Zeitfall {"Tag = (1; 15)", zeit(2026, 12, 15), true},
        Zeitfall {"Stunde = 5 Exklusiv Tag = 7", zeit(2026, 12, 7, 5), false},
        Zeitfall {"Stunde = 5 Äquivalent Tag = 8", zeit(2026, 12, 7, 6), true},
        Zeitfall {"Stunde = 5 Implizit Tag = 8", zeit(2026, 12, 7, 5), false},
        Zeitfall {"Jahrestag = 341", zeit(2026, 12, 7), true},
        Zeitfall {"Woche = 50", zeit(2026, 12, 7), true},
        // The weekday and month names mean their numbers.
        Zeitfall {"Wochentag = Montag Und Stunde = 6", zeit(2026, 12, 7, 6), true},
        Zeitfall {"Wochentag = Montag Und Stunde = 6", zeit(2026, 12, 8, 6), false},
        Zeitfall {"Monat = Dezember", zeit(2026, 12, 7), true},
        Zeitfall {"Wochentag = Samstag..Sonntag", zeit(2026, 12, 12), true},
        Zeitfall {"immer", zeit(2026, 12, 7), true},
        Zeitfall {"nie", zeit(2026, 12, 7), false},
        Zeitfall {"Stunde = 5 Stunde = 6", zeit(2026, 12, 7, 5), false},
        Zeitfall {"(Stunde = 5", zeit(2026, 12, 7, 5), false}));

// 31 January plus one month lands on 28 February, the last day of the shorter month, with the time
// of day kept.
TEST(Zeitberechnung, VerschiebungAnwenden)
{
    QString monat = TextAlsAusdruck(QStringLiteral("Monat + 1"));
    ASSERT_TRUE(VerschiebungPrüfen(monat));
    EXPECT_EQ(platform::automation::fromOADate(VerschiebungAnwenden(zeit(2026, 1, 31, 10), monat)),
        QDateTime(QDate(2026, 2, 28), QTime(10, 0)));
    // The steps run from left to right, each on the result of the one before: 31 December 23:00
    // less two hours is 21:00, and one day more is 1 January 2027.
    QString zurück = TextAlsAusdruck(QStringLiteral("Stunde - 2; Tag + 1"));
    ASSERT_TRUE(VerschiebungPrüfen(zurück));
    EXPECT_EQ(platform::automation::fromOADate(VerschiebungAnwenden(zeit(2026, 12, 31, 23), zurück)),
        QDateTime(QDate(2027, 1, 1), QTime(21, 0)));
}

TEST(Zeitberechnung, KonstantenUndUnbekannteToken)
{
    EXPECT_EQ(TokenAlsText(QStringLiteral("@FFFE")), QStringLiteral("Montag"));
    EXPECT_EQ(TokenAlsText(QStringLiteral("@FFEC")), QStringLiteral("Dezember"));
    EXPECT_EQ(TokenAlsText(QStringLiteral("@000A")), QStringLiteral("10"));
    // Number 30 lies in the gap between the separator (28) and the range (34), so it names no
    // token.
    EXPECT_EQ(TokenAlsText(QString(TokenZeichen(30))), QStringLiteral("<Fehler>"));
    EXPECT_EQ(KonstanteAlsHex(6), QStringLiteral("0006"));
    EXPECT_EQ(HexAlsKonstante(QStringLiteral("FFEC")), -20);
    EXPECT_EQ(ZahlLesen(QStringLiteral("32767")), 32767);
    // 32768 would need the sign bit of the 16-bit constant, so it is refused with -1.
    EXPECT_EQ(ZahlLesen(QStringLiteral("32768")), -1);
    EXPECT_EQ(TokenKlassen(QStringLiteral("FR@0005J")), QStringLiteral("AC@0005B"));
}

} // namespace
