// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/bildschirmfoto.h"

#include "platform/ui/form.h"
#include "platform/ui/form_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace platform::ui
{

namespace
{
bool vorgemerkt = false;
} // namespace

void BildschirmfotoAbschalten()
{
    vorgemerkt = true;
}

void BildschirmfotoVormerken(Form*)
{
    const QString ordner = qEnvironmentVariable("TESSARO_DIALOG_BILDER");
    if (vorgemerkt || ordner.isEmpty() || !QFileInfo(ordner).isDir())
        return;
    vorgemerkt = true;
    // Time for the start's timers and the first fill of the form; the picture is of the largest
    // form then shown (the main form, not the logo of the start).
    QTimer::singleShot(1500, [ordner] {
        Form* haupt = nullptr;
        for (Form* f : Forms())
            if (f->isVisible() && (!haupt || f->width() * f->height() > haupt->width() * haupt->height()))
                haupt = f;
        const QString programm = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        const QString datei = QDir(ordner).filePath(programm + QStringLiteral(".png"));
        const bool ok = haupt && haupt->grab().save(datei);
        std::printf("%s: %s\n",
            ok ? "Bildschirmfoto gespeichert" : "Bildschirmfoto fehlgeschlagen",
            datei.toLocal8Bit().constData());
        std::fflush(stdout);
        // No unload: a form may ask about unsaved input, and no one is there to answer. A
        // program whose own end still waits on something is ended a few seconds later.
        const int code = ok ? 0 : 1;
        QCoreApplication::exit(code);
        std::thread([code] {
            std::this_thread::sleep_for(std::chrono::seconds(5));
            std::_Exit(code);
        }).detach();
    });
}

} // namespace platform::ui
