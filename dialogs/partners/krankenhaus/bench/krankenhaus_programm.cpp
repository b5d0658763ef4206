// SPDX-License-Identifier: GPL-3.0-or-later
// Krankenhaus's main form on a running server stand-in, whose socket lies in $TESSARO_RUNTIME_DIR,
// started for the hospital "260100013"; the local session logs ADMIN on there with the password
// from the environment. Ends as soon as the form has been painted: 0 when it shows the hospital
// without any message box, else 1.
#include "ui_frm_dialog.h"

#include "dialogs/partners/krankenhaus/frm_dialog.h"
#include "framework/dialog/bench/programm_start.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    dialogbench::AnmeldungVorziehen(QStringLiteral("Krankenhaus"));
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(QStringLiteral("Krankenhaus"),
        QStringLiteral("Krankenhaus-Messung"),
        QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL -P:-N260100013"));
    auto* form = new frmDialog();
    dialogbench::LadenBisGemalt(form);
    const bool geladen = form->ui->txtKennung->Text() == QStringLiteral("260100013");
    if (!geladen)
        std::fprintf(stderr, "Das Krankenhaus 260100013 wurde nicht geladen.\n");
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && geladen && !dialogbench::Gemeldet ? 0 : 1);
}
