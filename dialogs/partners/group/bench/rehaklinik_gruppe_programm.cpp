// SPDX-License-Identifier: GPL-3.0-or-later
// RehaklinikGruppe's main form on a running server stand-in, whose socket lies in
// $TESSARO_RUNTIME_DIR, started for the clinic group "510399991"; the local session logs ADMIN on
// there with the password from the environment. Ends as soon as the form has been painted: 0
// when it shows the group without any message box, else 1.
#include "ui_frm_gruppe.h"

#include "dialogs/partners/group/frm_gruppe.h"
#include "dialogs/partners/group/start_vorab.h"
#include "framework/dialog/bench/programm_start.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    kalVORITesGruppe::startlisten::StartVorabLesen();
    // The command line goes to the start made ahead as well, as the program's start gives it.
    const QString befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL -P:N510399991");
    dialogbench::AnmeldungVorziehen(QStringLiteral("RehaklinikGruppe"), befehlszeile);
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(
        QStringLiteral("RehaklinikGruppe"), QStringLiteral("RehaklinikGruppe-Messung"), befehlszeile);
    auto* form = new frmGruppe();
    dialogbench::LadenBisGemalt(form);
    const bool geladen = form->ui->txtName->Text() == QStringLiteral("Reha-Verbund Mitte");
    if (!geladen)
        std::fprintf(stderr, "Die Rehaklinikgruppe 510399991 wurde nicht geladen.\n");
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && geladen && !dialogbench::Gemeldet ? 0 : 1);
}
