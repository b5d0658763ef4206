// SPDX-License-Identifier: GPL-3.0-or-later
// The test dialog program on a running server stand-in, whose socket lies in
// $TESSARO_RUNTIME_DIR: the server classes are created on the stand-in, and the local session
// (the test dialog's own) logs ADMIN on there with the password from the environment. Ends as
// soon as the main form has been painted: 0 when it shows without any message, else 1.
#include "framework/dialog/bench/programm_start.h"
#include "framework/dialog/tests/vertrag_form.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    dialogbench::AnmeldungVorziehen(QStringLiteral("Testdialog"));
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(QStringLiteral("Testdialog"),
        QStringLiteral("Vertragsdialog-Messung"),
        QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL"));
    auto* form = new dialogtest::VertragForm();
    dialogbench::LadenBisGemalt(form);
    std::fflush(nullptr);
    std::_Exit(form->ui && form->isVisible() && !dialogbench::Gemeldet ? 0 : 1);
}
