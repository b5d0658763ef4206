// SPDX-License-Identifier: GPL-3.0-or-later
// BEW_KV1's main form on a running server stand-in, whose socket lies in $TESSARO_RUNTIME_DIR,
// opened for the approval whose number $TESSARO_BENCH_NACHRICHT names; the local session logs
// ADMIN on there with the password from the environment. Ends as soon as the form has been
// painted: 0 when it shows the approval with its 40 segments, else 1.
#include "dialogs/rehabilitation/bew_kv1/frm_dialog.h"
#include "framework/dialog/bench/programm_start.h"
#include "framework/message/dialog_nachricht.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    namespace N = framework::message::KALVORITesDialogNachricht;
    // The command line goes to the start's thread too, as the program's own start hands it on.
    const QString befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL -P:-N")
        + qEnvironmentVariable("TESSARO_BENCH_NACHRICHT");
    dialogbench::AnmeldungVorziehen(QStringLiteral("BEW_KV1"), befehlszeile);
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(QStringLiteral("BEW_KV1"), QStringLiteral("BEW_KV1-Messung"), befehlszeile);
    auto* form = new bew::frmDialog();
    dialogbench::LadenBisGemalt(form);
    const int segmente = N::Kopf.Segmente.isArray() ? N::Kopf.Segmente.asArray().upperBound() : -1;
    if (segmente != 40)
        std::fprintf(
            stderr, "Die Bewilligung %d wurde nicht mit 40 Segmenten geladen (%d).\n", N::Kopf.Nummer, segmente);
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && segmente == 40 ? 0 : 1);
}
