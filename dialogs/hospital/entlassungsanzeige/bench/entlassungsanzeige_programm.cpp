// SPDX-License-Identifier: GPL-3.0-or-later
// Entlassungsanzeige's main form on a running server stand-in, whose socket lies in
// $TESSARO_RUNTIME_DIR, opened for the message whose number $TESSARO_BENCH_NACHRICHT names; the
// local session logs ADMIN on there with the password from the environment. Ends as soon as
// the form has been painted: 0 when it shows the ten discharge entries without any message
// box, else 1.
#include "dialogs/hospital/entlassungsanzeige/frm_dialog.h"
#include "framework/dialog/bench/programm_start.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // The command line goes to the start's thread too, as the program's own start passes it.
    const QString befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL -P:-N")
        + qEnvironmentVariable("TESSARO_BENCH_NACHRICHT");
    dialogbench::AnmeldungVorziehen(QStringLiteral("Entlassungsanzeige"), befehlszeile);
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(
        QStringLiteral("Entlassungsanzeige"), QStringLiteral("Entlassungsanzeige-Messung"), befehlszeile);
    auto* form = new entlassung::frmDialog();
    dialogbench::LadenBisGemalt(form);
    const bool geladen = form->Entlassungen.size() == 10 && form->Nebendiagnosen.value(9).size() == 3;
    if (!geladen)
        std::fprintf(stderr, "Die Entlassungsanzeige zeigt %d Einträge statt 10.\n", int(form->Entlassungen.size()));
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && geladen && !dialogbench::Gemeldet ? 0 : 1);
}
