// SPDX-License-Identifier: GPL-3.0-or-later
// kalVORI Tessaro Client: the dialog workstation users start.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/ipc/object_server.h"
#include "platform/ipc/peer_info.h"
#include "platform/ipc/remote_classes.h"
#include "platform/ipc/runtime_folder.h"
#include "platform/os/profile_file.h"
#include "platform/os/single_instance.h"
#include "platform/os/text_viewer.h"
#include "workstation/arbeitsplatz.h"
#include "workstation/frm_anmelden.h"
#include "workstation/frm_dialog.h"
#include "workstation/local_session.h"
#include "workstation/prozesse_schliessen.h"
#include "workstation/transfer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <cstdio>

using namespace workstation;
using platform::automation::Variant;

namespace
{

/// A setting of the configuration file; the value stands before " ; " and its comment.
QString einstellung(const QString& ini, const QString& schluessel, const QString& vorgabe = {})
{
    if (ini.isEmpty())
        return vorgabe;
    const auto wert = platform::os::readProfileString(ini, QStringLiteral("kalVORI"), schluessel);
    if (!wert)
        return vorgabe;
    const qsizetype kommentar = wert->indexOf(QLatin1String(" ; "));
    return (kommentar >= 0 ? wert->left(kommentar) : *wert).trimmed();
}

bool jaNein(const QString& s)
{
    return !s.isEmpty() && QStringLiteral("JWE1TY").contains(s.at(0).toUpper());
}

/// The installation base: the first folder upwards from the program folder holding kalvori.ini.
QString konfigurationsDatei(const QString& programmOrdner)
{
    for (QDir d(programmOrdner);;) {
        const QStringList treffer = d.entryList({QStringLiteral("kalvori.ini")}, QDir::Files | QDir::CaseSensitive)
            + d.entryList({QStringLiteral("kalVORI.ini")}, QDir::Files);
        if (!treffer.isEmpty())
            return d.filePath(treffer.first());
        if (!d.cdUp())
            return {};
    }
}

void konfigurationLesen(Arbeitsplatz& ap)
{
    ArbeitsplatzKonfiguration& k = ap.konfiguration;
    const QString ordner = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString ini = konfigurationsDatei(ordner);
    k.programmVerzeichnisClient = ordner;
    k.updateVerzeichnis = einstellung(ini, QStringLiteral("UpdateVerzeichnis"), ordner);
    if (!k.updateVerzeichnis.endsWith(QLatin1Char('/')))
        k.updateVerzeichnis += QLatin1Char('/');
    k.serverProtokoll = einstellung(ini, QStringLiteral("ServerProtokoll")).toUpper();
    k.serverName = einstellung(ini, QStringLiteral("ServerName"));
    k.userName = einstellung(ini, QStringLiteral("UserName"));
    k.automatischUpdaten = jaNein(einstellung(ini, QStringLiteral("DialogArbeitsplatzAutomatischUpdaten")));
    k.useLocalAppData = jaNein(einstellung(ini, QStringLiteral("UseLocalAppData")));
    // The standard values that trigger the standard-password warning are a setting of the
    // installation, not part of the program.
    for (const QString& s :
        einstellung(ini, QStringLiteral("StandardKennwoerter")).split(QLatin1Char(','), Qt::SkipEmptyParts))
        k.standardKennwörter.append(s.trimmed().toLower());
    const QString protokoll = k.serverProtokoll;
    ap.proxyTransport = protokoll.startsWith(QLatin1String("HTTP")) || protokoll.startsWith(QLatin1String("CORBA"));
    // The server's database program lies only in a server's own installation; the stand-in
    // beside a demo workstation is no such program.
    ap.serverRechner = QFileInfo::exists(ordner + QStringLiteral("KALVORI Datenbank Management System"));
}

void oberflaecheVerbinden(Arbeitsplatz& ap)
{
    ap.oberflaeche.meldung = [](const QString& text, int knoepfe, const QString& titel) {
        QMessageBox box;
        box.setWindowTitle(titel.isEmpty() ? QStringLiteral("kalVORI Tessaro Client") : titel);
        box.setText(text);
        const int symbol = knoepfe & 0x70;
        box.setIcon(symbol == Mb::Critical  ? QMessageBox::Critical
                : symbol == Mb::Question    ? QMessageBox::Question
                : symbol == Mb::Exclamation ? QMessageBox::Warning
                : symbol == Mb::Information ? QMessageBox::Information
                                            : QMessageBox::NoIcon);
        if ((knoepfe & 0x7) == Mb::YesNo) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton((knoepfe & Mb::DefaultButton2) ? QMessageBox::No : QMessageBox::Yes);
            return box.exec() == QMessageBox::Yes ? Mb::Yes : Mb::No;
        }
        box.exec();
        return Mb::Ok;
    };
    ap.oberflaeche.programmBeenden = [](int code) { QCoreApplication::exit(code); };
    ap.oberflaeche.schliessTimer = [&ap](const QString&) {
        // The close timer of the main window: 1 s, then the workstation ends.
        QTimer::singleShot(1000, [&ap] {
            ap.ArbeitsplatzAbmelden();
            ap.ProgrammBeenden(0);
        });
    };
    // Requests to a dialog go over the dialog's own connection, through the object it handed
    // over at registration.
    setzeSchliessAnfrage([&ap](qint64 pid) {
        const auto o = ap.dialogRueckrufe.value(pid);
        if (!o)
            return false;
        try {
            platform::automation::callMethod(o, QStringLiteral("DialogSchliessen"));
            return true;
        } catch (const platform::automation::AutomationError&) {
            return false;
        }
    });
    ap.system.prozessFensterZeigen = [&ap](qint64 pid) {
        const auto o = ap.dialogRueckrufe.value(pid);
        if (!o)
            return false;
        try {
            return platform::automation::toBoolean(
                platform::automation::callMethod(o, QStringLiteral("DialogNachVorne")));
        } catch (const platform::automation::AutomationError&) {
            return false;
        }
    };
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kalVORI Tessaro Client"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));

    Arbeitsplatz ap;
    QStringList argumente = QCoreApplication::arguments();
    argumente.removeFirst();
    ap.kommandozeile = kommandozeileAusArgumenten(argumente);
    ap.schalter = AufrufParameterLesen(ap.kommandozeile);
    if (ap.schalter.enthält(QStringLiteral("register")))
        return 0;
    if (ap.schalter.enthält(QStringLiteral("transfer")) && !ap.schalter.enthält(QStringLiteral("log")))
        ap.schalter.setzen(
            QStringLiteral("log"), ap.schalter.wert(QStringLiteral("transfer")) + QStringLiteral(".LOG"));
    ap.LogSchreiben(100, QStringLiteral("Starten des Programms"));
    ap.endeOhneFrage = ap.schalter.enthält(QStringLiteral("p"));
    if (ap.kommandozeile.trimmed().toUpper().startsWith(QLatin1String("-R")))
        return 0;

    platform::os::SingleInstance instanz(QStringLiteral("kalVORI Tessaro Client"));
    if (!instanz.isPrimary()) {
        std::fprintf(stderr, "Eine andere Instance ist bereits aktiv!\n");
        QThread::sleep(3);
        return 0;
    }
    konfigurationLesen(ap);
    oberflaecheVerbinden(ap);
    ap.CheckUPDFile(QStringLiteral("kalVORI Tessaro Client Update.exe"));
    ap.CheckUPDFile(QStringLiteral("kalVORI Tessaro Client Helper.exe"));
    {
        // A per-user copy of the workstation in the update folder runs instead of this one, with
        // the same command line; a password goes along in the environment, not on its command line.
        const QString kopie = ap.konfiguration.updateVerzeichnis + QStringLiteral("kalVORI Tessaro Client");
        if (ap.konfiguration.useLocalAppData
            && QDir(ap.konfiguration.updateVerzeichnis).canonicalPath()
                != QDir(ap.konfiguration.programmVerzeichnisClient).canonicalPath()
            && QFileInfo(kopie).isExecutable()) {
            QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
            if (ap.schalter.enthält(QStringLiteral("pwd")))
                umgebung.insert(passwortVariable(), ap.schalter.wert(QStringLiteral("pwd")));
            QString fehlertext;
            QStringList argumente2;
            for (qsizetype i = 0; i < argumente.size(); ++i) {
                const QString a = argumente.at(i).toLower();
                if (a == QLatin1String("-pwd") || a == QLatin1String("/pwd")) {
                    ++i; // and its value
                    continue;
                }
                if (a.startsWith(QLatin1String("-pwd=")) || a.startsWith(QLatin1String("/pwd=")))
                    continue;
                argumente2.append(argumente.at(i));
            }
            if (ap.system.starten(kopie, argumente2, umgebung, &fehlertext) != 0)
                return 0;
        }
    }

    // Serve the session class to the dialogs: a new object per creation, the calling dialog's
    // process id taken from its connection.
    platform::ipc::registerStandardClasses();
    klassenRegistrieren(ap);
    platform::ipc::ObjectServer dienst;
    auto sitzung = [&ap] {
        const auto* peer = platform::ipc::currentPeer();
        const qint64 pid = peer ? peer->pid : 0;
        return std::static_pointer_cast<platform::automation::Object>(
            std::make_shared<LocalSession>(ap, [pid] { return pid; }));
    };
    auto ping = [&ap] { return std::static_pointer_cast<platform::automation::Object>(std::make_shared<Ping>(ap)); };
    dienst.registerClass(QStringLiteral("kalVORITesClient.LocalSession"), sitzung);
    dienst.registerClass(QStringLiteral("kalVORITesClient.Ping"), ping);
    dienst.registerClass(QStringLiteral("Ping"), ping);
    QString fehler;
    if (!dienst.listenLocal(platform::ipc::workstationSocketPath(), &fehler))
        std::fprintf(stderr, "%s\n", fehler.toLocal8Bit().constData());
    ap.LogSchreiben(100, QStringLiteral("kalvori.ini eingelesen"));

    frmAnmelden anmelden(ap);
    std::unique_ptr<frmDialog> haupt;
    int ergebnis = 0;
    anmelden.angemeldet = [&] {
        if (ap.schalter.enthält(QStringLiteral("transferDIR")) || ap.schalter.enthält(QStringLiteral("transfer"))
            || ap.schalter.enthält(QStringLiteral("fetch"))) {
            Transferlauf lauf(ap);
            lauf.textZeigen = [](const QString& datei) {
                QFile f(datei);
                if (f.open(QIODevice::ReadOnly))
                    platform::os::TextAnzeigen(QFileInfo(datei).fileName(), QString::fromUtf8(f.readAll()));
            };
            ap.ProgrammBeenden(lauf.ausführen());
            return;
        }
        haupt = std::make_unique<frmDialog>(ap);
        haupt->show();
        haupt->FormAufbereiten();
        ap.angemeldet = true;
        if (ap.schalter.enthält(QStringLiteral("screenshot"))) {
            // Headless demo: a picture of the main window, then the regular end of the session.
            QTimer::singleShot(300, [&] {
                const QString datei = QFileInfo(ap.schalter.wert(QStringLiteral("screenshot"))).absoluteFilePath();
                const bool ok = haupt->grab().save(datei);
                std::printf("%s: %s\n",
                    ok ? "Bildschirmfoto gespeichert" : "Bildschirmfoto fehlgeschlagen",
                    datei.toLocal8Bit().constData());
                std::fflush(stdout);
                ap.ArbeitsplatzAbmelden();
                ap.ProgrammBeenden(ok ? 0 : 1);
            });
        }
    };

    const auto kennwort = anmeldePasswort(ap.schalter, &fehler);
    if (ap.schalter.enthält(QStringLiteral("user")))
        anmelden.benutzerSetzen(ap.schalter.wert(QStringLiteral("user")));
    if (ap.schalter.enthält(QStringLiteral("user")) && kennwort) {
        anmelden.kennwortSetzen(*kennwort);
        QTimer::singleShot(0, &anmelden, [&] {
            anmelden.cmdAnmelden_Click();
            if (!ap.angemeldet && anmelden.isHidden() && !haupt)
                ap.ProgrammBeenden(1);
        });
        if (!ap.schalter.enthält(QStringLiteral("transferDIR")) && !ap.schalter.enthält(QStringLiteral("transfer"))
            && !ap.schalter.enthält(QStringLiteral("fetch")))
            anmelden.show();
    } else {
        if (!fehler.isEmpty())
            ap.meldung(fehler, Mb::Critical);
        anmelden.show();
    }
    ergebnis = app.exec();
    return ergebnis;
}
