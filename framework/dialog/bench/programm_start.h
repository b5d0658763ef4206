// SPDX-License-Identifier: GPL-3.0-or-later
// For the dialog programs whose start a benchmark times: the start on a running server
// stand-in, whose socket lies in $TESSARO_RUNTIME_DIR, and the wait for the first paint.
#pragma once

#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/class_registry.h"
#include "platform/ipc/remote_classes.h"
#include "platform/ipc/runtime_folder.h"
#include "platform/ui/form_registry.h"

#include <QString>

#include <cstdio>
#include <memory>

namespace dialogbench
{

/// A message box was shown: a start on a sound server shows none, one that does has not
/// measured the start.
inline bool Gemeldet = false;

/// The server classes are created on the stand-in and the local session logs ADMIN on there
/// for `anwendung` with the password from the environment; message boxes go to stderr and set
/// `Gemeldet`. Sets the program name and the command line the dialog starts with.
inline void ProgrammStarten(const QString& anwendung, const QString& programmName, const QString& befehlszeile)
{
    using platform::automation::Variant;
    const platform::ipc::Endpoint server = platform::ipc::Endpoint::local(platform::ipc::serverSocketPath());
    platform::ipc::registerRemotePrefix(QStringLiteral("kalVORITesServer."), server);
    const QString kennwort = qEnvironmentVariable(KennwortVariable);
    platform::automation::ClassRegistry::instance().registerClass(
        QStringLiteral("kalVORITesClient.LocalSession"), [kennwort, anwendung]() -> platform::automation::ObjectRef {
            auto sitzung = platform::automation::createObject(QStringLiteral("kalVORITesServer.Session"));
            platform::automation::callMethod(sitzung,
                QStringLiteral("SessionAnmelden"),
                {Variant(QStringLiteral("ADMIN")), Variant(kennwort), Variant(anwendung)});
            return std::make_shared<dialogtest::LocalSession>(sitzung);
        });
    framework::dialog::MeldungsFunktionSetzen([](const QString& text, qint32, const QString&) -> qint32 {
        std::fprintf(stderr, "Meldung: %s\n", qPrintable(text));
        Gemeldet = true;
        return framework::dialog::Antwort::OK;
    });
    framework::dialog::kalVORITesDialog::ProgrammName = programmName;
    framework::dialog::kalVORITesDialog::Befehlszeile = befehlszeile;
}

/// Loads the form and runs the event loop until it has been painted.
template <class F> void LadenBisGemalt(F* form)
{
    Gemalt g;
    form->installEventFilter(&g);
    platform::ui::Load(form);
    bisGemalt(g);
    form->removeEventFilter(&g);
}

} // namespace dialogbench
