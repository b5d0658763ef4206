// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/text_breiten.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <gtest/gtest.h>

using platform::ui::TextBreiten;

namespace
{

/// Row numbers, dates, times, amounts and texts with letters among digits, in an order in which
/// a text of each form comes before others of its form and after texts of other forms.
QStringList texte()
{
    QStringList t;
    for (int i = 0; i <= 1200; i += 7)
        t << QString::number(i) << QString::number(1200 - i);
    t << QStringLiteral("31.12.2026") << QStringLiteral("01.01.2027") << QStringLiteral("11.11.1111")
      << QStringLiteral("12:30") << QStringLiteral("07:45:00") << QStringLiteral("1.234,56") << QStringLiteral("-5")
      << QStringLiteral("-1/7") << QStringLiteral("4,10") << QStringLiteral("A2026047") << QStringLiteral("A2026011")
      << QStringLiteral("107000071; DAK Demo") << QStringLiteral("Weber, Günter") << QStringLiteral("1 000")
      << QStringLiteral("..") << QStringLiteral("") << QStringLiteral("1") << QStringLiteral("111")
      << QStringLiteral("10.10.2010 10:10") << QStringLiteral("Betrag: 6941,37");
    return t;
}

} // namespace

TEST(TextBreiten, GibtJedemTextDieBreiteVonQFontMetrics)
{
    // Every family of this system at two sizes and in bold: the widths kept or taken from a text
    // of the same form are the widths Qt measures for each text.
    QStringList familien = QFontDatabase::families();
    familien.prepend(QFont().family());
    for (const QString& familie : familien) {
        for (const int größe : {8, 11}) {
            for (const bool fett : {false, true}) {
                QFont schrift(familie, größe);
                schrift.setBold(fett);
                const QFontMetrics maße(schrift);
                TextBreiten breiten;
                for (int runde = 0; runde < 2; ++runde)
                    for (const QString& text : texte())
                        ASSERT_EQ(breiten.pixel(schrift, text), maße.horizontalAdvance(text))
                            << qPrintable(familie) << " " << größe << (fett ? " fett " : " ") << qPrintable(text);
            }
        }
    }
}

TEST(TextBreiten, EineAndereSchriftMisstNeu)
{
    QFont klein(QFont().family(), 8);
    QFont groß(QFont().family(), 20);
    TextBreiten breiten;
    const QString text = QStringLiteral("31.12.2026");
    EXPECT_EQ(breiten.pixel(klein, text), QFontMetrics(klein).horizontalAdvance(text));
    EXPECT_EQ(breiten.pixel(groß, QStringLiteral("01.01.2027")),
        QFontMetrics(groß).horizontalAdvance(QStringLiteral("01.01.2027")));
    EXPECT_GT(breiten.pixel(groß, text), breiten.pixel(klein, text));
}

TEST(TextBreiten, TexteEinerFormHabenEineBreite)
{
    // Digits and figure signs alone, the same signs at the same places: one form. Texts of one
    // form have one width where the font sets its digits and signs alike.
    struct Fall
    {
        const char* a;
        const char* b;
        bool eineForm;
    };
    const Fall fälle[] = {{"01001", "01200", true},
        {"1,50", "9,50", true},
        {"31.12.2026", "01.01.2027", true},
        {"12:30", "07:45", true},
        {"-5", "-7", true},
        {"1,5", "1,5", true},
        {"1,50", "10,50", false},
        {"1.50", "1,50", false},
        {"1,50", "1,5-", false},
        {"A1", "A2", false},
        {"1 0", "2 0", false},
        {"..", "..", false},
        {"", "", false}};
    for (const Fall& f : fälle)
        EXPECT_EQ(TextBreiten::gleicheForm(QString::fromUtf8(f.a), QString::fromUtf8(f.b)), f.eineForm)
            << f.a << " / " << f.b;
    const QFont schrift;
    if (!TextBreiten::ziffernGleichBreit(schrift))
        GTEST_SKIP() << "the system's font sets some digit or sign apart";
    const QFontMetrics maße(schrift);
    const QStringList t = texte();
    int paare = 0;
    for (const QString& a : t)
        for (const QString& b : t)
            if (TextBreiten::gleicheForm(a, b)) {
                ++paare;
                ASSERT_EQ(maße.horizontalAdvance(a), maße.horizontalAdvance(b))
                    << qPrintable(a) << " / " << qPrintable(b);
            }
    EXPECT_GT(paare, t.size());
}
