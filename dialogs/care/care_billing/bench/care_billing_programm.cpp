// SPDX-License-Identifier: GPL-3.0-or-later
// care_billing's main form on a running server stand-in, whose socket lies in
// $TESSARO_RUNTIME_DIR, opened for the message whose number $TESSARO_BENCH_NACHRICHT names; the
// local session logs ADMIN on there with the password from the environment. Ends as soon as the
// form has been painted: 0 when it shows the message's 500 cases without any message box, else 1.
#include "dialogs/care/care_billing/frm_dialog.h"
#include "framework/dialog/bench/programm_start.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // The command line from the start on, as the program has it: the start's thread reads the
    // message it names while the form is built.
    const QString befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL -P:-N")
        + qEnvironmentVariable("TESSARO_BENCH_NACHRICHT");
    dialogbench::AnmeldungVorziehen(QStringLiteral("care_billing"), befehlszeile);
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(QStringLiteral("care_billing"), QStringLiteral("care_billing-Messung"), befehlszeile);
    auto* form = new pflege::frmDialog();
    dialogbench::LadenBisGemalt(form);
    const bool geladen = form->modell.vFälle.size() == 500;
    if (!geladen)
        std::fprintf(stderr, "Die Nachricht hat %d statt 500 Fälle.\n", int(form->modell.vFälle.size()));
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && geladen && !dialogbench::Gemeldet ? 0 : 1);
}
