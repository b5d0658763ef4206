// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogarbeitsplatz: the full client update, its menu switches and the client provisioning.
#include "framework/base/helfer_verzeichnis_datei.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/os/event_log.h"
#include "platform/os/paths.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/programm_tabelle.h"
#include "workstation/core/satz_zeilen.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace workstation
{

using namespace platform::automation;

namespace
{

const QString kCrLf = QStringLiteral("\r\n");

/// The files every full update fetches as ".UPD" copies, in this order.
const char* const kFesteListe[]
    = {"KALVORI TESSARO CLIENT.EXE", "KTSPROXY.NET.DLL", "KRYPTO.DLL", "ORBIS.NET.DLL", "CRYPTO.DLL"};

// Optional arguments can arrive as missing or as empty; both count as not given.
bool gegeben(const Variant& v)
{
    return !v.isMissing() && !v.isEmpty();
}

/// A setting written through the client configuration, or straight into the workstation's copy
/// where there is none (tests).
void einstellungSetzen(Arbeitsplatz& ap, const QString& name, const Variant& wert)
{
    // With a writer set, this function leaves ap.konfiguration alone; bringing it up to date is
    // then up to the writer.
    if (ap.einstellungSchreiben) {
        ap.einstellungSchreiben(name, wert);
        return;
    }
    ArbeitsplatzKonfiguration& k = ap.konfiguration;
    if (name == QLatin1String("DialogArbeitsplatzAutomatischUpdaten"))
        k.automatischUpdaten = toBoolean(wert);
    else if (name == QLatin1String("UseLocalAppData"))
        k.useLocalAppData = toBoolean(wert);
    else if (name == QLatin1String("UpdateVerzeichnis"))
        k.updateVerzeichnis = platform::os::toLinuxPath(toText(wert));
}

// canonicalPath resolves links but is empty for a folder that does not exist. In that case the
// cleaned texts are compared, so "/opt/a/" and "/opt/a" still count as the same.
bool gleicherOrdner(const QString& a, const QString& b)
{
    const QString ka = QDir(a).canonicalPath();
    const QString kb = QDir(b).canonicalPath();
    return (ka.isEmpty() || kb.isEmpty()) ? QDir::cleanPath(a) == QDir::cleanPath(b) : ka == kb;
}

// Cuts the time off an OLE date, whose whole part counts days: 46082.75, which is 18:00, becomes
// 46082.
double tag(double datum)
{
    return std::floor(datum);
}

} // namespace

// Takes the password out of the arguments and puts it into `umgebung`, so the caller must start
// the program with that same environment or the password is lost. The value comes from the parsed
// switch table, while the arguments are filtered from the raw list and otherwise keep their order
// and spelling.
QStringList Arbeitsplatz::argumenteOhneKennwort(QProcessEnvironment& umgebung) const
{
    if (schalter.enthält(QStringLiteral("pwd")))
        umgebung.insert(passwortVariable(), schalter.wert(QStringLiteral("pwd")));
    QStringList ohne;
    // An index loop, because "-pwd" and its value may be two arguments and the second has to be
    // skipped with the first. The form "-pwd=x" is a single argument and is dropped further down.
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString a = argumente.at(i).toLower();
        if (a == QLatin1String("-pwd") || a == QLatin1String("/pwd")) {
            ++i; // and its value
            continue;
        }
        if (a.startsWith(QLatin1String("-pwd=")) || a.startsWith(QLatin1String("/pwd=")))
            continue;
        ohne.append(argumente.at(i));
    }
    return ohne;
}

// Fetches the modules, starts the update program or its helper, then logs off and ends this
// process; success does not return to normal work. `bestätigt` = true skips both questions and
// keeps the configured folder. `still` suppresses the splash and turns a failure into a trace
// entry and exit code 1, but does not suppress the questions.
void Arbeitsplatz::ClientUpdateAusführen(const Variant& bestätigt, bool updateProgramm, bool still)
{
    if (serverRechner) {
        meldung(QStringLiteral("Client Update auf dem Server unzulässig!"), Mb::OkOnly);
        return;
    }
    if (!gegeben(bestätigt) || !toBoolean(bestätigt)) {
        if (meldung(QStringLiteral("Soll ein vollständiges Update aller Module ausgeführt werden?") + kCrLf + kCrLf
                    + QStringLiteral("Hinweis: Erweiterte Adminrechte gegebenenfalls erforderlich!"),
                Mb::YesNo | Mb::Question)
            != Mb::Yes)
            return;
        // Asked only while the local copy is active and the two folders really differ. Any answer
        // but Yes makes the client's program folder the update folder, and this is a lasting
        // change of the setting. It is stored in Windows notation, which einstellungSetzen turns
        // back when it writes the copy directly.
        if (konfiguration.useLocalAppData
            && !gleicherOrdner(konfiguration.programmVerzeichnisClient, konfiguration.updateVerzeichnis)
            && meldung(QStringLiteral("Die lokale Programmkopie ist aktiv!") + kCrLf + kCrLf
                       + QStringLiteral("Soll das Update ausgeführt werden im Verzeichnis:") + kCrLf
                       + konfiguration.updateVerzeichnis + kCrLf + kCrLf
                       + QStringLiteral("Bei 'Nein' erfolgt das Update im Verzeichnis:") + kCrLf
                       + konfiguration.programmVerzeichnisClient + kCrLf
                       + QStringLiteral("Achtung: Bei 'Nein' erweiterte Adminrechte erforderlich!"),
                   Mb::YesNo | Mb::Exclamation)
                != Mb::Yes)
            einstellungSetzen(*this,
                QStringLiteral("UpdateVerzeichnis"),
                Variant(platform::os::toWindowsPath(konfiguration.programmVerzeichnisClient)));
    }

    // Declared outside the try so that the handler can name the step that failed; set it before
    // each new step.
    QString schritt;
    try {
        schritt = QStringLiteral("Start");
        // Read after the questions, since the answer may have changed the folder. File names are
        // appended without a separator, so the setting has to end with one.
        const QString ordner = konfiguration.updateVerzeichnis;
        if (oberflaeche.hauptfensterAktivieren)
            oberflaeche.hauptfensterAktivieren(false);
        // Without the proxy transport nothing is fetched here; only the checks and the restart
        // below take place.
        if (proxyTransport) {
            if (!still && oberflaeche.splashZeigen)
                oberflaeche.splashZeigen(true);
            // The client's own program is left out of the query because the fixed list already
            // fetches it.
            const ObjectRef modul = objectOf(serverMethode(QStringLiteral("CreateObject"), {Variant("Modul")}));
            const Variant zeilen = callMethod(modul,
                QStringLiteral("RecordSetLesen"),
                {feldListe({"ProgrammName", "ModulDatum"}),
                    Variant(QStringLiteral("WHERE IsBereitstellenDA AND ProgrammName LIKE '%.exe' AND ProgrammName <> "
                                           "'KALVORI TESSARO CLIENT.EXE' ORDER BY ProgrammName ASC"))});
            QList<std::pair<QString, Variant>> module;
            for (const auto& z : satzZeilen(zeilen))
                if (z.size() >= 2)
                    module.append({toText(z[0]), z[1]});
            // The 5 is the length of kFesteListe and appears again in the module loop; change all
            // three together. With 12 modules the total is 17, the fixed files are numbers 1 to 5
            // and the third module is number 8.
            const int anzahl = 5 + int(module.size());
            int nummer = 0;
            for (const char* d : kFesteListe) {
                const QString datei = QString::fromUtf8(d);
                schritt = QStringLiteral("UPD:") + datei;
                ++nummer;
                // Emptying the recorded date makes the file be fetched whatever its date.
                modulDaten->setzen(datei, 0);
                // A copy left by an earlier run must not pass for the one fetched now.
                QFile::remove(ordner + programmDateiName(datei) + QStringLiteral(".UPD"));
                QString o;
                ModulHolen(datei,
                    programmDateiName(datei) + QStringLiteral(".UPD"),
                    o,
                    Variant::missing(),
                    nummer,
                    anzahl,
                    still);
            }
            int i = 0;
            for (const auto& [name, datum] : module) {
                schritt = name;
                ++i;
                modulDaten->setzen(name, 0);
                // Running copies of the module are ended before its file is fetched anew. Unlike
                // the fixed files, a module is fetched without a ".UPD" name.
                if (system.prozesseBeenden)
                    system.prozesseBeenden(programmDateiName(name));
                QString o;
                ModulHolen(name, QString(), o, datum, 5 + i, anzahl, still);
            }
        }
        // Both programs are checked, whichever of them `updateProgramm` selects, and before either
        // is started.
        schritt = QStringLiteral("ClientUpdateExe:Prüfen");
        CheckUPDFile(QStringLiteral("kalVORI Tessaro Client Update.exe"));
        schritt = QStringLiteral("ClientHelperExe:Prüfen");
        CheckUPDFile(QStringLiteral("kalVORI Tessaro Client Helper.exe"));
        schritt = QStringLiteral("ClientHelperExe:Starten");
        // The update program (or its helper) starts the workstation again with this command line;
        // a password goes along in the environment, never on its command line.
        const QString programm = konfiguration.updateVerzeichnis
            + programmDateiName(updateProgramm ? QStringLiteral("kalVORI Tessaro Client Update.exe")
                                               : QStringLiteral("kalVORI Tessaro Client Helper.exe"));
        // argumenteOhneKennwort adds the password to this environment, so it has to run before the
        // start below.
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        const QStringList args = argumenteOhneKennwort(umgebung);
        QString fehler;
        // A missing start function and a process id of 0 both count as failure. The throw leads to
        // the handler before anything is logged off, so after a failed start the session still
        // stands.
        if (!system.starten || system.starten(programm, args, umgebung, &fehler) == 0)
            throw AutomationError(-90000,
                fehler.isEmpty()
                    ? QStringLiteral("Das Programm ") + programm + QStringLiteral(" kann nicht gestartet werden.")
                    : fehler);
        // Reached only once the other program runs; from here on there is no way back.
        schritt = QStringLiteral("DialogArbeitsplatz:Beenden");
        ArbeitsplatzAbmelden();
        ProgrammBeenden(0);
    } catch (const AutomationError& e) {
        QString text = QStringLiteral("Abbruch beim Client Update!") + kCrLf + kCrLf + QStringLiteral("Fehler: ")
            + e.description() + kCrLf + kCrLf;
        if (!schritt.isEmpty())
            text += QStringLiteral("Abschnitt: ") + schritt + kCrLf + kCrLf;
        text += QStringLiteral("Hinweis: Erweiterte Adminrechte !?");
        // A silent run has nobody to close a message box, so the text goes to the trace and the
        // exit code 1 tells the failure apart from the 0 of a successful run.
        if (still) {
            framework::base::HelferVerzeichnisDatei::TraceSchreiben(text);
            ProgrammBeenden(1);
            return;
        }
        // The user can go on working after a failure, so the splash and the window lock set at the
        // start are undone.
        meldung(text, Mb::Critical);
        if (oberflaeche.splashZeigen)
            oberflaeche.splashZeigen(false);
        if (oberflaeche.hauptfensterAktivieren)
            oberflaeche.hauptfensterAktivieren(true);
    }
}

// Computes the menu afresh from the configuration and, for the provisioning mark, from a server
// call; nothing is kept between calls.
UpdateMenue Arbeitsplatz::UpdateMenüAufbereiten()
{
    UpdateMenue m;
    m.versorgenText = QStringLiteral("Client Update versorgen") + VersorgungsKennzeichen();
    m.ausfuehrenAktiv = !serverRechner;
    const bool auto_ = konfiguration.automatischUpdaten;
    const bool lokal = konfiguration.useLocalAppData;
    // The word is built from a prefix: "aktiv" when the setting is on, "in" + "aktiv" when it is
    // off.
    m.automatischText = QStringLiteral("Automatisches Update (") + (auto_ ? QString() : QStringLiteral("in"))
        + QStringLiteral("aktiv)");
    m.localAppDataText = QStringLiteral("Lokale Programmkopie (") + (lokal ? QString() : QStringLiteral("in"))
        + QStringLiteral("aktiv)");
    // On the server neither setting can be switched, so both submenus are disabled and their
    // entries keep the defaults of UpdateMenue.
    if (serverRechner) {
        m.automatischAktiv = false;
        m.localAppDataAktiv = false;
        return m;
    }
    // In each pair exactly one entry is enabled, the one that would change the present state.
    m.automatischAktivierenAktiv = !auto_;
    m.automatischDeaktivierenAktiv = auto_;
    m.localAppDataAktivierenAktiv = !lokal;
    m.localAppDataDeaktivierenAktiv = lokal;
    return m;
}

void Arbeitsplatz::AutomatischesUpdateAktivieren()
{
    if (meldung(QStringLiteral("Soll das automatische Client Update aktiviert werden?"), Mb::YesNo | Mb::Exclamation)
        == Mb::Yes)
        einstellungSetzen(*this, QStringLiteral("DialogArbeitsplatzAutomatischUpdaten"), Variant(true));
}

// Works without a question and takes the local program copy down too, the counterpart of
// LocalAppDataAktivieren, which switches both on. The update setting is written before and after
// the copy's switch, so the last write decides whatever that switch did to it.
void Arbeitsplatz::AutomatischesUpdateDeaktivieren()
{
    einstellungSetzen(*this, QStringLiteral("DialogArbeitsplatzAutomatischUpdaten"), Variant(false));
    einstellungSetzen(*this, QStringLiteral("UseLocalAppData"), Variant(false));
    einstellungSetzen(*this, QStringLiteral("DialogArbeitsplatzAutomatischUpdaten"), Variant(false));
    meldung(QStringLiteral("Das automatische Client Update wurde deaktiviert."), Mb::OkOnly);
}

void Arbeitsplatz::LocalAppDataAktivieren()
{
    if (meldung(QStringLiteral("Soll die lokale Programmkopie aktiviert werden?"), Mb::YesNo | Mb::Exclamation)
        != Mb::Yes)
        return;
    // No VirtualStore copy of the configuration file to delete first (see VirtualStoreIni).
    einstellungSetzen(*this, QStringLiteral("DialogArbeitsplatzAutomatischUpdaten"), Variant(true));
    einstellungSetzen(*this, QStringLiteral("UseLocalAppData"), Variant(true));
    einstellungSetzen(*this, QStringLiteral("DialogArbeitsplatzAutomatischUpdaten"), Variant(true));
}

// Ends only the local copy; automatic updating stays as it is.
void Arbeitsplatz::LocalAppDataDeaktivieren()
{
    einstellungSetzen(*this, QStringLiteral("UseLocalAppData"), Variant(false));
    meldung(QStringLiteral("Die lokale Programmkopie wurde deaktiviert."), Mb::OkOnly);
}

// Marks that the clients lag behind the server. The result is empty when no provisioning is
// recorded or when it took place on the day of the server update or later. Otherwise it is " *" if
// the server update is from today and " **" if not.
QString Arbeitsplatz::VersorgungsKennzeichen()
{
    try {
        const Variant v = serverMethode(
            QStringLiteral("EinstellungLesen"), {Variant("CLIENTUPDATEVERSORGT"), Variant(0), Variant(0)});
        const double versorgt = v.isDate() ? v.asDate() : toDouble(coerce(v, VarType::Date));
        // Whole days are compared: an update at 46082.1 and provisioning at 46081.9 differ by one
        // day and are marked, though only hours lie between them. On the same day the difference
        // is 0, whichever came first.
        if (versorgt == 0 || tag(serverUpdateDatum) - tag(versorgt) < 1)
            return {};
        const double heute = tag(toOADate(QDateTime::currentDateTime()));
        return tag(serverUpdateDatum) == heute ? QStringLiteral(" *") : QStringLiteral(" **");
    } catch (const AutomationError& fehler) {
        // A value that is no date counts as no provisioning; a failed read is logged.
        platform::os::umwandlungOderProtokollieren(QStringLiteral("Einstellung CLIENTUPDATEVERSORGT"), fehler);
        return {};
    }
}

// True means that the user said Yes and is WARTUNG. It does not mean that the job was planned,
// because VerzeichnisVersorgenEinplanen reports its refusals and errors itself and returns
// nothing.
bool Arbeitsplatz::ClientVersorgen()
{
    // Both dates are shown the German way ("01.03.2026"), with the time only where there is one.
    auto datumText = [](double datum) {
        // 46082.0 shows the day alone, 46082.75 adds "18:00:00".
        const QDateTime d = fromOADate(datum);
        return d.time().msecsSinceStartOfDay() == 0 ? d.toString(QStringLiteral("dd.MM.yyyy"))
                                                    : d.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    };
    QString versorgt;
    try {
        const Variant v = serverMethode(
            QStringLiteral("EinstellungLesen"), {Variant("CLIENTUPDATEVERSORGT"), Variant(0), Variant(0)});
        // A value that is no date is shown as its text. If the read fails, the error is logged,
        // the line stays blank and the question is still asked.
        versorgt = v.isDate() ? datumText(v.asDate()) : toText(v);
    } catch (const AutomationError& fehler) {
        platform::os::fehlerProtokollieren(QStringLiteral("Einstellung CLIENTUPDATEVERSORGT"), fehler);
    }
    // 0 stands for no known update; formatted, it would show the OLE zero day in the year 1899.
    const QString server = serverUpdateDatum == 0 ? QString() : datumText(serverUpdateDatum);
    if (meldung(QStringLiteral("Server Update ausgeführt am: ") + server + kCrLf + kCrLf
                + QStringLiteral("Client Versorgen ausgeführt am: ") + versorgt + kCrLf + kCrLf
                + QStringLiteral("Soll das Versorgen der Clients eingeplant werden?"),
            Mb::YesNo | Mb::Question)
        != Mb::Yes)
        return false;
    VerzeichnisVersorgenEinplanen();
    return benutzerKennung.toUpper() == QLatin1String("WARTUNG");
}

void Arbeitsplatz::VerzeichnisVersorgenEinplanen()
{
    // The right for all Mandanten is checked before any job object is created. Errors end in a
    // message box here and do not reach the caller.
    try {
        if (!platform::automation::MandantenRechtLesen(toText(serverEigenschaft(QStringLiteral("BerechtigungMandant"))))
                 .alle) {
            meldung(QStringLiteral("Sie haben keine Berechtigung für alle Mandanten!"), Mb::OkOnly);
            return;
        }
        const ObjectRef konfig = objectOf(serverMethode(QStringLiteral("CreateObject"), {Variant("Konfiguration")}));
        callMethod(konfig, QStringLiteral("DAVerzeichnisAbgleichen"));
        callMethod(konfig, QStringLiteral("CloseObject"));
        // Shown only after both calls went through, since a failing one jumps to the handler.
        meldung(QStringLiteral("Der Auftrag 'Verzeichnis Dialogarbeitsplatz versorgen'") + kCrLf
                + QStringLiteral("wurde eingeplant."),
            Mb::OkOnly);
    } catch (const AutomationError& e) {
        meldung(e.description(), Mb::Critical);
    }
}

} // namespace workstation
