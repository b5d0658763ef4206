// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/programm/programm_start.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/messagelist/drucken.h"
#include "platform/ipc/remote_classes.h"
#include "platform/ui/form.h"
#include "platform/ui/form_registry.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>

namespace administration
{

// Runs a dialog program from its command line to its exit code. The application object comes
// first, since arguments and path are read from it; the shared state and printing are set up
// before hauptForm creates the form. Returns 1 if the form is not visible after loading.
int DialogProgrammAusführen(int argc, char** argv, const std::function<platform::ui::Form*()>& hauptForm)
{
    QApplication app(argc, argv);
    platform::ipc::registerStandardClasses();
    namespace D = framework::dialog::kalVORITesDialog;
    // Drops the program's own name: "prog A B" leaves "A B".
    D::Befehlszeile = QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
    D::ProgrammName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    framework::messagelist::kalVORITesDrucken::DruckenEinrichten();
    platform::ui::Form* form = hauptForm();
    platform::ui::Load(form);
    // A failed start has closed the form already.
    if (!form->isVisible())
        return 1;
    app.setQuitOnLastWindowClosed(true);
    return app.exec();
}

} // namespace administration
