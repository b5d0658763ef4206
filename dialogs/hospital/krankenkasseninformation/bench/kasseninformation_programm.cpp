// SPDX-License-Identifier: GPL-3.0-or-later
// The insurer-information form on a running server stand-in, whose socket lies in
// $TESSARO_RUNTIME_DIR, opened for the message whose number $TESSARO_BENCH_NACHRICHT names; the
// local session logs ADMIN on there with the password from the environment. Ends as soon as the
// form has been painted: 0 when it shows the 20 review-procedure entries without any message
// box, else 1.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/krankenkasseninformation/frm_dialog.h"
#include "framework/dialog/bench/programm_start.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // The command line goes to the start's thread too, as the program's own start passes it.
    const QString befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL -P:-N")
        + qEnvironmentVariable("TESSARO_BENCH_NACHRICHT");
    dialogbench::AnmeldungVorziehen(QStringLiteral("Krankenkasseninformation"), befehlszeile);
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(
        QStringLiteral("Krankenkasseninformation"), QStringLiteral("Krankenkasseninformation-Messung"), befehlszeile);
    auto* form = new kasseninfo::frmDialog();
    dialogbench::LadenBisGemalt(form);
    const bool geladen = form->ui->grdPVV->Rows() == 21 && form->mvPVTListen.value(20).size() == 5;
    if (!geladen)
        std::fprintf(stderr, "Die Information zeigt %d Einträge statt 20.\n", form->ui->grdPVV->Rows() - 1);
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && geladen && !dialogbench::Gemeldet ? 0 : 1);
}
