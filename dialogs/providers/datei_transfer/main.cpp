// SPDX-License-Identifier: GPL-3.0-or-later
// The file-transfer program "DateiTransfer".
#include "dialogs/providers/datei_transfer/frm_dialog.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/start_parameter.h"
#include "platform/ipc/remote_classes.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_viewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::ipc::registerStandardClasses();
    // Protocols and text forms are shown in the program's own viewer, never as shared files.
    platform::ui::installTextViewer();
    namespace D = framework::dialog::kalVORITesDialog;
    D::Befehlszeile = D::BefehlszeileZusammensetzen(app.arguments().mid(1));
    D::ProgrammName = QFileInfo(app.applicationFilePath()).completeBaseName();
    QPointer<frmDialog> form = new frmDialog();
    platform::ui::Load(form);
    if (!form || !form->isVisible())
        return 1;
    return app.exec();
}
