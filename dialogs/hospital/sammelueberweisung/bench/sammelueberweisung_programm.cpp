// SPDX-License-Identifier: GPL-3.0-or-later
// The collective transfer form on a running server stand-in, whose socket lies in
// $TESSARO_RUNTIME_DIR, opened for the message whose number $TESSARO_BENCH_NACHRICHT names; the
// local session logs ADMIN on there with the password from the environment. Ends as soon as
// the form has been painted: 0 when it shows the transfer's invoice rows without any message
// box, else 1.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/sammelueberweisung/frm_dialog.h"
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
    dialogbench::AnmeldungVorziehen(QStringLiteral("Sammelüberweisung"), befehlszeile);
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(
        QStringLiteral("Sammelüberweisung"), QStringLiteral("Sammelüberweisung-Messung"), befehlszeile);
    auto* form = new samu::frmDialog();
    dialogbench::LadenBisGemalt(form);
    const int zeilen = qEnvironmentVariableIntValue("TESSARO_BENCH_RECHNUNGEN");
    const bool geladen = form->ui->grdRED->Rows() == zeilen + 1;
    if (!geladen)
        std::fprintf(stderr,
            "Die Sammelüberweisung %d zeigt %d Rechnungen statt %d.\n",
            framework::message::KALVORITesDialogNachricht::Kopf.Nummer,
            form->ui->grdRED->Rows() - 1,
            zeilen);
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && geladen && !dialogbench::Gemeldet ? 0 : 1);
}
