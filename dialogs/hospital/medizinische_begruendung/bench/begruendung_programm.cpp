// SPDX-License-Identifier: GPL-3.0-or-later
// The medical-justification form on a running server stand-in, whose socket lies in
// $TESSARO_RUNTIME_DIR, opened for the message whose number $TESSARO_BENCH_NACHRICHT names; the
// local session logs ADMIN on there with the password from the environment. Ends as soon as the
// form has been painted: 0 when it shows the 60 text lines without any message box, else 1.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/medizinische_begruendung/frm_dialog.h"
#include "framework/dialog/bench/programm_start.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // The command line goes to the start's thread too, as the program's own start passes it.
    const QString befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL -P:-N")
        + qEnvironmentVariable("TESSARO_BENCH_NACHRICHT");
    begruendung::StartVorabLesen(begruendung::Art::MedizinischeBegründung());
    dialogbench::AnmeldungVorziehen(QStringLiteral("medizinische Begründung"), befehlszeile);
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(
        QStringLiteral("medizinische Begründung"), QStringLiteral("Begründung-Messung"), befehlszeile);
    auto* form = new begruendung::frmDialog(begruendung::Art::MedizinischeBegründung());
    dialogbench::LadenBisGemalt(form);
    const int zeilen = int(form->ui->rtfText->Text().count(QStringLiteral("\r\n")));
    if (zeilen != 60)
        std::fprintf(stderr, "Die Begründung zeigt %d Zeilen statt 60.\n", zeilen);
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && zeilen == 60 && !dialogbench::Gemeldet ? 0 : 1);
}
