// SPDX-License-Identifier: GPL-3.0-or-later
// Quarzel01's main form on a running server stand-in, whose socket lies in $TESSARO_RUNTIME_DIR,
// opened for the cost approval whose number $TESSARO_BENCH_NACHRICHT names; the local session
// logs ADMIN on there with the password from the environment. Ends as soon as the form has been
// painted: 0 when it shows the approval with its three attachments, else 1.
#include "dialogs/rehabilitation/cost_approval/frm_dialog.h"
#include "framework/dialog/bench/programm_start.h"
#include "framework/message/dialog_nachricht.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    namespace N = framework::message::KALVORITesDialogNachricht;
    const QString befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL -P:-N")
        + qEnvironmentVariable("TESSARO_BENCH_NACHRICHT");
    dialogbench::AnmeldungVorziehen(QStringLiteral("Quarzel01"), befehlszeile);
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(QStringLiteral("Quarzel01"), QStringLiteral("Quarzel01-Messung"), befehlszeile);
    auto* form = new quarzel01::frmDialog();
    // TESSARO_BENCH_ANHANG_INHALTE=1: the contents are read with the message, as before they were
    // read when shown, for the comparison of both in one run.
    if (qEnvironmentVariable("TESSARO_BENCH_ANHANG_INHALTE") == QLatin1String("1"))
        N::AnhangInhalteBeiBedarfLesen(false);
    dialogbench::LadenBisGemalt(form);
    const platform::automation::Variant anhänge = form->Anhänge();
    const int anzahl = anhänge.isArray() ? anhänge.asArray().upperBound() : -1;
    if (anzahl != 3)
        std::fprintf(
            stderr, "Die Bewilligung %d wurde nicht mit drei Anhängen geladen (%d).\n", N::Kopf.Nummer, anzahl);
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && anzahl == 3 ? 0 : 1);
}
