// SPDX-License-Identifier: GPL-3.0-or-later
// The document output program: started by the workstation with the job's number and type.
#include "dialogs/administration/dokument_ausgabe/frm_dialog.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/start_parameter.h"
#include "platform/ipc/remote_classes.h"
#include "platform/ui/form_registry.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The session comes from the workstation that started the program.
    platform::ipc::registerStandardClasses();
    namespace D = framework::dialog::kalVORITesDialog;
    D::ProgrammName = QStringLiteral("DokumentAusgabe");
    D::Befehlszeile = D::BefehlszeileZusammensetzen(app.arguments().mid(1));
    auto* form = new dokumentausgabe::frmDialog();
    QObject::connect(
        form, &dokumentausgabe::frmDialog::ende, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    platform::ui::Load(form);
    form->show();
    if (!form->Starten())
        return 1;
    if (form->beendet())
        return 0;
    return app.exec();
}
