// SPDX-License-Identifier: GPL-3.0-or-later
// follow_up_rehab's main form on a running server stand-in, whose socket lies in
// $TESSARO_RUNTIME_DIR, opened for the application whose number $TESSARO_BENCH_NACHRICHT names;
// the local session logs ADMIN on there with the password from the environment. Ends as soon as
// the form has been painted: 0 when it shows the application with its 60 segments, else 1.
#include "dialogs/rehabilitation/follow_up_rehab/frm_dialog.h"
#include "framework/dialog/bench/programm_start.h"
#include "framework/message/dialog_nachricht.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    namespace N = framework::message::KALVORITesDialogNachricht;
    // The command line goes to the start's thread too, as the program's own start passes it.
    const QString befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL -P:-N")
        + qEnvironmentVariable("TESSARO_BENCH_NACHRICHT");
    dialogbench::AnmeldungVorziehen(QStringLiteral("follow_up_rehab"), befehlszeile);
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(
        QStringLiteral("follow_up_rehab"), QStringLiteral("follow_up_rehab-Messung"), befehlszeile);
    auto* form = new anschlussreha::frmDialog();
    dialogbench::LadenBisGemalt(form);
    const int segmente = N::Kopf.Segmente.isArray() ? N::Kopf.Segmente.asArray().upperBound() : -1;
    const bool gezeigt = form->Art == QLatin1String("ARH");
    if (segmente != 60 || !gezeigt)
        std::fprintf(stderr, "Der Antrag %d wurde nicht mit 60 Segmenten geladen (%d).\n", N::Kopf.Nummer, segmente);
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && segmente == 60 && gezeigt ? 0 : 1);
}
