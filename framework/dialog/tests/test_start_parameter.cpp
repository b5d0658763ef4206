// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/start_parameter.h"
#include "qt_drucken.h"

#include <gtest/gtest.h>

namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// Checks that the start parameter is cut out of a command line and that the switch permitting
// multiple calls is found. Each table row goes through both readers; the last test joins arguments
// first and reads the parameter back from the result.
struct Zeile
{
    const char* befehlszeile;
    const char* startParameter;
    bool mehrfach;
};

class StartParameter : public ::testing::TestWithParam<Zeile>
{
};

TEST_P(StartParameter, AusBefehlszeile)
{
    const Zeile& z = GetParam();
    EXPECT_EQ(D::StartParameterLesen(QString::fromUtf8(z.befehlszeile)), QString::fromUtf8(z.startParameter));
    EXPECT_EQ(D::MehrfachAufrufErlaubt(QString::fromUtf8(z.befehlszeile)), z.mehrfach);
}

// Switches match in upper or lower case and are cut out behind -P: too, but the spaces around them
// stay, hence the two before x. The ends are trimmed and one space is appended, unless there is no
// parameter.
INSTANTIATE_TEST_SUITE_P(Tabelle,
    StartParameter,
    ::testing::Values(Zeile {"-KALVORI TESSARO CLIENT -P:-N4711 -MULTIPLE CALL", "-N4711 ", true},
        Zeile {"-p:abc -multiple call", "abc ", true},
        Zeile {"-KALVORI TESSARO CLIENT -P:-F12 -kalvori Tessaro client x", "-F12  x ", false},
        Zeile {"-KALVORI TESSARO CLIENT", "", false},
        Zeile {"", "", false},
        Zeile {"  -P:  Groß Klein  ", "Groß Klein ", false}));

TEST(StartParameter, ArgumenteWerdenMitEinemLeerzeichenVerbunden)
{
    const QString zeile
        = D::BefehlszeileZusammensetzen({QStringLiteral("-KALVORI TESSARO CLIENT"), QStringLiteral("-P:-N4711")});
    EXPECT_EQ(zeile, QStringLiteral("-KALVORI TESSARO CLIENT -P:-N4711"));
    EXPECT_EQ(D::StartParameterLesen(zeile), QStringLiteral("-N4711 "));
}

} // namespace
