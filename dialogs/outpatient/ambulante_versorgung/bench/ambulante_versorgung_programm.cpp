// SPDX-License-Identifier: GPL-3.0-or-later
// The specialist-outpatient form on a running server stand-in, whose socket lies in
// $TESSARO_RUNTIME_DIR, opened for the message whose number $TESSARO_BENCH_NACHRICHT names; the
// local session logs ADMIN on there with the password from the environment. Ends as soon as the
// form has been painted: 0 when it shows the invoice without any message box, else 1.
#include "ui_frm_dialog.h"

#include "dialogs/outpatient/ambulante_versorgung/frm_dialog.h"
#include "framework/dialog/bench/programm_start.h"
#include "framework/message/dialog_nachricht.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    dialogbench::AnmeldungVorziehen(QStringLiteral("ambulante Versorgung"));
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(QStringLiteral("ambulante Versorgung"),
        QStringLiteral("ambulante Versorgung-Messung"),
        QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL -P:-N")
            + qEnvironmentVariable("TESSARO_BENCH_NACHRICHT"));
    auto* form = new asv::frmDialog();
    dialogbench::LadenBisGemalt(form);
    // The invoice: 50 services in its list.
    const bool geladen = form->ui->grdLEA->Rows() == 51;
    if (!geladen)
        std::fprintf(stderr,
            "Die Rechnung %d zeigt %d Leistungen statt 50.\n",
            framework::message::KALVORITesDialogNachricht::Kopf.Nummer,
            form->ui->grdLEA->Rows() - 1);
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && geladen && !dialogbench::Gemeldet ? 0 : 1);
}
