// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/core/anmeldung.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/os/event_log.h"
#include "platform/os/paths.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/modul_holen.h"
#include "workstation/core/programm_tabelle.h"
#include "workstation/core/satz_zeilen.h"
#include "workstation/core/strukturtabellen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSysInfo>

namespace workstation
{

using namespace platform::automation;

// Carries a login from the server connection to the loaded user data, and does the checks and
// program starts that surround it. The work goes through the passed Arbeitsplatz: its server calls
// fetch the data, and its fields keep the session, the settings and the user's rights for later
// code. The login creates a session if none exists, signs the user in, reads the installation's
// settings, then the clients, then the user's own values; the clients come after the settings
// because nutzerBereich selects the class they are read from. Login errors come back as a result
// kind with the last step reached, while the list display and the start module handle their own
// errors.
bool istStandardKennwort(const Arbeitsplatz& ap, const QString& benutzer, const QString& kennwort)
{
    // The two parts are joined without a separator: "Anna" and "Start" are looked up as
    // "annastart".
    const QString verbunden = benutzer.toLower() + kennwort.toLower();
    return ap.konfiguration.standardKennwörter.contains(verbunden);
}

// The limit of 50 characters covers the whole text, computer name and " # " included. A text of 50
// stays as it is; one of 63 keeps its first 47 characters and gets "...", which makes 50 again.
// Without a host name the folder is left out too.
QString clientRechner(const QString& programmVerzeichnis)
{
    QString rechner = QSysInfo::machineHostName();
    if (rechner.isEmpty())
        return QStringLiteral("ComputerName<Leer>");
    QString text = rechner + QStringLiteral(" # ") + programmVerzeichnis;
    if (text.size() > 50)
        text = text.left(47) + QStringLiteral("...");
    return text;
}

// The parts are joined by " # " and the optional ones are left out, not sent empty, so a part's
// position varies. Version with file date, system name and update state are present in every text.
QString clientProgramm(const Arbeitsplatz& ap, const QString& transferModus)
{
    const QFileInfo programm(QCoreApplication::applicationFilePath());
    QString text = QCoreApplication::applicationVersion() + QStringLiteral(" # ")
        + programm.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    if (!transferModus.isEmpty())
        text += QStringLiteral(" # ") + transferModus;
    // This test uses the configured spelling: "CORBA" and "CORBASSL" add nothing, "HTTP" adds
    // itself, and an empty setting adds "NCACN_IP_TCP".
    if (!ap.konfiguration.serverProtokoll.contains(QLatin1String("CORBA")))
        text += QStringLiteral(" # ")
            + (ap.konfiguration.serverProtokoll.isEmpty() ? QStringLiteral("NCACN_IP_TCP")
                                                          : ap.konfiguration.serverProtokoll);
    if (ap.konfiguration.useLocalAppData)
        text += QStringLiteral(" # APPDATA");
    text += QStringLiteral(" # ") + QSysInfo::prettyProductName();
    text += QStringLiteral(" # Update:")
        + (ap.konfiguration.automatischUpdaten ? QStringLiteral("AUTO") : QStringLiteral("INAKTIV"));
    return text;
}

namespace
{
/// The workstation program that could not connect: its version, date and folder, so that an
/// administrator sees which installation failed; empty when the program file cannot be found.
QString clientZeile(const Arbeitsplatz& ap)
{
    const QFileInfo programm(QCoreApplication::applicationFilePath());
    // The empty result lets verbindungsFehlerText end its message with the step.
    if (!programm.exists())
        return {};
    return QStringLiteral("\r\nClient: ") + QCoreApplication::applicationVersion() + QStringLiteral(" -- ")
        + programm.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + QStringLiteral("\r\n")
        + ap.konfiguration.programmVerzeichnisClient;
}
} // namespace

QString verbindungsFehlerText(const Arbeitsplatz& ap, const Anmeldeergebnis& e)
{
    // The direct connection is named in words a user knows, not by another platform's transport
    // name.
    const QString protokoll = ap.konfiguration.serverProtokoll.toUpper();
    // The prefix test also covers "CORBASSL" and "HTTPS", and the upper-case copy makes it
    // independent of how the setting is written.
    const bool fern = protokoll.startsWith(QLatin1String("CORBA")) || protokoll.startsWith(QLatin1String("HTTP"));
    // With "https" and step "B" the last line reads "Protokoll: HTTPS -- Abschnitt: B"; a direct
    // connection starts that line at "Abschnitt: ".
    return QStringLiteral("Verbindung zum Server nicht möglich!\r\n\r\nFehler: ") + e.text + QStringLiteral("\r\n\r\n")
        + (fern ? QStringLiteral("Protokoll: ") + protokoll + QStringLiteral(" -- ") : QString())
        + QStringLiteral("Abschnitt: ") + e.schritt + clientZeile(ap);
}

namespace
{

/// The client map: "ALL" and one entry per client number with its institution code.
void mandantenLesen(Arbeitsplatz& ap)
{
    // Emptied first, so that a repeated login does not keep clients of the user before.
    ap.mandanten.clear();
    // ServerObjektHolen needs this output argument; its value is not used here.
    bool corba = false;
    // nutzerBereich must already hold the value of the current installation, which is why anmelden
    // reads it from the session before calling this function.
    const QString klasse = ap.konfiguration.nutzerBereich == QLatin1String("KK") ? QStringLiteral("Krankenkasse")
                                                                                 : QStringLiteral("Krankenhaus");
    const QString mandant = toText(ap.serverEigenschaft(QStringLiteral("BerechtigungMandant")));
    // A user without the right to read the client class still logs in: the clients keep their
    // numbers without IKs, and what needs the class says so where it is used.
    // A refused class ends the login at once; it is not tried again.
    ObjectRef objekt;
    try {
        objekt = ap.ServerObjektHolen(klasse, true, corba);
    } catch (const AutomationError& f) {
        // Only the refused right is tolerated and leaves objekt empty. Any other error goes on to
        // the catch block of anmelden and fails the login at step "F".
        if (f.number() != -90101)
            throw;
        ap.LogSchreiben(10, QStringLiteral("Mandanten ohne IK: ") + f.description());
    }
    const platform::automation::MandantenRecht recht = platform::automation::MandantenRechtLesen(mandant);
    // A restricted user gets "ALL" with the flag false and then one entry per permitted number.
    // Each IK costs one FeldLesen call; without the class object the number is still entered, with
    // an empty IK.
    if (!recht.alle) {
        ap.mandanten.insert(QStringLiteral("ALL"), {false, QString()});
        for (const QString& nummer : recht.nummernTexte()) {
            const Variant ik = objekt ? callMethod(objekt,
                                   QStringLiteral("FeldLesen"),
                                   {Variant(QStringLiteral("IK")), Variant(QStringLiteral("WHERE Nummer = ") + nummer)})
                                      : Variant(QString());
            ap.mandanten.insert(nummer, {false, toText(ik)});
        }
        return;
    }
    // With the right to all clients but no class object there is no source for the numbers, so
    // "ALL" is the only entry and carries the flag true.
    if (!objekt) {
        ap.mandanten.insert(QStringLiteral("ALL"), {true, QString()});
        return;
    }
    // The field list fixes the column order that the loop below relies on: z[0] is the number,
    // z[1] the IK.
    const Variant zeilen = callMethod(objekt,
        QStringLiteral("RecordSetLesen"),
        {feldListe({"Nummer", "IK"}), Variant(QStringLiteral("WHERE Nummer > 0"))});
    // Rows with fewer than two values are skipped, which keeps the access to z[1] within range.
    for (const auto& z : satzZeilen(zeilen))
        if (z.size() >= 2)
            ap.mandanten.insert(toText(z[0]), {false, toText(z[1])});
    ap.mandanten.insert(QStringLiteral("ALL"), {true, QString()});
}

} // namespace

// Converts each AutomationError raised inside the try block into a result, so callers look at art
// instead of catching it. Other exception types pass through.
Anmeldeergebnis anmelden(Arbeitsplatz& ap, const QString& benutzer, const QString& kennwort)
{
    Anmeldeergebnis e;
    // A reference into the result: whatever step was set last before an error is what the caller
    // finds in e.schritt. Each step must therefore be set before the call it describes.
    QString& schritt = e.schritt;
    try {
        ap.wartungsBenutzer = benutzer.toUpper() == QLatin1String("WARTUNG");
        // The entered password is kept in standardKennwort only when it is one of the configured
        // values; the user "WARTUNG", in any letter case, is exempt from this check.
        if (!ap.wartungsBenutzer && istStandardKennwort(ap, benutzer, kennwort))
            ap.standardKennwort = kennwort;
        const QString protokoll = ap.konfiguration.serverProtokoll.toUpper();
        const bool fern = protokoll == QLatin1String("CORBA") || protokoll == QLatin1String("HTTP")
            || protokoll == QLatin1String("CORBASSL") || protokoll == QLatin1String("HTTPS");
        // A session left by an earlier attempt is used again, so repeated tries do not create a
        // new one each time.
        if (!fern && !ap.serverSession) {
            schritt = QStringLiteral("D:Create:Server.Session");
            ap.serverSession = createObject(QStringLiteral("kalVORITesServer.Session"));
        }
        if (fern) {
            const QString server = ap.serverListeText;
            // The choice is stored only when it differs from the configured server and the
            // "server" switch is absent; a server given by switch does not change the settings.
            if (server != ap.konfiguration.serverName && !ap.schalter.enthält(QStringLiteral("server"))) {
                // The old server name goes to the front of the history; the chosen one is kept.
                schritt = QStringLiteral("A");
                QStringList historie = ap.konfiguration.serverHistory;
                // Removing the old name before it is put in front keeps it from appearing twice.
                // With the history B, C, A, the old server A and the new server B, the list
                // becomes A, B, C.
                historie.removeAll(ap.konfiguration.serverName);
                if (!ap.konfiguration.serverName.isEmpty())
                    historie.prepend(ap.konfiguration.serverName);
                // The array starts at index 0 but the names start at 1. Two names give the bounds
                // 0 to 2 with slot 0 left unassigned.
                SafeArray liste(0, qint32(historie.size()));
                for (qsizetype i = 0; i < historie.size(); ++i)
                    liste(qint32(i + 1)) = Variant(historie.at(i));
                // With a settings writer, storing is left to it; without one the values are set in
                // the configuration directly, so they hold for this run.
                if (ap.einstellungSchreiben) {
                    ap.einstellungSchreiben(QStringLiteral("ServerHistory"), Variant(liste));
                    ap.einstellungSchreiben(QStringLiteral("ServerName"), Variant(server));
                } else {
                    ap.konfiguration.serverHistory = historie;
                    ap.konfiguration.serverName = server;
                }
            }
            if (!ap.serverSession) {
                schritt = QStringLiteral("B:Create:Proxy.CorbaClient");
                const ObjectRef client = createObject(QStringLiteral("KTSProxy.CorbaClient"));
                // The step changes from "B:Create:Proxy.CorbaClient" to "B" so that an error text
                // tells a failed creation from a failed InitClient.
                schritt = QStringLiteral("B");
                // The client receives protocol, server and program folder before the proxy session
                // is created below; keep this order.
                callMethod(client,
                    QStringLiteral("InitClient"),
                    {Variant(protokoll),
                        Variant(server),
                        Variant(platform::os::toWindowsPath(ap.konfiguration.programmVerzeichnisClient))});
                // The proxy component is part of this program: there is no .NET assembly to
                // register (RegASM) when it answers another type.
                schritt = QStringLiteral("B:Create:Proxy.Session");
                ap.serverSession = createObject(QStringLiteral("KTSProxy.Session"));
            }
        }
        schritt = QStringLiteral("E");
        if (ap.einstellungSchreiben)
            ap.einstellungSchreiben(QStringLiteral("UserName"), Variant(benutzer));
        ap.konfiguration.userName = benutzer;
        // When the session already answers true, the login call is skipped and letzterLogin keeps
        // its value. The settings and user data below are read in both cases.
        if (!toBoolean(ap.serverMethode(QStringLiteral("BerechtigungPrüfen")))) {
            // Slot 0 is passed as a missing argument; slots 1 and 2 describe the computer and the
            // program. On the server computer both stay empty strings.
            SafeArray info = SafeArray::of({Variant::missing(), Variant(QString()), Variant(QString())});
            if (!ap.serverRechner) {
                info(1) = Variant(clientRechner(ap.konfiguration.programmVerzeichnisClient));
                info(2) = Variant(clientProgramm(ap, ap.transferModus));
            }
            Args args {Variant(benutzer), Variant(kennwort), Variant(QStringLiteral("Kein Dialog")), Variant(info)};
            // The argument at index 3 works in both directions: it carries the client description
            // to the server and may come back as a date. Without the by-reference mark the reply
            // could not be read from args afterwards.
            args.markByRef(3);
            ap.serverRufen(QStringLiteral("SessionAnmelden"), InvokeKind::Method, args);
            // Any other type in this place leaves the earlier letzterLogin untouched.
            if (args.positional[3].isDate())
                ap.letzterLogin = args.positional[3].asDate();
        }
        if (ap.oberflaeche.splashText)
            ap.oberflaeche.splashText(QStringLiteral("Benutzeranmeldung... Ok"));
        // The installation served: its version and the three values the server keeps for it.
        ap.konfiguration.version = toText(ap.serverEigenschaft(QStringLiteral("Version")));
        // The date of the version is shown to users: German, as "01.03.2026".
        const Variant versionDatum = ap.serverEigenschaft(QStringLiteral("VersionDatum"));
        // A real date value is formatted here; a value of another type is taken over as its text.
        ap.konfiguration.versionDatum = versionDatum.isDate()
            ? platform::automation::fromOADate(versionDatum.asDate()).toString(QStringLiteral("dd.MM.yyyy"))
            : toText(versionDatum);
        ap.konfiguration.einrichtungsTyp = toText(ap.serverEigenschaft(QStringLiteral("EinrichtungsTyp")));
        // Each of the three values is read in its own try block, so one failure neither stops the
        // login nor the other reads; the field then keeps its former value. A session that lacks
        // the member is passed over silently, other errors are logged.
        for (auto [member, ziel] : {std::pair {"NutzerBereich", &ap.konfiguration.nutzerBereich},
                 std::pair {"NutzArt", &ap.konfiguration.nutzArt},
                 std::pair {"ProduktArt", &ap.konfiguration.produktArt}}) {
            try {
                *ziel = toText(ap.serverEigenschaft(QString::fromUtf8(member)));
            } catch (const AutomationError& fehler) {
                if (fehler.number() != platform::automation::RuntimeError::MemberNotFound)
                    platform::os::fehlerProtokollieren(
                        QStringLiteral("Eigenschaft der Sitzung ") + QString::fromUtf8(member), fehler);
            }
        }
        schritt = QStringLiteral("F");
        // Must follow the loop above, since the class to read depends on nutzerBereich.
        mandantenLesen(ap);
        schritt = QStringLiteral("G");
        ap.anzeigeTyp = toLong(ap.serverEigenschaft(QStringLiteral("AnzeigeTyp")));
        ap.benutzerKennung = toText(ap.serverEigenschaft(QStringLiteral("BenutzerKennung")));
        ap.benutzerNummer = toLong(ap.serverEigenschaft(QStringLiteral("BenutzerNummer")));
        ap.benutzerDrucker = toText(ap.serverEigenschaft(QStringLiteral("BenutzerDrucker")));
        ap.berechtigungAlleVorsysteme = toBoolean(ap.serverEigenschaft(QStringLiteral("BerechtigungAlleVorsysteme")));
        ap.berechtigteVorsysteme = ap.serverEigenschaft(QStringLiteral("BerechtigteVorsysteme"));
        // Set before the access data and the two structure tables are handled. If one of those
        // calls raises an AutomationError, the catch block takes the flag back.
        ap.angemeldet = true;
        ap.ZugangMerken(benutzer, kennwort);
        ap.strukturtabellen().TabelleHolen(QStringLiteral("GesetzesVorlage"));
        ap.strukturtabellen().TabelleHolen(QStringLiteral("VersandEinheitsTyp"));
        ap.LogSchreiben(100, QStringLiteral("Benutzer ") + ap.benutzerKennung + QStringLiteral(" angemeldet"));
        e.art = Anmeldeergebnis::Art::Angemeldet;
    } catch (const AutomationError& f) {
        e.text = f.description();
        // Number and text are both accepted, so an error that arrives with the known text but
        // another number is still classified. The same holds for the refused login below, and
        // changing either German text here breaks that match.
        if (f.number() == -90007 || f.description() == QStringLiteral("Die Gültigkeit des Kennworts ist abgelaufen!"))
            e.art = Anmeldeergebnis::Art::Abgelaufen;
        else if (f.number() == -90002
            || f.description() == QStringLiteral("Die Benutzerkennung oder das Kennwort ist nicht zulässig!"))
            e.art = Anmeldeergebnis::Art::Abgewiesen;
        else if (f.number() == -90101)
            e.art = Anmeldeergebnis::Art::Verweigert;
        else
            e.art = Anmeldeergebnis::Art::Fehler;
        ap.angemeldet = false;
    }
    return e;
}

} // namespace workstation

namespace workstation
{

namespace
{

// Makes a quoted SQL literal and doubles each quote inside it: a'b becomes 'a''b'. The value can
// therefore not end the literal early.
QString sqlText(const QString& s)
{
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Accepts any variant: one that is not an array gives an empty list, and elements that are not
// strings or are empty are dropped. The loop takes its limits from the array, so the lower bound
// need not be 0.
QStringList textListe(const Variant& v)
{
    QStringList liste;
    if (!v.isArray())
        return liste;
    const SafeArray& a = v.asArray();
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i)
        if (a.at(i).isString() && !a.at(i).asString().isEmpty())
            liste.append(a.at(i).asString());
    return liste;
}

/// `BerechtigungenInVariant`: the institution codes of the user's clients.
QStringList berechtigungenInVariant(Arbeitsplatz& ap, const QString& mandant)
{
    ap.LogSchreiben(10, QStringLiteral("BerechtigungenInVariant"));
    const QString nummern = platform::automation::MandantenRechtLesen(mandant).nummernListe();
    // Without numbers the condition below would read "IN ()", which is not valid SQL, so the
    // function returns before it asks for the object.
    if (nummern.isEmpty())
        return {};
    bool corba = false;
    const ObjectRef kh = ap.ServerObjektHolen(QStringLiteral("Krankenhaus"), true, corba);
    const Variant iks = callMethod(kh,
        QStringLiteral("FelderLesen"),
        {Variant("IK"), Variant(QStringLiteral("WHERE Nummer IN (") + nummern + QLatin1Char(')'))});
    QStringList codes;
    if (iks.isArray()) {
        const SafeArray& a = iks.asArray();
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
            const Variant& e = a.at(i);
            // An element may be a plain value or an array of its own; from a non-empty inner array
            // the last value is taken.
            const Variant w = e.isArray() && e.asArray().size() > 0 ? e.asArray().at(e.asArray().upperBound()) : e;
            // Clients without a code are left out. An empty code would match every file name in
            // the contains test of NegativListe.
            if (!w.isEmpty() && !w.isNull() && !toText(w).isEmpty())
                codes.append(toText(w));
        }
    }
    return codes;
}

} // namespace

// Looks at files directly in the folder, not in subfolders, sorted by name. A folder that does not
// exist gives an empty list, which updDateienPrüfen treats as no leftovers.
QStringList updDateien(const Arbeitsplatz& ap)
{
    return QDir(ap.konfiguration.programmVerzeichnisClient)
        .entryList({QStringLiteral("*.UPD"), QStringLiteral("*.upd")}, QDir::Files, QDir::Name);
}

bool updDateienPrüfen(Arbeitsplatz& ap)
{
    const QStringList dateien = updDateien(ap);
    // The server computer goes on even when such files exist.
    if (ap.serverRechner || dateien.isEmpty())
        return true;
    const QString crlf = QStringLiteral("\r\n");
    // Yes continues the login at once. Any other answer, including the Ok that the default message
    // handler returns, leads to the details below.
    if (ap.meldung(QStringLiteral("Das Update des Dialogarbeitsplatzes wurde") + crlf
                + QStringLiteral("nicht vollständig abgeschlossen!") + crlf + crlf
                + QStringLiteral("Bitte wenden Sie sich an Ihre Administration!") + crlf + crlf
                + QStringLiteral("Anmeldung fortsetzen ohne weitere Details?"),
            Mb::YesNo | Mb::Exclamation)
        == Mb::Yes)
        return true;
    QString text = QStringLiteral("Im Installationsverzeichnis befinden sich UPD-Dateien für ein Client Update.") + crlf
        + crlf + ap.konfiguration.programmVerzeichnisClient + crlf + crlf;
    for (const QString& d : dateien)
        text += d + crlf;
    // There is no VirtualStore copy of the configuration file here: the parent of the temporary
    // folder stands in its place, as on a Windows system without one.
    text += crlf + ap.konfiguration.konfigurationServer + crlf + crlf
        + QDir::cleanPath(QDir::tempPath() + QStringLiteral("/..")) + crlf + crlf
        + QStringLiteral("Automatisches Update: ")
        + (ap.konfiguration.automatischUpdaten ? QStringLiteral("Wahr") : QStringLiteral("Falsch")) + crlf + crlf
        + QStringLiteral("Fehlerbehebung:") + crlf
        + QStringLiteral("Starten Sie den Dialogarbeitsplatz mit Rechtsklick 'Als Administrator ausführen'!");
    ap.meldung(text, Mb::Information);
    // The answer decides only whether the update is started. The function returns false in both
    // cases, so declining the update does not continue the login.
    if (ap.meldung(QStringLiteral("Soll jetzt ein vollständiges Client Update ausgeführt werden?") + crlf + crlf
                + QStringLiteral("Hinweis: Erweiterte Adminrechte gegebenfalls erforderlich!"),
            Mb::YesNo | Mb::Question)
        == Mb::Yes)
        ap.ClientUpdateAusführen(Variant(true), false, false);
    return false;
}

// Opens at most one list per call and looks through "NEGATIVLISTE" before "FEHLERLISTE". An
// AutomationError is written to the run log and goes no further, so the caller continues without a
// list.
void NegativListe(Arbeitsplatz& ap)
{
    ap.LogSchreiben(10, QStringLiteral("NegativListe"));
    try {
        if (!toBoolean(ap.serverEigenschaft(QStringLiteral("InfoListenAnzeigen"))))
            return;
        const QString mandant = toText(ap.serverEigenschaft(QStringLiteral("BerechtigungMandant")));
        const bool alle = platform::automation::MandantenRechtLesen(mandant).alle;
        QStringList codes;
        // A restricted user's files are matched by institution code, so without a code there is
        // nothing to look for.
        if (!alle) {
            codes = berechtigungenInVariant(ap, mandant);
            if (codes.isEmpty())
                return;
        }
        // DateiLesen has to come before the program start: 173 is started without arguments and is
        // not told the file name here.
        auto lesenUndZeigen = [&](const ObjectRef& ordner, const QString& datei) {
            callMethod(ordner, QStringLiteral("DateiLesen"), {Variant(datei)});
            ap.ModulStarten(173, Variant::missing(), Variant::missing());
        };
        for (const char* name : {"NEGATIVLISTE", "FEHLERLISTE"}) {
            const ObjectRef ordner
                = objectOf(ap.serverMethode(QStringLiteral("Verzeichnis"), {Variant(QString::fromUtf8(name))}));
            const QStringList dateien = textListe(getProperty(ordner, QStringLiteral("dateien")));
            auto neu = [](const QString& d) { return d.startsWith(QLatin1String("NEU"), Qt::CaseInsensitive); };
            if (!alle) {
                // The codes form the outer loop, so their order outranks that of the files. With
                // the codes A, B and the files NEU_B, NEU_A, the file NEU_A is opened.
                for (const QString& code : codes)
                    for (const QString& d : dateien)
                        if (neu(d) && d.contains(code)) {
                            lesenUndZeigen(ordner, d);
                            return;
                        }
                // No match in this folder: go on to the next folder name and skip the lookup meant
                // for users with all clients.
                continue;
            }
            bool corba = false;
            const ObjectRef kh = ap.ServerObjektHolen(QStringLiteral("Krankenhaus"), true, corba);
            for (const QString& d : dateien) {
                const qsizetype csv = d.indexOf(QLatin1String(".csv"));
                // The code is the nine characters before ".csv", so fewer than nine there cannot
                // hold one. A name without ".csv" in lower case gives -1 and is skipped by the
                // same test.
                if (!neu(d) || csv < 9)
                    continue;
                // The code comes from a file name: it reaches the condition only as a text literal.
                const QString ik = d.mid(csv - 9, 9);
                const Variant nummer = callMethod(kh,
                    QStringLiteral("FeldLesen"),
                    {Variant("Nummer"), Variant(QStringLiteral("WHERE IK = ") + sqlText(ik))});
                // An empty answer means that no client has this code; the next file is tried.
                if (!nummer.isEmpty() && !nummer.isNull() && !toText(nummer).isEmpty()) {
                    lesenUndZeigen(ordner, d);
                    return;
                }
            }
        }
    } catch (const AutomationError& e) {
        ap.LogSchreiben(400, QStringLiteral("NegativListe: ") + e.description());
    }
}

qint64 StartModulStarten(Arbeitsplatz& ap)
{
    QString modul;
    try {
        modul = toText(ap.serverEigenschaft(QStringLiteral("StartModul"))).trimmed();
    } catch (const AutomationError& fehler) {
        // Neither case stops the start: a session without this property is normal and passes
        // silently, other errors are logged, and in both modul stays empty and program 172 is
        // started.
        if (fehler.number() != platform::automation::RuntimeError::MemberNotFound)
            platform::os::fehlerProtokollieren(QStringLiteral("StartModul"), fehler);
    }
    if (modul.isEmpty())
        return ap.ModulStarten(172, Variant::missing(), Variant::missing());
    // The name comes from the server: it must name a file of the program folder, nothing else.
    if (!modulNameZulässig(modul)) {
        ap.meldung(QStringLiteral("Ungültiges Startmodul: >") + modul + QLatin1Char('<'), Mb::Critical);
        return 0;
    }
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // The child would otherwise inherit this variable, because the environment is a copy of the
    // program's own.
    umgebung.remove(passwortVariable());
    QString fehler;
    // Without a start function the result is 0 as well, and the message below then ends without a
    // cause.
    const qint64 pid = ap.system.starten
        ? ap.system.starten(ap.konfiguration.programmVerzeichnisClient + programmDateiName(modul),
            {QStringLiteral("-kalVORI Tessaro Client")},
            umgebung,
            &fehler)
        : 0;
    if (pid == 0)
        ap.meldung(
            QStringLiteral("Das Startmodul ") + modul + QStringLiteral(" kann nicht gestartet werden: ") + fehler,
            Mb::Exclamation);
    return pid;
}

} // namespace workstation
