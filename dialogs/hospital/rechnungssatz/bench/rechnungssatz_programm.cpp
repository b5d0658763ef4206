// SPDX-License-Identifier: GPL-3.0-or-later
// The invoice form on a running server stand-in, whose socket lies in $TESSARO_RUNTIME_DIR,
// opened for the message whose number $TESSARO_BENCH_NACHRICHT names; the local session logs
// ADMIN on there with the password from the environment. Ends as soon as the form has been
// painted: 0 when it shows the invoice's fee lines without any message box, else 1.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/rechnungssatz/frm_dialog.h"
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
    dialogbench::AnmeldungVorziehen(QStringLiteral("Rechnungssatz"), befehlszeile);
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(
        QStringLiteral("Rechnungssatz"), QStringLiteral("Rechnungssatz-Messung"), befehlszeile);
    auto* form = new rechnung::frmDialog();
    dialogbench::LadenBisGemalt(form);
    const int zeilen = qEnvironmentVariableIntValue("TESSARO_BENCH_ENTGELTE");
    const bool geladen = form->ui->grdEntgelt->Rows() == zeilen + 1;
    if (!geladen)
        std::fprintf(stderr,
            "Die Rechnung %d zeigt %d Entgeltzeilen statt %d.\n",
            framework::message::KALVORITesDialogNachricht::Kopf.Nummer,
            form->ui->grdEntgelt->Rows() - 1,
            zeilen);
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && geladen && !dialogbench::Gemeldet ? 0 : 1);
}
