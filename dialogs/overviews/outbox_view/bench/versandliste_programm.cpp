// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch list's main form on a running server stand-in, whose socket lies in
// $TESSARO_RUNTIME_DIR; the local session logs ADMIN on there with the password from the
// environment. Ends as soon as the form has been painted: 0 when it shows its default procedure
// without any message box, else 1.
#include "dialogs/overviews/outbox_view/frm_versandliste.h"
#include "framework/dialog/bench/programm_start.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    dialogbench::AnmeldungVorziehen(QStringLiteral("outbox_view"));
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(QStringLiteral("outbox_view"),
        QStringLiteral("outbox_view-Messung"),
        QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL"));
    auto* form = new versandliste::frmDialog(versandliste::Programm::Versandliste);
    dialogbench::LadenBisGemalt(form);
    const bool gewählt = form->AktuellesVerfahren() != nullptr;
    if (!gewählt)
        std::fprintf(stderr, "Die Versandliste hat kein Verfahren gewählt.\n");
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && gewählt && !dialogbench::Gemeldet ? 0 : 1);
}
