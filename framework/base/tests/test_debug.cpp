// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/debug.h"
#include "platform/os/text_viewer.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace framework::base::kalVORITesDebug;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{
TEST(ArgumentFehlt, OnlyMissingAndEmpty)
{
    EXPECT_TRUE(ArgumentFehlt(Variant::missing()));
    EXPECT_TRUE(ArgumentFehlt(Variant()));
    EXPECT_FALSE(ArgumentFehlt(Variant(0)));
    EXPECT_FALSE(ArgumentFehlt(Variant(QString())));
    EXPECT_FALSE(ArgumentFehlt(Variant::null()));
    EXPECT_FALSE(ArgumentFehlt(Variant::error(5)));
}

TEST(AllesErsetzen, ReplacesWithoutRescanning)
{
    QString t = QStringLiteral("a*b*");
    AllesErsetzen(t, QStringLiteral("*"), QString());
    EXPECT_EQ(t, QStringLiteral("ab"));
    QString u = QStringLiteral("aa");
    AllesErsetzen(u, QStringLiteral("a"), QStringLiteral("aa"));
    EXPECT_EQ(u, QStringLiteral("aaaa"));
    QString v = QStringLiteral("xyz");
    AllesErsetzen(v, QString(), QStringLiteral("q"));
    EXPECT_EQ(v, QStringLiteral("xyz"));
}

QStringList lines(const Variant& v)
{
    QStringList out;
    const SafeArray& a = v.asArray();
    EXPECT_EQ(a.lowerBound(), 0);
    for (qint32 i = 1; i <= a.upperBound(); ++i)
        out << a.at(i).asString();
    return out;
}

TEST(TextInZeilen, SplitsAtEveryLineEnd)
{
    EXPECT_EQ(lines(TextInZeilen(QStringLiteral("a\r\nb\nc\rd"))),
        QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
    EXPECT_EQ(lines(TextInZeilen(QStringLiteral("x\r\n"))), QStringList({QStringLiteral("x"), QString()}));
    EXPECT_TRUE(lines(TextInZeilen(QString())).isEmpty());
    const QStringList cut = lines(TextInZeilen(QString(600, QLatin1Char('z')), Variant(256)));
    ASSERT_EQ(cut.size(), 3);
    EXPECT_EQ(cut[2].size(), 88);
}

TEST(WertAlsText, OneLineForms)
{
    EXPECT_EQ(WertAlsText(Variant(SafeArray::of({Variant(1), Variant(QStringLiteral("a"))}))),
        QStringLiteral("bArray(0 To 1){1,\"a\"}"));
    EXPECT_EQ(WertAlsText(Variant()), QStringLiteral("Empty"));
    EXPECT_EQ(WertAlsText(Variant::null(), Variant(true)), QString());
    EXPECT_EQ(WertAlsText(Variant::error(448)), QStringLiteral("Err(448)"));
    EXPECT_EQ(WertAlsText(Variant(true)), QStringLiteral("True"));
}

TEST(WertAlsDebugText, Dumps)
{
    EXPECT_EQ(WertAlsDebugText(Variant::null()), QStringLiteral("\"\""));
    EXPECT_EQ(WertAlsDebugText(Variant()), QStringLiteral("Empty"));
    EXPECT_EQ(WertAlsDebugText(Variant(SafeArray::of({Variant(1), Variant(QStringLiteral("b"))}))),
        QStringLiteral("Array(0 To 1)\r\n  (0) 1\r\n  (1) \"b\""));
}

TEST(WertAnzeigen, GoesToTheTextViewerWithoutOuterQuotes)
{
    QString title, text;
    platform::os::setTextViewer([&](const QString& t, const QString& x) {
        title = t;
        text = x;
    });
    EXPECT_EQ(WertAnzeigen(Variant(QStringLiteral("Bericht")), Variant(QStringLiteral("XMLValidierung"))), 1);
    platform::os::setTextViewer({});
    EXPECT_TRUE(title.startsWith(QStringLiteral("XMLValidierung  ")));
    EXPECT_EQ(text, QStringLiteral("Bericht"));
}

} // namespace
