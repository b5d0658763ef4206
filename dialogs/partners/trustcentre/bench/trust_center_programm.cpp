// SPDX-License-Identifier: GPL-3.0-or-later
// Trust Center's main form on a running server stand-in, whose socket lies in $TESSARO_RUNTIME_DIR,
// started for the trust centre "000000012"; the local session logs ADMIN on there with the
// password from the environment. Ends as soon as the form has been painted: 0 when it shows the
// trust centre without any message box, else 1.
#include "ui_frm_dialog.h"

#include "dialogs/partners/trustcentre/frm_dialog.h"
#include "framework/dialog/bench/programm_start.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    dialogbench::AnmeldungVorziehen(QStringLiteral("Trust Center"));
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(QStringLiteral("Trust Center"),
        QStringLiteral("Trust Center-Messung"),
        QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL -P:N000000012"));
    auto* form = new frmDialog();
    dialogbench::LadenBisGemalt(form);
    const bool geladen = form->ui->txtName->Text().startsWith(QStringLiteral("ITSG"));
    if (!geladen)
        std::fprintf(stderr, "Das Trustcenter 000000012 wurde nicht geladen.\n");
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && geladen && !dialogbench::Gemeldet ? 0 : 1);
}
