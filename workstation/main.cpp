// SPDX-License-Identifier: GPL-3.0-or-later
// kalVORI Tessaro Client: the dialog workstation users start.
#include "framework/base/clnt_konfig.h"
#include "framework/dialog/frm_logo.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/ipc/object_server.h"
#include "platform/ipc/peer_info.h"
#include "platform/ipc/remote_classes.h"
#include "platform/ipc/runtime_folder.h"
#include "platform/os/event_log.h"
#include "platform/os/file_write.h"
#include "platform/os/paths.h"
#include "platform/os/single_instance.h"
#include "platform/os/text_viewer.h"
#include "platform/os/zeitzone.h"
#include "platform/ui/app.h"
#include "platform/ui/bildschirmfoto.h"
#include "platform/ui/ereignis_schleife.h"
#include "platform/ui/fenster_rahmen.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/programm_stil.h"
#include "platform/ui/schrift_vorbereitung.h"
#include "platform/ui/uebersetzung.h"
#include "workstation/anmeldung/frm_abmeldung.h"
#include "workstation/anmeldung/frm_anmelden.h"
#include "workstation/anmeldung/frm_passwort.h"
#include "workstation/anmeldung/logo_laufanzeige.h"
#include "workstation/anmeldung/start_fenster.h"
#include "workstation/core/anmeldung.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/arbeitsplatz_konfig.h"
#include "workstation/core/local_session.h"
#include "workstation/core/programm_tabelle.h"
#include "workstation/core/prozesse_schliessen.h"
#include "workstation/core/transfer.h"
#include "workstation/fenster/arbeitsplatz_aktionen.h"
#include "workstation/fenster/frm_client_neu.h"
#include "workstation/fenster/frm_dialog.h"
#include "workstation/fenster/frm_dokumente.h"
#include "workstation/fenster/frm_session_manager.h"
#include "workstation/fenster/task_manager.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <optional>

using namespace workstation;
using framework::dialog::frmLogo;
using platform::automation::Variant;

namespace
{

/// A label of the splash window by its name; its caption where it has one.
void logoText(QWidget& logo, const char* name, const QString& text)
{
    QWidget* w = logo.findChild<QWidget*>(QString::fromUtf8(name));
    if (!w)
        return;
    if (w->metaObject()->indexOfProperty("Caption") >= 0)
        w->setProperty("Caption", text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
}

/// The message function of the workstation: the platform's MsgBox, which tests answer.
void oberflaecheVerbinden(Arbeitsplatz& ap, frmLogo& logo, frmAbmeldung& abmeldung)
{
    ap.oberflaeche.meldung = [](const QString& text, int knoepfe, const QString& titel) {
        return platform::ui::MsgBox(text, knoepfe, titel);
    };
    // The first request to end decides the exit code: a later one while the program winds down
    // (the check after the automatic login, a main window's close) must not change it.
    ap.oberflaeche.programmBeenden = [erster = std::optional<int>()](int code) mutable {
        if (!erster)
            erster = code;
        QCoreApplication::exit(*erster);
    };
    ap.oberflaeche.schliessTimer = [&ap](const QString&) {
        // Until a main window sets its close timer: 1 s, then the workstation ends.
        QTimer::singleShot(1000, [&ap] {
            ap.ArbeitsplatzAbmelden();
            ap.ProgrammBeenden(0);
        });
    };
    ap.oberflaeche.splashText = [&logo](const QString& text) {
        logoText(logo, "lblDialogName", text);
        QCoreApplication::processEvents();
    };
    ap.oberflaeche.splashZeigen = [&logo](bool an) { logo.setVisible(an); };
    ap.oberflaeche.abmeldungAnzeigen = [&abmeldung](const QString& grund) { abmeldung.abmeldungZeigen(grund); };
    ap.oberflaeche.warteFensterOeffnen = [&abmeldung] { abmeldung.warteOeffnen(); };
    ap.oberflaeche.warteFensterVersuch = [&abmeldung](int v, int g) { abmeldung.warteVersuch(v, g); };
    ap.oberflaeche.warteFensterErfolg = [&abmeldung] { abmeldung.warteErfolg(); };
    // A kept login the restarted server refused: the user says why and logs in again in the
    // login box, or ends the workstation there.
    ap.oberflaeche.anmeldungErneuern = [&ap](const QString& grund) {
        ap.meldung(grund + QStringLiteral("\r\n\r\nBitte melden Sie sich erneut an."), Mb::Exclamation);
        frmAnmelden fenster(ap);
        return fenster.exec() == QDialog::Accepted && ap.angemeldet;
    };
    ap.system.prozesseBeenden = [](const QString& programm) { return TaskManger::ProzesseBeenden(programm); };
    // Requests to a dialog go over the dialog's own connection, through the object it handed
    // over at registration.
    setzeSchliessAnfrage([&ap](qint64 pid) {
        const auto o = ap.dialogRueckrufe.value(pid);
        if (!o)
            return false;
        try {
            platform::automation::callMethod(o, QStringLiteral("DialogSchliessen"));
            return true;
        } catch (const platform::automation::AutomationError& fehler) {
            platform::os::fehlerProtokollieren(QStringLiteral("DialogSchliessen"), fehler);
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
        } catch (const platform::automation::AutomationError& fehler) {
            platform::os::fehlerProtokollieren(QStringLiteral("DialogNachVorne"), fehler);
            return false;
        }
    };
}

/// The headless check run's "-starten=N,M,…": starts the programs of the program table with
/// these numbers as the menu does and waits (serving their calls) until each has ended, at most
/// two minutes. "N:parameter" starts the program with that parameter, as "108:-N541" a message
/// dialog on message 541. Answers the delay before the main window's picture.
int ProgrammeStarten(Arbeitsplatz& ap)
{
    QList<qint64> prozesse;
    for (const QString& teil :
        ap.schalter.wert(QStringLiteral("starten")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype trenner = teil.indexOf(QLatin1Char(':'));
        bool zahl = false;
        const int nummer = (trenner < 0 ? teil : teil.left(trenner)).trimmed().toInt(&zahl);
        if (!zahl || nummer <= 0 || nummer > 32767) {
            std::fprintf(stderr, "Ungültige Programmnummer: %s\n", teil.toLocal8Bit().constData());
            continue;
        }
        const Variant parameter = trenner < 0 ? Variant::missing() : Variant(teil.mid(trenner + 1).trimmed());
        const qint64 prozess = ap.ModulStarten(qint16(nummer), parameter, Variant::missing());
        std::printf("Programm %d %s\n", nummer, prozess > 0 ? "gestartet" : "nicht gestartet");
        if (prozess > 0)
            prozesse << prozess;
    }
    std::fflush(stdout);
    QEventLoop schleife;
    QTimer prüfen;
    QTimer::singleShot(120000, &schleife, &QEventLoop::quit);
    QObject::connect(&prüfen, &QTimer::timeout, &schleife, [&] {
        // The process itself, not its registration: a program that has not yet logged on as a
        // dialog is still running.
        const auto läuft
            = [&](qint64 p) { return ap.system.prozessLaeuft ? ap.system.prozessLaeuft(p) : ap.ProzessLäuftNoch(p); };
        if (std::none_of(prozesse.begin(), prozesse.end(), läuft))
            schleife.quit();
    });
    prüfen.start(200);
    schleife.exec();
    return 100;
}

bool hatTransfer(const Aufrufparameter& s)
{
    return s.enthält(QStringLiteral("transferDIR")) || s.enthält(QStringLiteral("transfer"))
        || s.enthält(QStringLiteral("fetch"));
}

/// The connection and update check through the proxy client: fetches newer program files and
/// restarts through the update helper when one arrived. False after a connection failure (the
/// program then ends with exit code 1).
bool verbindungUndUpdatePrüfen(
    Arbeitsplatz& ap, frmLogo& logo, const QString& serverName, QString& proxyTyp, bool alleModule, bool still)
{
    using namespace platform::automation;
    ap.LogSchreiben(100, QStringLiteral("Versuche Verbindungsaufbau zum Server"));
    ap.oberflaeche.splashText(QStringLiteral("Aufbau der Verbindung..."));
    try {
        const ObjectRef client = createObject(QStringLiteral("KTSProxy.CorbaClient"));
        callMethod(client,
            QStringLiteral("InitClient"),
            {Variant(ap.konfiguration.serverProtokoll),
                Variant(serverName),
                Variant(platform::os::toWindowsPath(ap.konfiguration.programmVerzeichnisClient))});
        proxyTyp = toText(callMethod(client, QStringLiteral("ProxyTyp")));
        ap.serverSession = createObject(QStringLiteral("KTSProxy.Session"));
        // The proxy session connects on first use: reaching its server object now makes a server
        // that cannot be reached a connection failure of this check.
        getProperty(ap.serverSession, QStringLiteral("StringRef"));
    } catch (const AutomationError& e) {
        VerbindungsfehlerZeigen(logo, e.description(), serverName);
        QCoreApplication::processEvents();
        ap.LogSchreiben(400, QStringLiteral("Verbindungsaufbau fehlgeschlagen: ") + e.description());
        std::fprintf(stderr,
            "Verbindungsaufbau fehlgeschlagen: %s (Servername: %s)\n",
            e.description().toLocal8Bit().constData(),
            serverName.toLocal8Bit().constData());
        ap.system.warten(10000);
        return false;
    }
    ap.oberflaeche.splashText(QStringLiteral("Aufbau der Verbindung... Ok"));
    ap.LogSchreiben(100, QStringLiteral("Verbindungsaufbau zum Server erfolgreich"));
    ap.oberflaeche.splashText(QStringLiteral("Prüfe auf Programmupdates..."));
    ap.LogSchreiben(100, QStringLiteral("Prüfe auf Programmupdates"));
    // Copies of the configuration file in the Windows VirtualStore have no counterpart here;
    // only the leftover ".UPD" files of the update folder are removed.
    for (const QString& d : QDir(ap.konfiguration.updateVerzeichnis)
                                .entryList({QStringLiteral("*.UPD"), QStringLiteral("*.upd")}, QDir::Files))
        QFile::remove(ap.konfiguration.updateVerzeichnis + d);
    if (alleModule) {
        ap.ClientUpdateAusführen(Variant(true), true, still);
        return true;
    }
    QString ordner;
    for (const char* d :
        {"kalVORI Tessaro Client.exe", "Krypto.dll", "crypto.dll", "Orbis.net.dll", "KTSProxy.net.dll"}) {
        const QString name = QString::fromUtf8(d);
        ap.ModulHolen(name, programmDateiName(name) + QStringLiteral(".UPD"), ordner);
    }
    ap.ModulHolen(QStringLiteral("kalVORI Tessaro Client Update.exe"), QString(), ordner);
    ap.ModulHolen(QStringLiteral("kalVORI Tessaro Client Helper.exe"), QString(), ordner);
    if (!QDir(ap.konfiguration.updateVerzeichnis)
             .entryList({QStringLiteral("*.UPD"), QStringLiteral("*.upd")}, QDir::Files)
             .isEmpty()) {
        if (ap.schalter.enthält(QStringLiteral("transfer"))) {
            const QString status = QFileInfo(ap.schalter.wert(QStringLiteral("transfer")))
                                       .absoluteDir()
                                       .filePath(QStringLiteral("login.log"));
            // Logged when it fails: the waiting program would read the last run's status.
            QString fehler;
            if (!platform::os::writeFileAtomically(status, "4", &fehler))
                ap.LogSchreiben(400,
                    QStringLiteral("Die Statusdatei ") + status + QStringLiteral(" kann nicht geschrieben werden: ")
                        + fehler);
        }
        ap.LogSchreiben(100, QStringLiteral("Restart des Programms nach dem Update"));
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        const QStringList args = ap.argumenteOhneKennwort(umgebung);
        QString fehler;
        ap.system.starten(ap.konfiguration.updateVerzeichnis + QStringLiteral("kalVORI Tessaro Client Helper"),
            args,
            umgebung,
            &fehler);
        ap.ProgrammBeenden(0);
        return true;
    }
    // "register_dlls.exe" and "register_controls.exe" register Windows components, which has
    // no meaning here; "Foxit Reader.exe" is replaced by the desktop's own viewer. None is
    // fetched.
    ap.oberflaeche.splashText(QStringLiteral("Prüfe auf Programmupdates... Ok"));
    ap.LogSchreiben(100, QStringLiteral("Prüfung auf Programmupdates abgeschlossen"));
    ap.serverSession.reset();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The environment is set before the first thread starts, which may read it meanwhile; the
    // event loop as the dialog programs choose it.
    platform::os::ZeitzoneFesthalten();
    platform::ui::EreignisSchleifeWählen();
    // fontconfig loads its configuration while QApplication and the windows are built; the first
    // font a window needs waits for it.
    platform::ui::SchriftenVorbereitungStarten();
    QApplication app(argc, argv);
    // Qt's font database on the font thread once fontconfig is loaded, unless a window comes first.
    platform::ui::SchriftDatenbankVorbereiten();
    // The programs the workstation starts choose their event loop themselves.
    platform::ui::EreignisSchleifeUmgebungZurücksetzen();
    platform::ui::ProgrammStilEinrichten();
    platform::ui::FensterImmerAufBildschirm();
    QCoreApplication::setApplicationName(QStringLiteral("kalVORI Tessaro Client"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));
    platform::ui::App::setTitle(QStringLiteral("Dialogarbeitsplatz im Tessaro Server"));
    // Qt's standard buttons and dialogs in German, whatever the desktop's language.
    platform::ui::deutscheOberflaecheLaden();
    // The pictures of a check run are the started dialogs' pictures, never this program's forms.
    platform::ui::BildschirmfotoAbschalten();

    // The command line into the switch table; "-register" (a restart after a silent full update)
    // ends here, and a single-file transfer without `log` logs beside its file.
    Arbeitsplatz ap;
    ap.argumente = QCoreApplication::arguments();
    ap.argumente.removeFirst();
    ap.kommandozeile = kommandozeileAusArgumenten(ap.argumente);
    ap.schalter = AufrufParameterLesen(ap.kommandozeile);
    if (ap.schalter.enthält(QStringLiteral("register")))
        return 0;
    if (ap.schalter.enthält(QStringLiteral("transfer")) && !ap.schalter.enthält(QStringLiteral("log")))
        ap.schalter.setzen(
            QStringLiteral("log"), ap.schalter.wert(QStringLiteral("transfer")) + QStringLiteral(".LOG"));
    ap.LogSchreiben(100, QStringLiteral("Starten des Programms"));
    // "-p": the main windows close without asking, and the login window is closed at once: it
    // never shows, only an automatic login still runs.
    const bool anmeldefensterSchließen = ap.schalter.enthält(QStringLiteral("p"));
    ap.endeOhneFrage = anmeldefensterSchließen;
    const QString zeileGroß = ap.kommandozeile.toUpper();
    const bool alleModule = zeileGroß.contains(QLatin1String("#ALLEMODULE#"));
    const bool still = zeileGroß.contains(QLatin1String("#S#"));
    // The password of an automatic login may also come from a file or the environment and is
    // never logged. With a user and a password, a transfer switch makes the run unattended.
    QString kennwortFehler;
    const auto kennwort = anmeldePasswort(ap.schalter, &kennwortFehler);
    const bool automatisch = ap.schalter.enthält(QStringLiteral("user")) && kennwort;
    if (ap.schalter.enthält(QStringLiteral("user")) && (automatisch || ap.schalter.enthält(QStringLiteral("pwdfile"))))
        ap.transferModus = transferModusAus(ap.schalter);
    if (!ap.transferModus.isEmpty() && !kennwort) {
        // A scheduler's run whose password file cannot be used has nobody to ask for one.
        std::fprintf(stderr, "%s\n", kennwortFehler.toLocal8Bit().constData());
        std::fflush(stderr);
        // No event loop runs yet: the program returns the exit code itself.
        ap.oberflaeche.programmBeenden = {};
        unbeaufsichtigteAnmeldungFehlgeschlagen(ap, kennwortFehler);
        return 1;
    }

    if (ap.schalter.enthält(QStringLiteral("screenshot")) || !ap.transferModus.isEmpty()) {
        // The headless demo and unattended runs have nobody to answer a box: each is written
        // to the error output and the run log and answered with its default button.
        platform::ui::setBoxHandler([&ap](const platform::ui::BoxRequest& r) {
            std::fprintf(stderr, "Meldung: %s\n", r.prompt.toLocal8Bit().constData());
            ap.LogSchreiben((r.buttons & 0x70) == Mb::Critical ? 400 : 100, QStringLiteral("Meldung: ") + r.prompt);
            const QList<int> knöpfe = platform::ui::boxButtons(r.buttons);
            const int vorgabe = (r.buttons >> 8) & 3;
            platform::ui::BoxAnswer a;
            a.answer = knöpfe.isEmpty() ? platform::ui::MsgBoxResult::OK : knöpfe.value(vorgabe, knöpfe.first());
            a.text = r.defaultText;
            return a;
        });
    }

    // The splash window, unless the command line asks for silence ("#S#").
    platform::ui::SchriftenVorbereitungVorDemErstenFenster();
    framework::dialog::frmLogo logo;
    logo.Form_Load(QCoreApplication::applicationDirPath());
    frmAbmeldung abmeldung(ap);
    oberflaecheVerbinden(ap, logo, abmeldung);
    ap.gestarteteDialoge = GestarteteDialoge();
    if (!still) {
        logoText(logo, "lblDialogName", QStringLiteral("Dialogarbeitsplatz"));
        logo.show();
        QCoreApplication::processEvents();
    }

    // The start check: one instance only, "-R" ends at once, then the client configuration.
    platform::os::SingleInstance instanz(QStringLiteral("kalVORI Tessaro Client"));
    if (!instanz.isPrimary()) {
        logoText(logo, "lblDialogName", QStringLiteral("Eine andere Instance ist bereits aktiv!"));
        logo.show();
        logo.raise();
        std::fprintf(stderr, "Eine andere Instance ist bereits aktiv!\n");
        ap.system.warten(3000);
        // An unattended run that ends here transferred nothing, and a headless start took no
        // picture: their callers must not read success.
        // A headless start that wrote no picture ends with an error code.
        if (!ap.transferModus.isEmpty() || ap.schalter.enthält(QStringLiteral("screenshot"))) {
            ap.LogSchreiben(400, QStringLiteral("Eine andere Instance ist bereits aktiv!"));
            return 1;
        }
        return 0;
    }
    if (ap.kommandozeile.trimmed().toUpper().startsWith(QLatin1String("-R")))
        return 0;
    framework::base::ClntKonfig konfig;
    KonfigurationAnlegen(ap, konfig, alleModule);
    auto& aktionen = Arbeitsplatzaktionen::von(ap);
    aktionen.konfigurationServer = ap.konfiguration.konfigurationServer;
    // The time rules of the process release and the per-user day of the status dialog.
    aktionen.KonfigurationÜbernehmen(konfig);
    // The installation and debug folders the maintenance and debug menus show and open.
    auto ordnerLesen = [](const framework::base::KonfigVarRef& variable) {
        QString o;
        try {
            if (variable)
                o = platform::os::toLinuxPath(platform::automation::toText(variable->Value()));
        } catch (const platform::automation::AutomationError& fehler) {
            platform::os::fehlerProtokollieren(QStringLiteral("Ordner der Konfiguration"), fehler);
        }
        if (!o.isEmpty() && !o.endsWith(QLatin1Char('/')))
            o += QLatin1Char('/');
        return o;
    };
    aktionen.installationsVerzeichnis = ordnerLesen(konfig.InstallationsVerzeichnis);
    aktionen.debugVerzeichnis = ordnerLesen(konfig.DebugVerzeichnis);

    // The configuration file: a missing one is reported and the defaults apply.
    ap.LogSchreiben(100, QStringLiteral("kalvori.ini eingelesen"));
    const QString ini = QFileInfo(ap.konfiguration.konfigurationServer).fileName().toLower();
    if (ap.konfiguration.konfigurationServer.isEmpty() || !QFileInfo::exists(ap.konfiguration.konfigurationServer)
        || ini != QLatin1String("kalvori.ini"))
        ap.meldung(QStringLiteral("Konfigurationsdatei 'kalvori.ini' konnte nicht ermittelt werden!"), Mb::Critical);

    // The server name; fetched copies of the update programs go in place.
    QString serverName = ap.schalter.enthält(QStringLiteral("server")) ? ap.schalter.wert(QStringLiteral("server"))
                                                                       : ap.konfiguration.serverName;
    ap.CheckUPDFile(QStringLiteral("kalVORI Tessaro Client Update.exe"));
    ap.CheckUPDFile(QStringLiteral("kalVORI Tessaro Client Helper.exe"));

    // A per-user copy of the workstation in the update folder runs instead of this one, with
    // the same command line; a password goes along in the environment, not on its command line.
    {
        const QString kopie = ap.konfiguration.updateVerzeichnis + QStringLiteral("kalVORI Tessaro Client");
        if (ap.konfiguration.useLocalAppData
            && QDir(ap.konfiguration.updateVerzeichnis).canonicalPath()
                != QDir(ap.konfiguration.programmVerzeichnisClient).canonicalPath()
            && QFileInfo(kopie).isExecutable()) {
            QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
            const QStringList args = ap.argumenteOhneKennwort(umgebung);
            QString fehlertext;
            if (ap.system.starten(kopie, args, umgebung, &fehlertext) != 0)
                return 0;
        }
    }

    // The classes of the server, the proxy client and the workstation's own session; the update
    // check below already needs the proxy client's.
    platform::ipc::registerStandardClasses();
    klassenRegistrieren(ap);

    // The server connection: protocol, server machine, proxy type and the update check. Any
    // error but a failed connection is logged and the start goes on.
    QString proxyTyp;
    try {
        if (serverName.isEmpty() && !ap.konfiguration.serverNameGlobal.isEmpty())
            serverName = ap.konfiguration.serverNameGlobal;
        if (ap.konfiguration.serverProtokoll.isEmpty())
            ap.konfiguration.serverProtokoll = QStringLiteral("NCACN_IP_TCP");
        const QString protokoll = ap.konfiguration.serverProtokoll;
        ap.proxyTransport = protokoll.startsWith(QLatin1String("HTTP")) || protokoll.startsWith(QLatin1String("CORBA"));
        // The server's database program lies only in a server's own installation; the stand-in
        // tessaro-server beside a demo workstation is no such program.
        ap.serverRechner = QFileInfo::exists(
            ap.konfiguration.programmVerzeichnisClient + QStringLiteral("KALVORI Datenbank Management System"));
        // Ending leftover REGSVR32 processes has no meaning here: nothing registers components.
        if (ap.proxyTransport)
            proxyTyp = platform::automation::toText(platform::automation::callMethod(
                platform::automation::createObject(QStringLiteral("KTSProxy.CorbaClient")),
                QStringLiteral("ProxyTyp")));
        // The remote transports carry TLS themselves: no tunnel program runs beside the
        // workstation, so there is none to end before the update check ("CORBASSL").
        if ((!ap.serverRechner || alleModule || ap.konfiguration.automatischUpdaten) && ap.proxyTransport
            && !serverName.isEmpty()) {
            if (!verbindungUndUpdatePrüfen(ap, logo, serverName, proxyTyp, alleModule, still))
                return 1;
        }
    } catch (const platform::automation::AutomationError& e) {
        ap.LogSchreiben(400, QStringLiteral("Programmupdate fehlgeschlagen: ") + e.description());
    }
    if (ap.schalter.enthält(QStringLiteral("updateonly")))
        return 0;

    // Serve the session class to the dialogs: a new object per creation, the calling dialog's
    // process id taken from its connection.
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

    // The login window with the server list of the remote protocols; the workstation's help page.
    frmAnmelden anmelden(ap);
    anmelden.serverListeFüllen(serverName, proxyTyp);
    ArbeitsplatzHilfeSeiteSetzen();
    std::unique_ptr<frmDialog> haupt;
    std::unique_ptr<frmClientNeu> senkrecht;
    // The session manager (program 24) and the documents window, created on first use; closing
    // them hides them, the main window's end unloads the session manager.
    std::unique_ptr<frmSessionManager> sessionManager;
    std::unique_ptr<frmDokumente> dokumente;
    auto nachVorne = [](QWidget* w) {
        w->show();
        w->raise();
        w->activateWindow();
    };
    ap.oberflaeche.sessionManagerZeigen = [&] {
        try {
            if (sessionManager)
                sessionManager->DialogeAnzeigen();
            else
                sessionManager = std::make_unique<frmSessionManager>(ap);
            nachVorne(sessionManager.get());
        } catch (const platform::automation::AutomationError& e) {
            ap.meldung(e.description(), Mb::Critical);
        }
    };
    aktionen.sessionManagerEntladen = [&] { sessionManager.reset(); };
    aktionen.dokumenteZeigen = [&] {
        try {
            if (!dokumente)
                dokumente = std::make_unique<frmDokumente>(ap);
            nachVorne(dokumente.get());
        } catch (const platform::automation::AutomationError& e) {
            ap.meldung(e.description(), Mb::Critical);
        }
    };
    aktionen.kennwortFenster = [&](const QString& alt) {
        frmPasswort fenster(ap, haupt ? static_cast<QWidget*>(haupt.get()) : nullptr);
        fenster.altesKennwortSetzen(alt);
        fenster.exec();
    };
    anmelden.angemeldet = [&] {
        logo.hide();
        if (hatTransfer(ap.schalter)) {
            // Unattended run: the splash window with its log panel is the run window.
            logo.show();
            LogoLaufanzeige anzeige(logo);
            Transferlauf lauf(ap, &anzeige);
            lauf.textZeigen = [](const QString& datei) {
                QFile f(datei);
                if (f.open(QIODevice::ReadOnly))
                    platform::os::TextAnzeigen(QFileInfo(datei).fileName(), QString::fromUtf8(f.readAll()));
            };
            ap.ProgrammBeenden(lauf.ausführen());
            return;
        }
        aktionen.abmeldeStunden = anmelden.abmeldeStunden();
        // The six settings of the installation served, as the session gave them.
        konfig.SitzungsWerteEintragen(ap.konfiguration.nutzerBereich,
            ap.konfiguration.einrichtungsTyp,
            ap.konfiguration.nutzArt,
            ap.konfiguration.produktArt,
            ap.konfiguration.version,
            Variant(ap.konfiguration.versionDatum));
        if (!updDateienPrüfen(ap)) {
            ap.ProgrammBeenden(0);
            return;
        }
        // Display type 3: the vertical main window, with the toolbar window loaded hidden beside
        // it; every other type the toolbar window (never shown with type 4).
        haupt = std::make_unique<frmDialog>(ap);
        QWidget* fenster = haupt.get();
        if (ap.anzeigeTyp == 3) {
            haupt->nurGeladen(true);
            senkrecht = std::make_unique<frmClientNeu>(ap);
            fenster = senkrecht.get();
        }
        if (ap.anzeigeTyp != 4)
            fenster->show();
        ap.angemeldet = true;
        fenster->setWindowTitle(aktionen.FensterTitelSetzen());
        if (senkrecht)
            senkrecht->FormAufbereiten();
        else
            haupt->FormAufbereiten();
        (senkrecht ? senkrecht->timCheckServer() : haupt->timCheckServer())->start();
        if (ap.anzeigeTyp != 4)
            fenster->show();
        if (aktionen.patchDatum.isValid())
            ap.serverUpdateDatum = platform::automation::toOADate(aktionen.patchDatum);
        if (ap.anzeigeTyp == 4) {
            fenster->hide();
            StartModulStarten(ap);
        } else {
            NegativListe(ap);
        }
        if (ap.schalter.enthält(QStringLiteral("screenshot"))) {
            // Headless demo: a picture of the main window, then the regular end of the session;
            // "-starten=" first runs the given programs of the program table and waits for them.
            const int warten = ap.schalter.enthält(QStringLiteral("starten")) ? ProgrammeStarten(ap) : 500;
            QTimer::singleShot(warten, [&ap, fenster] {
                const QString datei = QFileInfo(ap.schalter.wert(QStringLiteral("screenshot"))).absoluteFilePath();
                const bool ok = fenster->grab().save(datei);
                std::printf("%s: %s\n",
                    ok ? "Bildschirmfoto gespeichert" : "Bildschirmfoto fehlgeschlagen",
                    datei.toLocal8Bit().constData());
                std::fflush(stdout);
                ap.endeOhneFrage = true;
                ap.ArbeitsplatzAbmelden();
                ap.ProgrammBeenden(ok ? 0 : 1);
            });
        }
    };

    // An automatic login with user and password runs as if "&Anmelden" had been pressed.
    if (ap.schalter.enthält(QStringLiteral("user")))
        anmelden.benutzerSetzen(ap.schalter.wert(QStringLiteral("user")));
    if (automatisch) {
        anmelden.kennwortSetzen(*kennwort);
        QTimer::singleShot(0, &anmelden, [&] {
            anmelden.cmdAnmelden_Click();
            // A login that failed with no window left open ends the program.
            if (!ap.angemeldet && anmelden.isHidden() && !haupt)
                ap.ProgrammBeenden(1);
        });
        if (!hatTransfer(ap.schalter) && !anmeldefensterSchließen)
            anmelden.show();
    } else {
        if (!kennwortFehler.isEmpty())
            ap.meldung(kennwortFehler, Mb::Critical);
        logo.hide();
        if (anmeldefensterSchließen)
            return 0;
        anmelden.show();
        VordergrundFenster();
    }
    const int ergebnis = app.exec();
    // After a login through "&wartung" the configured user name is the one from before; the
    // main window's closing writes it back, this covers an end that did not pass it.
    if (!ap.gemerkterBenutzer.isEmpty() && ap.einstellungSchreiben)
        ap.einstellungSchreiben(QStringLiteral("UserName"), Variant(ap.gemerkterBenutzer));
    return ergebnis;
}
