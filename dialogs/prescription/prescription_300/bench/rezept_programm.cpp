// SPDX-License-Identifier: GPL-3.0-or-later
// prescription_300's main form on a running server stand-in, whose socket lies in
// $TESSARO_RUNTIME_DIR, opened for the message whose number $TESSARO_BENCH_NACHRICHT names;
// the local session logs ADMIN on there with the password from the environment. Ends as soon
// as the main form has been painted with the message: 0 when it shows the message's single
// invoices without any message box, else 1.
#include "dialogs/prescription/prescription_300/frm_dialog.h"
#include "framework/dialog/bench/programm_start.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/ui/grid.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // The command line goes to the start's thread too, as the program's own start passes it.
    const QString befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL -P:-N")
        + qEnvironmentVariable("TESSARO_BENCH_NACHRICHT");
    dialogbench::AnmeldungVorziehen(QStringLiteral("prescription_300"), befehlszeile);
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(
        QStringLiteral("prescription_300"), QStringLiteral("prescription_300-Messung"), befehlszeile);
    auto* form = new rezept300::frmDialog();
    dialogbench::LadenBisGemalt(form);
    auto* einzel = form->findChild<platform::ui::Grid*>(QStringLiteral("grdSER"));
    const bool geladen = einzel && einzel->Rows() > 2;
    if (!geladen)
        std::fprintf(stderr,
            "Die Nachricht %d wurde nicht mit ihren Einzelrechnungen gezeigt.\n",
            framework::message::KALVORITesDialogNachricht::Kopf.Nummer);
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && geladen && !dialogbench::Gemeldet ? 0 : 1);
}
