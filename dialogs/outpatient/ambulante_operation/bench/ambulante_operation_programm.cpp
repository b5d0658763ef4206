// SPDX-License-Identifier: GPL-3.0-or-later
// The outpatient-surgery form on a running server stand-in, whose socket lies in $TESSARO_RUNTIME_DIR,
// opened for the message whose number $TESSARO_BENCH_NACHRICHT names; the local session logs
// ADMIN on there with the password from the environment. Ends as soon as the form has been
// painted: 0 when it shows the message without any message box, else 1.
#include "ui_frm_dialog.h"

#include "dialogs/outpatient/ambulante_operation/frm_dialog.h"
#include "framework/dialog/bench/programm_start.h"
#include "framework/message/dialog_nachricht.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // The command line goes to the start's thread too, as the program's own start passes it.
    const QString befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL -P:-N")
        + qEnvironmentVariable("TESSARO_BENCH_NACHRICHT");
    dialogbench::AnmeldungVorziehen(QStringLiteral("ambulante Operation"), befehlszeile);
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(
        QStringLiteral("ambulante Operation"), QStringLiteral("ambulante Operation-Messung"), befehlszeile);
    auto* form = new ambo::frmDialog();
    dialogbench::LadenBisGemalt(form);
    // The invoice: 60 fee rows in its grid.
    const bool geladen = form->ui->grdEntgelt->Rows() == 61;
    if (!geladen)
        std::fprintf(stderr,
            "Die Rechnung %d zeigt %d Entgeltzeilen statt 60.\n",
            framework::message::KALVORITesDialogNachricht::Kopf.Nummer,
            form->ui->grdEntgelt->Rows() - 1);
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && geladen && !dialogbench::Gemeldet ? 0 : 1);
}
