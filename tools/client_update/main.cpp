// SPDX-License-Identifier: GPL-3.0-or-later
// kalVORI Tessaro Client Update (and its helper build): puts the workstation's fetched program
// files in place and starts the workstation again.
#include "framework/base/clnt_konfig.h"
#include "framework/base/konfig_var.h"
#include "platform/automation/variant.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/ui/fenster_rahmen.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/uebersetzung.h"
#include "tools/client_update/frm_update_info.h"
#include "tools/client_update/update_lauf.h"
#include "workstation/core/arbeitsplatz_konfig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

using namespace tools::client_update;
using platform::automation::Variant;

namespace
{

// Waits in steps of about 100 ms and handles events in between, so the window keeps repainting.
// The time is checked only between steps, so the wait can run over by a step or more.
void warten(double sekunden)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < qint64(sekunden * 1000)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        QThread::msleep(100);
    }
}

// Ends the running processes of one program file and returns how many could be ended. This process
// is left out, so a run that names its own program does not end itself.
int eigeneProzesseBeenden(const QString& programmDatei)
{
    int anzahl = 0;
    for (const platform::os::ProcessInfo& p : platform::os::processesOfProgram(programmDatei))
        if (p.pid != platform::os::currentProcessId() && platform::os::endProcess(p.pid))
            ++anzahl;
    return anzahl;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Dates, numbers and Qt's own texts in German, whatever the machine's locale.
    platform::ui::deutscheOberflaecheLaden();
    platform::ui::FensterImmerAufBildschirm();
    // The run can hide the window and still show message boxes. Closing the last visible one must
    // not end the event loop; the timer handler does that.
    QApplication::setQuitOnLastWindowClosed(false);
    QStringList argumente = QCoreApplication::arguments();
    // takeFirst also removes the program's name from `argumente`, so the run gets only the real
    // arguments and the name separately.
    const QString programmName = QFileInfo(argumente.takeFirst()).fileName();

    framework::base::ClntKonfig konfig;
    const UpdateEinstellungen einstellungen = UpdateLauf::einstellungenLesen(konfig);
    frmUpdateInfo fenster;

    UpdateUmgebung u;
    u.meldung = [](const QString& text, int knöpfe) {
        return platform::ui::MsgBox(text, knöpfe, QStringLiteral("TS Dialogarbeitsplatz updaten"));
    };
    // Hauptlauf blocks the event loop while it works, so the label would not be repainted without
    // handling events here.
    u.hinweis = [&fenster](const QString& text) {
        fenster.HinweisSchreiben(text);
        QCoreApplication::processEvents();
    };
    u.zeitText = [&fenster](const QString& text) { fenster.ZeitSetzen(text); };
    u.starten = [](const QString& programm, const QStringList& args, QString* fehler) {
        return platform::os::startProgram(programm, args, {}, fehler) > 0;
    };
    u.warten = warten;
    u.prozesseBeenden = eigeneProzesseBeenden;
    u.fensterSchließen = [&fenster] { fenster.hide(); };
    u.automatischUpdatenSchreiben
        = [&konfig](bool an) { konfig.DialogArbeitsplatzAutomatischUpdaten->setValue(Variant(an)); };
    u.letzterUpdateSchreiben
        = [&konfig](double datum) { konfig.DialogArbeitsplatzLetzterUpdate->setValue(Variant::date(datum)); };

    // The callbacks hold references to `konfig` and `fenster`. Both are declared before the run
    // and therefore outlive it.
    UpdateLauf lauf(
        einstellungen, std::make_shared<workstation::KonfigModulDaten>(konfig), argumente, programmName, std::move(u));
    // A silent run never shows the window or enters the event loop: one second's wait, one
    // Hauptlauf, and exit code 1 only for Abgebrochen.
    if (lauf.stillerLauf()) {
        warten(1);
        return lauf.Hauptlauf() == UpdateLauf::Ausgang::Abgebrochen ? 1 : 0;
    }

    int ende = 0;
    fenster.Form_Load(platform::os::toWindowsPath(einstellungen.programmVerzeichnisClient), lauf.registrierungsText());
    QObject::connect(&fenster.timer, &QTimer::timeout, &fenster, [&] {
        const UpdateLauf::Ausgang a = lauf.Hauptlauf();
        // The timer is single-shot, so another attempt needs a new start; it follows one second
        // after this one has ended.
        if (a == UpdateLauf::Ausgang::Wiederholen) {
            fenster.timer.start(1000);
            return;
        }
        // quit() carries no code, so the result goes through `ende`, which main returns after
        // exec().
        ende = a == UpdateLauf::Ausgang::Abgebrochen ? 1 : 0;
        QCoreApplication::quit();
    });
    fenster.show();
    // The first run begins a second after show(), once the event loop is running and the window
    // can be drawn.
    fenster.timer.start(1000);
    app.exec();
    return ende;
}
