// SPDX-License-Identifier: GPL-3.0-or-later
// The test dialog program on a running server stand-in, whose socket lies in
// $TESSARO_RUNTIME_DIR: the server classes are created on the stand-in, and the local session
// (the test dialog's own) logs ADMIN on there with the password from the environment. Ends as
// soon as the main form has been painted: 0 when it shows without any message, else 1.
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/dialog/tests/vertrag_form.h"
#include "platform/automation/class_registry.h"
#include "platform/ipc/remote_classes.h"
#include "platform/ipc/runtime_folder.h"
#include "platform/ui/form_registry.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// A start on a sound server shows no message; one that does has not measured the start.
bool gemeldet = false;

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const platform::ipc::Endpoint server = platform::ipc::Endpoint::local(platform::ipc::serverSocketPath());
    platform::ipc::registerRemotePrefix(QStringLiteral("kalVORITesServer."), server);
    const QString kennwort = qEnvironmentVariable(dialogbench::KennwortVariable);
    platform::automation::ClassRegistry::instance().registerClass(
        QStringLiteral("kalVORITesClient.LocalSession"), [kennwort]() -> platform::automation::ObjectRef {
            auto sitzung = platform::automation::createObject(QStringLiteral("kalVORITesServer.Session"));
            platform::automation::callMethod(sitzung,
                QStringLiteral("SessionAnmelden"),
                {Variant(QStringLiteral("ADMIN")), Variant(kennwort), Variant(QStringLiteral("Testdialog"))});
            return std::make_shared<dialogtest::LocalSession>(sitzung);
        });
    framework::dialog::MeldungsFunktionSetzen([](const QString& text, qint32, const QString&) -> qint32 {
        std::fprintf(stderr, "Meldung: %s\n", qPrintable(text));
        gemeldet = true;
        return framework::dialog::Antwort::OK;
    });
    D::ProgrammName = QStringLiteral("Vertragsdialog-Messung");
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL");
    dialogbench::Gemalt g;
    auto* form = new dialogtest::VertragForm();
    form->installEventFilter(&g);
    platform::ui::Load(form);
    dialogbench::bisGemalt(g);
    std::fflush(nullptr);
    std::_Exit(form->ui && form->isVisible() && !gemeldet ? 0 : 1);
}
