// SPDX-License-Identifier: GPL-3.0-or-later
// otherprov_payment's main form on a running server stand-in, whose socket lies in
// $TESSARO_RUNTIME_DIR, opened for the payment whose number $TESSARO_BENCH_NACHRICHT names; the
// local session logs ADMIN on there with the password from the environment. Ends as soon as the
// form has been painted: 0 when it shows the payment without any message box, else 1.
#include "dialogs/providers/otherprov_payment/frm_dialog.h"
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
    dialogbench::AnmeldungVorziehen(QStringLiteral("otherprov_payment"), befehlszeile);
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(
        QStringLiteral("otherprov_payment"), QStringLiteral("otherprov_payment-Messung"), befehlszeile);
    auto* form = new otherprovpayment::frmDialog();
    dialogbench::LadenBisGemalt(form);
    const auto& kopf = framework::message::KALVORITesDialogNachricht::Kopf;
    // The demo payment holds processing record, invoice, amount, two errors and a note.
    const bool geladen = kopf.Segmente.isArray() && kopf.Segmente.asArray().upperBound() == 6;
    if (!geladen)
        std::fprintf(stderr, "Der Zahlungssatz %d wurde nicht vollständig geladen.\n", kopf.Nummer);
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && geladen && !dialogbench::Gemeldet ? 0 : 1);
}
