// SPDX-License-Identifier: GPL-3.0-or-later
// register_dlls and register_ocx: register every component library or control of the program
// folder, then offer to start the workstation or the server programs.
#include "platform/os/process.h"
#include "platform/ui/fenster_rahmen.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/uebersetzung.h"
#include "tools/register_dlls/registrierung.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Dates, numbers and Qt's own texts in German, whatever the machine's locale.
    platform::ui::deutscheOberflaecheLaden();
    platform::ui::FensterImmerAufBildschirm();
    QStringList argumente = QCoreApplication::arguments();
    const QString programmName = QFileInfo(argumente.takeFirst()).fileName();

    // The window is its caption bar: the title, later the file in work.
    QLabel fenster;
    fenster.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    fenster.setFixedSize(420, 30);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        fenster.move(s->availableGeometry().center() - fenster.rect().center());

    tools::register_dlls::RegistrierUmgebung u;
    u.meldung = [&fenster](const QString& text, int knöpfe) {
        return platform::ui::MsgBox(text, knöpfe, fenster.windowTitle());
    };
    u.titelSetzen = [&fenster](const QString& titel) {
        fenster.setWindowTitle(titel);
        fenster.setText(titel);
    };
    u.starten = [](const QString& programm, const QStringList& args) {
        return platform::os::startProgram(programm, args, QFileInfo(programm).absolutePath()) > 0;
    };
    u.ereignisse = [] { QCoreApplication::processEvents(); };

    tools::register_dlls::Registrierung lauf(QCoreApplication::applicationDirPath(), programmName, argumente, u);
    fenster.show();
    return lauf.Ausführen();
}
