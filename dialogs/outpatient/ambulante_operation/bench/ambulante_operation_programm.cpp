// SPDX-License-Identifier: GPL-3.0-or-later
// The outpatient-surgery form on a running server stand-in, whose socket lies in $TESSARO_RUNTIME_DIR,
// opened for the message whose number $TESSARO_BENCH_NACHRICHT names; the local session logs
// ADMIN on there with the password from the environment. Ends as soon as the form has been
// painted: 0 when it shows the message without any message box, else 1.
#include "ui_frm_dialog.h"

#include "dialogs/outpatient/ambulante_operation/frm_dialog.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/message/dialog_nachricht.h"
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
                {Variant(QStringLiteral("ADMIN")), Variant(kennwort), Variant(QStringLiteral("ambulante Operation"))});
            return std::make_shared<dialogtest::LocalSession>(sitzung);
        });
    framework::dialog::MeldungsFunktionSetzen([](const QString& text, qint32, const QString&) -> qint32 {
        std::fprintf(stderr, "Meldung: %s\n", qPrintable(text));
        gemeldet = true;
        return framework::dialog::Antwort::OK;
    });
    D::ProgrammName = QStringLiteral("ambulante Operation-Messung");
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL -P:-N")
        + qEnvironmentVariable("TESSARO_BENCH_NACHRICHT");
    dialogbench::Gemalt g;
    auto* form = new ambo::frmDialog();
    form->installEventFilter(&g);
    platform::ui::Load(form);
    dialogbench::bisGemalt(g);
    // The invoice: 60 fee rows in its grid.
    const bool geladen = form->ui->grdEntgelt->Rows() == 61;
    if (!geladen)
        std::fprintf(stderr,
            "Die Rechnung %d zeigt %d Entgeltzeilen statt 60.\n",
            framework::message::KALVORITesDialogNachricht::Kopf.Nummer,
            form->ui->grdEntgelt->Rows() - 1);
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && geladen && !gemeldet ? 0 : 1);
}
