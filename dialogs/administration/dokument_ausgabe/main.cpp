// SPDX-License-Identifier: GPL-3.0-or-later
// The document output program: started by the workstation with the job's number and type.
#include "dialogs/administration/dokument_ausgabe/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    programmstart::Optionen optionen;
    optionen.programmName = QStringLiteral("DokumentAusgabe");
    // The job runs in the start: a job done without a window to keep ends the program there.
    optionen.nachDemLaden = [](platform::ui::Form* f) -> std::optional<int> {
        auto* form = static_cast<dokumentausgabe::frmDialog*>(f);
        QObject::connect(
            form, &dokumentausgabe::frmDialog::ende, qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        form->show();
        if (!form->Starten())
            return 1;
        if (form->beendet())
            return 0;
        return std::nullopt;
    };
    return programmstart::DialogProgrammAusführen(
        argc, argv, [] { return new dokumentausgabe::frmDialog(); }, optionen);
}
