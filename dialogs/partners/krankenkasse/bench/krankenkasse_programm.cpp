// SPDX-License-Identifier: GPL-3.0-or-later
// Krankenkasse's main form on a running server stand-in, whose socket lies in $TESSARO_RUNTIME_DIR,
// started for the insurer "101000015"; the local session logs ADMIN on there with the password
// from the environment. Ends as soon as the form has been painted: 0 when it shows the insurer
// without any message box, else 1.
#include "ui_frm_dialog.h"

#include "dialogs/partners/krankenkasse/frm_dialog.h"
#include "framework/dialog/bench/programm_start.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    dialogbench::AnmeldungVorziehen(QStringLiteral("Krankenkasse"));
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(QStringLiteral("Krankenkasse"),
        QStringLiteral("Krankenkasse-Messung"),
        QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL -P:-N101000015"));
    auto* form = new frmDialog();
    dialogbench::LadenBisGemalt(form);
    const bool geladen = form->ui->txtName->Text() == QStringLiteral("Musterkasse Nord");
    if (!geladen)
        std::fprintf(stderr, "Die Krankenkasse 101000015 wurde nicht geladen.\n");
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && geladen && !dialogbench::Gemeldet ? 0 : 1);
}
