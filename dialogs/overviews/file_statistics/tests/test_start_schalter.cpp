// SPDX-License-Identifier: GPL-3.0-or-later
// The start switches as the starting dialogs write them.
#include "dialogs/overviews/file_statistics/start_schalter.h"

#include <gtest/gtest.h>

using namespace dateistatistik;

namespace
{

// One row pairs a start text with what StartSchalterLesen must read from it. The texts are UTF-8
// literals, and a switch that is absent is written as "<keiner>", the same word that oder() yields
// for an empty optional.
struct Fall
{
    const char* parameter;
    const char* fehlSuche; ///< nullptr: none
    bool lücke;
    // The days stay text, since the reader hands them on as a string and not as a number.
    const char* tage;
    const char* verfahren;
    const char* mandant;
    const char* gruppe;
    // Compared with lückenIK. The "#" marks around the number belong to the value and are expected
    // back unchanged.
    const char* ik;
    // The trailing underscore is needed because "extern" is a C++ keyword.
    bool intern, extern_;
};

// Turns an optional into plain text so that one EXPECT_EQ covers both cases. A switch that is
// missing stays distinguishable from one that is present with no text behind it.
QString oder(const std::optional<QString>& w)
{
    return w ? *w : QStringLiteral("<keiner>");
}

} // namespace

// Runs each row through the reader and compares all the fields, so a switch that wrongly picks up
// a neighbour's value fails as well as one that is not found.
TEST(StartSchalter, Tabelle)
{
    // A value ends where the next switch begins: "-KP:101000015-GV:§301 Abs 1 SGB V-TAGE:30" gives
    // the group "101000015", the procedure "§301 Abs 1 SGB V" and the days "30". Apart from "-F(",
    // upper and lower case are equal, as "-Tage:", "-gv:" and "-Lücke:" show. The text after "-F"
    // is kept as it stands, including the trailing space of "(4711, 4712) ".
    const Fall fälle[] = {
        {"", nullptr, false, "<keiner>", "<keiner>", "<keiner>", "<keiner>", "<keiner>", false, false},
        {" -P:-F(4711, 4712) ",
            "(4711, 4712) ",
            false,
            "<keiner>",
            "<keiner>",
            "<keiner>",
            "<keiner>",
            "<keiner>",
            false,
            false},
        // "-F(" is case-sensitive and wins over everything else.
        {"-f(1)-LÜCKE:", nullptr, true, "<keiner>", "<keiner>", "<keiner>", "<keiner>", "<keiner>", false, false},
        {"-F(12)-LÜCKE:-TAGE:3",
            "(12)-",
            false,
            "<keiner>",
            "<keiner>",
            "<keiner>",
            "<keiner>",
            "<keiner>",
            false,
            false},
        {" -P:-LÜCKE:-IP:260100013-KP:101000015-GV:§301 Abs 1 SGB V-TAGE:30",
            nullptr,
            true,
            "30",
            "§301 Abs 1 SGB V",
            "260100013",
            "101000015",
            "<keiner>",
            false,
            false},
        {" -P:-LÜCKE:-EXTERN: -GV:PKV 301-IK:#260100013#-Tage:14",
            nullptr,
            true,
            "14",
            "PKV 301",
            "<keiner>",
            "<keiner>",
            "#260100013#",
            false,
            true},
        {" -P:-Lücke:-intern: -gv:DICM-tage:7",
            nullptr,
            true,
            "7",
            "DICM",
            "<keiner>",
            "<keiner>",
            "<keiner>",
            true,
            false},
        // Without "-LÜCKE:" the sub-switches are not read.
        {" -P:-TAGE:30-GV:DICM",
            nullptr,
            false,
            "<keiner>",
            "<keiner>",
            "<keiner>",
            "<keiner>",
            "<keiner>",
            false,
            false},
        // A value at the end of the text runs to its end.
        {"-LÜCKE:-GV:§302 SGB V",
            nullptr,
            true,
            "<keiner>",
            "§302 SGB V",
            "<keiner>",
            "<keiner>",
            "<keiner>",
            false,
            false},
    };
    for (const Fall& f : fälle) {
        const StartSchalter s = StartSchalterLesen(QString::fromUtf8(f.parameter));
        // Names the start text in the failure message; without it a failing row could not be told
        // from the others.
        SCOPED_TRACE(f.parameter);
        // This field marks absence with nullptr instead of the word, so it is translated here
        // before the comparison.
        EXPECT_EQ(oder(s.fehlSuche), f.fehlSuche ? QString::fromUtf8(f.fehlSuche) : QStringLiteral("<keiner>"));
        EXPECT_EQ(s.lücke, f.lücke);
        EXPECT_EQ(oder(s.tage), QString::fromUtf8(f.tage));
        EXPECT_EQ(oder(s.verfahren), QString::fromUtf8(f.verfahren));
        EXPECT_EQ(oder(s.mandant), QString::fromUtf8(f.mandant));
        EXPECT_EQ(oder(s.gruppe), QString::fromUtf8(f.gruppe));
        EXPECT_EQ(oder(s.lückenIK), QString::fromUtf8(f.ik));
        EXPECT_EQ(s.nurIntern, f.intern);
        EXPECT_EQ(s.nurExtern, f.extern_);
    }
}

// A list is accepted only as one pair of parentheses around numbers separated by commas. The text
// comes from the command line and is meant for a search condition, so anything beyond digits,
// commas, spaces and the parentheses has to be refused.
TEST(StartSchalter, NurNummernlistenAlsVorgabe)
{
    // Spaces are allowed before, inside and after the parentheses, and a single number is a list
    // too.
    for (const char* gut : {"(4711, 4712) ", "(1)", " ( 1 ,2,3 ) "})
        EXPECT_TRUE(NummernlisteGültig(QString::fromUtf8(gut))) << gut;
    // The refused texts cover an empty list, text behind the closing parenthesis, words or quotes
    // inside it, and numbers without parentheses. "(12)-" is what the table above expects from
    // "-F(12)-LÜCKE:-TAGE:3".
    for (const char* schlecht : {"",
             "()",
             "(1) OR 1=1",
             "(1); DELETE FROM Nachricht",
             "(SELECT Nummer FROM Nachricht)",
             "(1, 'a')",
             "(12)-",
             "1, 2"})
        EXPECT_FALSE(NummernlisteGültig(QString::fromUtf8(schlecht))) << schlecht;
}

// Ties the two functions together: the reader sets fehlSucheGültig from the same kind of check
// that the list test makes.
TEST(StartSchalter, FehlsucheNurMitNummernliste)
{
    EXPECT_TRUE(StartSchalterLesen(QStringLiteral("-F(4711, 4712) ")).fehlSucheGültig);
    // A start text that carries more than the list is refused whole, not searched in part.
    const StartSchalter s = StartSchalterLesen(QStringLiteral("-F(1) OR 1=1 --)"));
    // The text is delivered even when it is refused, so a caller has to ask fehlSucheGültig and
    // not merely whether fehlSuche is present.
    ASSERT_TRUE(s.fehlSuche);
    EXPECT_FALSE(s.fehlSucheGültig);
    EXPECT_FALSE(StartSchalterLesen(QStringLiteral("-F(SELECT Nummer FROM Nachricht)")).fehlSucheGültig);
}
