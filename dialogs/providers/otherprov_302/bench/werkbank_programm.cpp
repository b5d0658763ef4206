// SPDX-License-Identifier: GPL-3.0-or-later
// otherprov_302's main form on a running server stand-in, whose socket lies in
// $TESSARO_RUNTIME_DIR, started for the provider whose IK $TESSARO_BENCH_NACHRICHT holds under
// §302, as other programs start it; the local session
// logs ADMIN on there with the password from the environment. Ends as soon as the form has been
// painted: 0 when the search found the provider's messages without any message box, else 1.
#include "dialogs/providers/otherprov_302/frm_dialog.h"
#include "framework/dialog/bench/programm_start.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // The start's thread knows the command line, as the program's own start hands it over.
    const QString befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL -P:-N")
        + qEnvironmentVariable("TESSARO_BENCH_NACHRICHT") + QStringLiteral(" -T:302");
    dialogbench::AnmeldungVorziehen(QStringLiteral("otherprov_302"), befehlszeile);
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(
        QStringLiteral("otherprov_302"), QStringLiteral("otherprov_302-Messung"), befehlszeile);
    auto* form = new otherprov302::frmDialog();
    dialogbench::LadenBisGemalt(form);
    const bool gefunden = !form->Treffer().empty() || form->Zeilenzahl() > 0;
    if (!gefunden)
        std::fprintf(stderr, "Die Werkbank hat keine Nachrichten gefunden: %s\n", qPrintable(form->LetzteBedingung()));
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && gefunden && !dialogbench::Gemeldet ? 0 : 1);
}
