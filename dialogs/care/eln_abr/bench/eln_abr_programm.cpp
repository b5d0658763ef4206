// SPDX-License-Identifier: GPL-3.0-or-later
// ELN_ABR's main form on a running server stand-in, whose socket lies in $TESSARO_RUNTIME_DIR,
// opened for the message whose number $TESSARO_BENCH_NACHRICHT names; the local session logs
// ADMIN on there with the password from the environment. Ends as soon as the form has been
// painted: 0 when it shows the message without any message box, else 1.
#include "dialogs/care/eln_abr/frm_dialog.h"
#include "framework/dialog/bench/programm_start.h"
#include "framework/message/dialog_nachricht.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const QString befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL -P:-N")
        + qEnvironmentVariable("TESSARO_BENCH_NACHRICHT");
    dialogbench::AnmeldungVorziehen(QStringLiteral("ELN_ABR"), befehlszeile);
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(QStringLiteral("ELN_ABR"), QStringLiteral("ELN_ABR-Messung"), befehlszeile);
    auto* form = new eln::frmDialog();
    dialogbench::LadenBisGemalt(form);
    const bool geladen = framework::message::KALVORITesDialogNachricht::Kopf.Segmente.isArray()
        && framework::message::KALVORITesDialogNachricht::Kopf.Segmente.asArray().upperBound() == 60;
    if (!geladen)
        std::fprintf(stderr,
            "Die Nachricht %d wurde nicht mit 60 Segmenten geladen (%d).\n",
            framework::message::KALVORITesDialogNachricht::Kopf.Nummer,
            framework::message::KALVORITesDialogNachricht::Kopf.Segmente.isArray()
                ? framework::message::KALVORITesDialogNachricht::Kopf.Segmente.asArray().upperBound()
                : -1);
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && geladen && !dialogbench::Gemeldet ? 0 : 1);
}
