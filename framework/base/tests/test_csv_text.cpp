// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/csv_text.h"

#include <gtest/gtest.h>

namespace C = framework::base::CsvText;

TEST(CsvText, ZellenWerdenMaskiertUndFormelnEntschaerft)
{
    const struct
    {
        const char* roh;
        const char* geschrieben;
    } fälle[] = {{"", ""},
        {"Müller", "Müller"},
        {"Zeile 1\r\nZeile 2", "\"Zeile 1\r\nZeile 2\""},
        {"nur\nLF", "\"nur\nLF\""},
        {"sagt \"Hallo\"", "\"sagt \"\"Hallo\"\"\""},
        {"a;b", "\"a;b\""},
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+49 30", "'+49 30"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tcmd", "'\tcmd"},
        {"\r=1", "\"'\r=1\""},
        {"1=1", "1=1"}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.roh);
        EXPECT_EQ(C::Zelle(QString::fromUtf8(f.roh)), QString::fromUtf8(f.geschrieben));
    }
    EXPECT_EQ(C::Zeile({"Nr", "=1", "x\ny", ""}), QStringLiteral("Nr;'=1;\"x\ny\";"));
    EXPECT_EQ(C::Zeile({"a,b", "c"}, QLatin1Char(',')), QStringLiteral("\"a,b\",c"));
}

TEST(CsvText, DateinameOhneOrdnerUndSteuerzeichen)
{
    const struct
    {
        const char* eingabe;
        const char* name;
    } fälle[] = {{"A2026007", "A2026007"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {"..\\..\\Windows\\win", "_.._Windows_win"},
        {"  Fall 1. ", "Fall 1"},
        {"a\x01"
         "b\tc",
            "a_b_c"},
        {"..", ""},
        {"   ", ""},
        {"x:y*z?", "x_y_z_"}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.eingabe);
        EXPECT_EQ(C::Dateiname(QString::fromUtf8(f.eingabe)), QString::fromUtf8(f.name));
    }
}
