// SPDX-License-Identifier: GPL-3.0-or-later
// The standing-order program "Daueraufträge".
#include "dialogs/administration/dauerauftraege/frm_dialog.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/start_parameter.h"
#include "platform/ipc/remote_classes.h"
#include "platform/ui/form_registry.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::ipc::registerStandardClasses();
    namespace D = framework::dialog::kalVORITesDialog;
    D::Befehlszeile = D::BefehlszeileZusammensetzen(app.arguments().mid(1));
    D::ProgrammName = QFileInfo(app.applicationFilePath()).completeBaseName();
    QPointer<frmDialog> form = new frmDialog();
    platform::ui::Load(form);
    if (!form || !form->isVisible())
        return 1;
    return app.exec();
}
