// SPDX-License-Identifier: GPL-3.0-or-later
// otherprov_billing's main form on a running server stand-in, whose socket lies in
// $TESSARO_RUNTIME_DIR, opened for the message whose number $TESSARO_BENCH_NACHRICHT names; the
// local session logs ADMIN on there with the password from the environment. Ends as soon as the
// form has been painted: 0 when it shows the message's 50 cases without any message box, else 1.
#include "ui_frm_dialog.h"

#include "dialogs/providers/otherprov_billing/frm_dialog.h"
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
    dialogbench::AnmeldungVorziehen(QStringLiteral("otherprov_billing"), befehlszeile);
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(
        QStringLiteral("otherprov_billing"), QStringLiteral("otherprov_billing-Messung"), befehlszeile);
    auto* form = new otherprovbilling::frmDialog();
    dialogbench::LadenBisGemalt(form);
    const bool geladen = form->ui->grdAbrechnungsfälle->Rows() == 51;
    if (!geladen)
        std::fprintf(stderr,
            "Die Nachricht %d wurde nicht mit ihren Abrechnungsfällen gezeigt.\n",
            framework::message::KALVORITesDialogNachricht::Kopf.Nummer);
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && geladen && !dialogbench::Gemeldet ? 0 : 1);
}
