// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/datum_lesen.h"
#include "framework/dialog/werte.h"
#include "platform/automation/safe_array.h"
#include "qt_drucken.h"

#include <QLocale>

#include <gtest/gtest.h>

using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// Tests the value helpers of the dialogs: rounding to cents, reading and showing dates, completing
// paths, counts in captions, and growing Variant arrays. Rounding and date reading run from
// tables, the rest as single tests. Several date and amount results depend on Qt's default locale,
// which is state of the whole process. Tests that need German therefore set it first and put the C
// locale back afterwards.
struct Runden
{
    double betrag;
    // Currency is stored in ten-thousandths, so 0.12 is 1200 and one cent is 100.
    qint64 centRoh;
};

class AufCentRunden : public ::testing::TestWithParam<Runden>
{
};

TEST_P(AufCentRunden, HalbeZurGeradenCent)
{
    const Variant ergebnis = D::AufCentRunden(Variant(GetParam().betrag));
    // The type is checked apart from the amount, since a rounded Double would be no valid result
    // here.
    EXPECT_EQ(ergebnis.type(), VarType::Currency);
    EXPECT_EQ(ergebnis.asCurrencyRaw(), GetParam().centRoh);
}

// An exact half goes to the even cent: 0.125 becomes 0.12 but 0.135 becomes 0.14. Anything above
// the half rounds up, so 0.1251 gives 0.13. Negative amounts mirror the positive ones.
INSTANTIATE_TEST_SUITE_P(Tabelle,
    AufCentRunden,
    ::testing::Values(Runden {0.125, 1200},
        Runden {0.135, 1400},
        Runden {0.1251, 1300},
        Runden {-0.125, -1200},
        Runden {-0.135, -1400},
        Runden {2.0, 20000},
        Runden {19.994, 199900}));

// Fixture for tests whose results depend on German month names, separators or the decimal comma.
class DatumMitLocale : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // Sets the C locale outright instead of a remembered one, so later tests start from the same
    // state whatever ran before.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    // A fixed day keeps the results independent of the clock. The last day of January in a leap
    // year also makes month steps run into a shorter month.
    const QDate heute {2024, 1, 31};
};

TEST_F(DatumMitLocale, Kurzeingabe)
{
    const QString f = QStringLiteral("dd.mm.yyyy");
    EXPECT_EQ(D::DatumKurzeingabe(f, QStringLiteral("T+1"), heute), QStringLiteral("01.02.2024"));
    // W counts weeks: 14 days before 31 January is 17 January.
    EXPECT_EQ(D::DatumKurzeingabe(f, QStringLiteral("W-2"), heute), QStringLiteral("17.01.2024"));
    EXPECT_EQ(D::DatumKurzeingabe(f, QStringLiteral("J+1"), heute), QStringLiteral("31.01.2025"));
    // A month step is not cut to the end of the month. 31 February 2024 lies two days past the
    // 29th, so it becomes 2 March.
    EXPECT_EQ(D::DatumKurzeingabe(f, QStringLiteral("m+1"), heute), QStringLiteral("02.03.2024"));
    EXPECT_EQ(D::DatumKurzeingabe(f, QStringLiteral("m-1"), heute), QStringLiteral("31.12.2023"));
    // The format governs the output only; the input is still read as day, month, year.
    EXPECT_EQ(
        D::DatumKurzeingabe(QStringLiteral("yyyymmdd"), QStringLiteral("5.3.2024"), heute), QStringLiteral("20240305"));
    // Text that is no date comes back unchanged, while blanks alone give an empty string.
    EXPECT_EQ(D::DatumKurzeingabe(f, QStringLiteral("abc"), heute), QStringLiteral("abc"));
    EXPECT_EQ(D::DatumKurzeingabe(f, QStringLiteral("  "), heute), QString());
    // Blanks between the fields stay blanks.
    EXPECT_EQ(D::DatumKurzeingabe(QStringLiteral("dd. mm. yyyy"), QStringLiteral("T+1"), heute),
        QStringLiteral("01. 02. 2024"));
    // Qt writes months as MM, since mm means minutes there; separators are quoted so that they are
    // taken literally.
    EXPECT_EQ(D::DatumsformatNachQt(QStringLiteral("dd. mm. yyyy")), QStringLiteral("dd'. 'MM'. 'yyyy"));
    // Minutes after an hour, also behind a separator.
    EXPECT_EQ(D::DatumsformatNachQt(QStringLiteral("hh:mm")), QStringLiteral("HH':'mm"));
    // The same letters mm occur twice: after dd they are the month, after hh the minutes.
    EXPECT_EQ(D::DatumsformatNachQt(QStringLiteral("dd.mm.yyyy hh:mm")), QStringLiteral("dd'.'MM'.'yyyy' 'HH':'mm"));
    EXPECT_EQ(D::DatumKurzeingabe(QStringLiteral("hh:mm"), QStringLiteral("8:05"), heute), QStringLiteral("08:05"));
}

TEST_F(DatumMitLocale, Anzeige)
{
    // 30 February does not exist, so the raw input is shown instead of a shifted date.
    EXPECT_EQ(
        D::DatumAnzeigeFormatieren(QStringLiteral("20240230"), QStringLiteral("JJJJMMTT")), QStringLiteral("20240230"));
    EXPECT_EQ(D::DatumAnzeigeFormatieren(QStringLiteral("2024-03-05"), QStringLiteral("JJJJ-MM-TT")),
        QStringLiteral("05. März 2024"));
    EXPECT_EQ(
        D::DatumAnzeigeFormatieren(QStringLiteral("2403"), QStringLiteral("JJMM"), heute), QStringLiteral("März 2024"));
    EXPECT_EQ(D::DatumAnzeigeFormatieren(QStringLiteral("1230"), QStringLiteral("HHMM")), QStringLiteral("12:30"));
    EXPECT_EQ(D::DatumAnzeigeFormatieren(QStringLiteral("20240305143000"), QStringLiteral("JJJJMMTTHHMMSS")),
        QStringLiteral("05. März 2024 14:30:00"));
    // Four characters fit the length of JJMM but are not four digits, so the text is returned as
    // it is.
    EXPECT_EQ(D::DatumAnzeigeFormatieren(QStringLiteral("12.3"), QStringLiteral("JJMM")), QStringLiteral("12.3"));
    // An unknown format gives an empty string, unlike an unreadable value, which is passed
    // through.
    EXPECT_EQ(D::DatumAnzeigeFormatieren(QStringLiteral("1234"), QStringLiteral("XXXX")), QString());
    EXPECT_EQ(D::BetragFormatieren(QStringLiteral("12.5")), QStringLiteral("12,50"));
    EXPECT_EQ(D::BetragFormatieren(QStringLiteral(" ")), QString());
}

/// A date as users type it in searches and fields; an empty expectation means no date.
struct DatumsText
{
    const char* text;
    const char* erwartet;
};

class DatumLesen : public ::testing::TestWithParam<DatumsText>
{
};

TEST_P(DatumLesen, DeutscheUndInvarianteFormen)
{
    const auto datum = framework::dialog::DatumLesen(Variant(QString::fromUtf8(GetParam().text)));
    const QString erwartet = QString::fromUtf8(GetParam().erwartet);
    // The streamed message is evaluated only when the assertion fails, that is when a date is
    // present, so an empty optional is not dereferenced there.
    if (erwartet.isEmpty())
        EXPECT_FALSE(datum) << datum->toString(Qt::ISODate).toStdString();
    else
        EXPECT_EQ(datum ? datum->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QStringLiteral("keins"), erwartet);
}

// Two-digit years split between 29 and 30: 29 means 2029, 30 means 1930. Blanks around the text
// are ignored and a missing time is midnight. Fragments such as "1.2", "2020" or "1,5" must not
// pass as dates, though they might be read as numbers.
INSTANTIATE_TEST_SUITE_P(Werte,
    DatumLesen,
    ::testing::Values(DatumsText {"31.12.2020", "2020-12-31 00:00:00"},
        DatumsText {" 1.2.2020 ", "2020-02-01 00:00:00"},
        DatumsText {"31.12.20", "2020-12-31 00:00:00"},
        DatumsText {"1.1.29", "2029-01-01 00:00:00"},
        DatumsText {"1.1.30", "1930-01-01 00:00:00"},
        DatumsText {"31.12.2020 14:30", "2020-12-31 14:30:00"},
        DatumsText {"31.12.2020 14:30:15", "2020-12-31 14:30:15"},
        DatumsText {"2020-05-06 07:08:09", "2020-05-06 07:08:09"},
        DatumsText {"1.2", ""},
        DatumsText {"2020", ""},
        DatumsText {"1,5", ""},
        DatumsText {"31.02.2020", ""},
        DatumsText {"Montag", ""},
        DatumsText {"", ""}));

TEST(DatumEingabeLesen, MonatsnamenWieDieAnderenFormen)
{
    // The display forms with a month's name, as the date fields show them, in German and in the
    // C locale: each reads as its day, and the day DatumLesen reads from one (if any) is the same.
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
        // The text is written with the same locale that is the default while it is read.
        QLocale::setDefault(locale);
        // Day 28 exists in every month, so no combination is invalid. Twelve months, three days
        // and five formats make 180 texts per locale.
        for (int monat = 1; monat <= 12; ++monat)
            for (const QDate tag : {QDate(1940, monat, 1), QDate(2026, monat, 9), QDate(2026, monat, 28)})
                for (const char* format :
                    {"dd. MMMM yyyy", "d. MMMM yyyy", "d MMMM yyyy", "MMMM yyyy", "d. MMM yyyy"}) {
                    const QString text = locale.toString(tag, QString::fromLatin1(format));
                    // Only the format starting with M lacks a day, so it reads as the first: 9 May
                    // 2026 shown as "Mai 2026" gives 1 May.
                    const QDate erwartet
                        = QString::fromLatin1(format).startsWith(u'M') ? QDate(tag.year(), monat, 1) : tag;
                    const auto gelesen = framework::dialog::DatumEingabeLesen(Variant(text));
                    // ASSERT leaves the test here, because the next lines dereference the result.
                    ASSERT_TRUE(gelesen) << text.toStdString();
                    EXPECT_EQ(gelesen->date(), erwartet) << text.toStdString();
                    EXPECT_EQ(gelesen->time(), QTime(0, 0)) << text.toStdString();
                    // DatumLesen may refuse a form with a month's name, but if it accepts one,
                    // both readers have to agree on the day.
                    if (const auto anders = framework::dialog::DatumLesen(Variant(text))) {
                        EXPECT_EQ(anders->date(), gelesen->date()) << text.toStdString();
                    }
                }
    }
    QLocale::setDefault(QLocale::c());
    // A name that is no month, and a day the month has not: no date.
    EXPECT_FALSE(framework::dialog::DatumEingabeLesen(Variant(QStringLiteral("15. Montag 2026"))));
    EXPECT_FALSE(framework::dialog::DatumEingabeLesen(Variant(QStringLiteral("31. Februar 2026"))));
    EXPECT_EQ(framework::dialog::DatumEingabeLesen(Variant(QStringLiteral("31.12.2020")))->date(), QDate(2020, 12, 31));
}

TEST(Werte, PfadUndAnzahl)
{
    QString pfad;
    D::PfadAbschließen(pfad, QStringLiteral(" C:\\Daten "));
    EXPECT_EQ(pfad, QStringLiteral("C:\\Daten\\"));
    D::PfadAbschließen(pfad, QStringLiteral("C:\\Daten\\"));
    EXPECT_EQ(pfad, QStringLiteral("C:\\Daten\\"));
    // The separator follows the path's own style: a path with slashes gets a slash, one with
    // backslashes a backslash.
    D::PfadAbschließen(pfad, QStringLiteral("/opt/kts"));
    EXPECT_EQ(pfad, QStringLiteral("/opt/kts/"));

    QString text = QStringLiteral("Nachrichten (3)");
    D::AnzahlEntfernen(text);
    // Only the bracketed count goes; the blank before it stays, so a new count can be appended
    // directly.
    EXPECT_EQ(text, QStringLiteral("Nachrichten "));
    text = QStringLiteral("(3)");
    D::AnzahlEntfernen(text);
    // A count with no text before it is left alone, so the caption does not become empty.
    EXPECT_EQ(text, QStringLiteral("(3)"));
    text = QStringLiteral("Fälle ");
    D::AnzahlAnhängen(text, 4, false);
    EXPECT_EQ(text, QStringLiteral("Fälle (4)"));
}

TEST(Werte, Felder)
{
    Variant feld;
    // An empty Variant counts as an array without elements, so the next free index is always the
    // upper bound plus one.
    EXPECT_EQ(D::ArrayObergrenze(feld), -1);
    D::ElementAnhängen(feld, Variant(1));
    // The empty first element does not reach the result: after these calls the array holds 1 to 4
    // and its upper bound is 3.
    D::ArrayAnhängen(feld, Variant(SafeArray::of({Variant(), Variant(2), Variant(3)})));
    D::AlleElementeAnhängen(feld, Variant(SafeArray::of({Variant(4)}, -1)));
    EXPECT_EQ(feld, Variant(SafeArray::of({Variant(1), Variant(2), Variant(3), Variant(4)})));
    EXPECT_EQ(D::ArrayObergrenze(feld), 3);

    Variant text(QStringLiteral("x"));
    // Null becomes the empty value of the type the variable already holds: "" for a text, 0 for a
    // number. Any other value, such as the 7 below, simply replaces the old one.
    D::NullErsetzen(text, Variant::null());
    EXPECT_EQ(text, Variant(QString()));
    Variant zahl(5);
    D::NullErsetzen(zahl, Variant::null());
    EXPECT_EQ(zahl, Variant(0));
    D::NullErsetzen(zahl, Variant(7));
    EXPECT_EQ(zahl, Variant(7));
}

} // namespace
