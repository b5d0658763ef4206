// SPDX-License-Identifier: GPL-3.0-or-later
// A benchmark program that meets a box ends with the box's title and text on the error output
// and an error code instead of waiting for a person. This test links the object every benchmark
// program links, so that its static set-up has installed the handler before the tests run.
#include "bench/kasten_abbruch.h"
#include "platform/ui/msg_box.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

namespace
{

using platform::ui::InputBox;
using platform::ui::MsgBox;
namespace Stil = platform::ui::MsgBoxStyle;

/// The process ended by itself with a code other than 0.
bool mitFehlercodeBeendet(int status)
{
    return WIFEXITED(status) && WEXITSTATUS(status) != 0;
}

TEST(KastenAbbruchDeathTest, EineMeldungEndetDasProgrammMitTitelUndTextImFehlerkanal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(MsgBox(QStringLiteral("Die Verbindung zum Server ist abgebrochen."),
                    Stil::Critical,
                    QStringLiteral("Kostenzusage")),
        mitFehlercodeBeendet,
        "Meldungsfenster \"Kostenzusage\": Die Verbindung zum Server ist abgebrochen\\.");
}

TEST(KastenAbbruchDeathTest, EineFrageWirdNichtBeantwortetSondernBeendet)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(MsgBox(QStringLiteral("Sollen die Änderungen gespeichert werden?"),
                    Stil::YesNoCancel | Stil::Question,
                    QStringLiteral("Abschluss")),
        testing::ExitedWithCode(tessaro::bench::KastenExitCode),
        "Meldungsfenster \"Abschluss\": Sollen die .nderungen gespeichert werden\\?");
}

TEST(KastenAbbruchDeathTest, EinEingabefensterEndetDasProgrammEbenso)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(InputBox(QStringLiteral("Bitte die Nummer eingeben"), QStringLiteral("Suche"), QStringLiteral("42")),
        testing::ExitedWithCode(tessaro::bench::KastenExitCode),
        "Eingabefenster \"Suche\": Bitte die Nummer eingeben");
}

} // namespace
