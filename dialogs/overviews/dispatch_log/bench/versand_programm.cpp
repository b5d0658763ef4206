// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log's main form on a running server stand-in, whose socket lies in
// $TESSARO_RUNTIME_DIR; the local session logs ADMIN on there with the password from the
// environment. Ends as soon as the form has been painted: 0 when it shows its default procedure
// without any message box, else 1.
#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "framework/dialog/bench/programm_start.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    dialogbench::AnmeldungVorziehen(QStringLiteral("dispatch_log"));
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(QStringLiteral("dispatch_log"),
        QStringLiteral("dispatch_log-Messung"),
        QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL"));
    auto* form = new versand::frmDialog();
    dialogbench::LadenBisGemalt(form);
    const bool gewählt = form->AktuellesVerfahren() != nullptr;
    if (!gewählt)
        std::fprintf(stderr, "Das Versendeprotokoll hat kein Verfahren gewählt.\n");
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && gewählt && !dialogbench::Gemeldet ? 0 : 1);
}
