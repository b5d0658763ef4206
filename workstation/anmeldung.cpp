// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/anmeldung.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "workstation/arbeitsplatz.h"
#include "workstation/strukturtabellen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

namespace workstation
{

using namespace platform::automation;

// Compares user and password as one lower-cased text, so "Anna" with "Geheim" is looked up as
// "annageheim". The configured entries must be lower case themselves to be found.
bool istStandardKennwort(const Arbeitsplatz& ap, const QString& benutzer, const QString& kennwort)
{
    const QString verbunden = benutzer.toLower() + kennwort.toLower();
    return ap.konfiguration.standardKennwörter.contains(verbunden);
}

// Names the computer and program folder for the server in at most 50 characters: a text of 51 is
// cut to 47 and gets three dots. Without a host name a fixed text is returned and the folder is
// left out.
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

// Builds one line of parts separated by " # ", starting with the program's version and file date.
// Optional parts are left out rather than left blank, so a reader cannot rely on their position.
QString clientProgramm(const Arbeitsplatz& ap, const QString& transferModus)
{
    const QFileInfo programm(QCoreApplication::applicationFilePath());
    QString text = QCoreApplication::applicationVersion() + QStringLiteral(" # ")
        + programm.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    if (!transferModus.isEmpty())
        text += QStringLiteral(" # ") + transferModus;
    // The protocol is left out for any name containing CORBA, CORBASSL included; an empty setting
    // is reported as NCACN_IP_TCP.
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

/// The client map: "ALL" and one entry per client number with its institution code.
void mandantenLesen(Arbeitsplatz& ap)
{
    // Emptied first so that a second sign-in does not keep clients of the previous user.
    ap.mandanten.clear();
    bool corba = false;
    // Depends on nutzerBereich, which anmelden reads from the server beforehand.
    const QString klasse = ap.konfiguration.nutzerBereich == QLatin1String("KK") ? QStringLiteral("Krankenkasse")
                                                                                 : QStringLiteral("Krankenhaus");
    const ObjectRef objekt = ap.ServerObjektHolen(klasse, true, corba);
    const QString mandant = toText(ap.serverEigenschaft(QStringLiteral("BerechtigungMandant")));
    // Without ">ALL" the user is limited to the clients named in the text, and the ALL entry gets
    // false. An empty text leaves that entry alone in the map.
    if (!mandant.contains(QLatin1String(">ALL"))) {
        ap.mandanten.insert(QStringLiteral("ALL"), {false, QString()});
        static const QRegularExpression ziffern(QStringLiteral("[0-9]+"));
        // Each run of digits counts as one client number, whatever stands between them: a text
        // with 3 and 17 gives the keys "3" and "17", at the cost of one server call each.
        for (auto it = ziffern.globalMatch(mandant); it.hasNext();) {
            const QString nummer = it.next().captured();
            const Variant ik = callMethod(objekt,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("IK")), Variant(QStringLiteral("WHERE Nummer = ") + nummer)});
            ap.mandanten.insert(nummer, {false, toText(ik)});
        }
        return;
    }
    // A user allowed everything gets the clients in a single read of number and institution code.
    const Variant zeilen = callMethod(objekt,
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of({Variant("Nummer"), Variant("IK")}, 1)), Variant(QStringLiteral("WHERE Nummer > 0"))});
    // An answer that is not an array counts as no rows, and rows with fewer than two columns are
    // passed over, so ALL is still entered below.
    if (zeilen.isArray())
        for (const Variant& zeile : zeilen.asArray()) {
            if (!zeile.isArray() || zeile.asArray().size() < 2)
                continue;
            // The columns are addressed from the lower bound, because an automation array may
            // start at 0 or at 1.
            const SafeArray& z = zeile.asArray();
            ap.mandanten.insert(toText(z.at(z.lowerBound())), {false, toText(z.at(z.lowerBound() + 1))});
        }
    ap.mandanten.insert(QStringLiteral("ALL"), {true, QString()});
}

} // namespace

// Signs the user in and fills the Arbeitsplatz from the server session. An AutomationError does
// not leave the method but becomes the result's kind and text; other exceptions pass through.
Anmeldeergebnis anmelden(Arbeitsplatz& ap, const QString& benutzer, const QString& kennwort)
{
    Anmeldeergebnis e;
    // A reference into the result, so that after an error it still names the step that was
    // reached.
    QString& schritt = e.schritt;
    try {
        ap.wartungsBenutzer = benutzer.toUpper() == QLatin1String("WARTUNG");
        // Remembered before the server has checked the password, so it can be set even when the
        // sign-in fails. The maintenance user is exempt.
        if (!ap.wartungsBenutzer && istStandardKennwort(ap, benutzer, kennwort))
            ap.standardKennwort = kennwort;
        // A session from an earlier attempt is used again; it stays in place when the sign-in
        // fails.
        if (!ap.serverSession) {
            schritt = QStringLiteral("D:Create:Server.Session");
            ap.serverSession = createObject(QStringLiteral("kalVORITesServer.Session"));
        }
        schritt = QStringLiteral("E");
        ap.konfiguration.userName = benutzer;
        // A session that is already authorized skips SessionAnmelden and goes straight on to
        // reading the properties.
        if (!toBoolean(ap.serverMethode(QStringLiteral("BerechtigungPrüfen")))) {
            SafeArray info = SafeArray::of({Variant::missing(), Variant(QString()), Variant(QString())});
            // The computer and program texts are sent only when the program does not run on the
            // server machine; otherwise both stay empty.
            if (!ap.serverRechner) {
                info(1) = Variant(clientRechner(ap.konfiguration.programmVerzeichnisClient));
                info(2) = Variant(clientProgramm(ap, QString()));
            }
            Args args {Variant(benutzer), Variant(kennwort), Variant(QStringLiteral("Kein Dialog")), Variant(info)};
            // The fourth argument goes by reference because the server may replace the array with
            // the date of the last login. If no date comes back, letzterLogin keeps its value.
            args.markByRef(3);
            ap.serverRufen(QStringLiteral("SessionAnmelden"), InvokeKind::Method, args);
            if (args.positional[3].isDate())
                ap.letzterLogin = args.positional[3].asDate();
        }
        // The installation served: its version and the three values the server keeps for it.
        ap.konfiguration.version = toText(ap.serverEigenschaft(QStringLiteral("Version")));
        ap.konfiguration.versionDatum = toText(ap.serverEigenschaft(QStringLiteral("VersionDatum")));
        ap.konfiguration.einrichtungsTyp = toText(ap.serverEigenschaft(QStringLiteral("EinrichtungsTyp")));
        for (auto [member, ziel] : {std::pair {"NutzerBereich", &ap.konfiguration.nutzerBereich},
                 std::pair {"NutzArt", &ap.konfiguration.nutzArt},
                 std::pair {"ProduktArt", &ap.konfiguration.produktArt}}) {
            // Each of the three is read on its own: if the server rejects one, the configuration
            // keeps its previous value and the sign-in goes on.
            try {
                *ziel = toText(ap.serverEigenschaft(QString::fromUtf8(member)));
            } catch (const AutomationError&) { }
        }
        schritt = QStringLiteral("F");
        // Must follow the loop above, since the class asked for the clients depends on
        // nutzerBereich.
        mandantenLesen(ap);
        schritt = QStringLiteral("G");
        ap.anzeigeTyp = toLong(ap.serverEigenschaft(QStringLiteral("AnzeigeTyp")));
        ap.benutzerKennung = toText(ap.serverEigenschaft(QStringLiteral("BenutzerKennung")));
        ap.benutzerNummer = toLong(ap.serverEigenschaft(QStringLiteral("BenutzerNummer")));
        ap.benutzerDrucker = toText(ap.serverEigenschaft(QStringLiteral("BenutzerDrucker")));
        ap.berechtigungAlleVorsysteme = toBoolean(ap.serverEigenschaft(QStringLiteral("BerechtigungAlleVorsysteme")));
        ap.berechtigteVorsysteme = ap.serverEigenschaft(QStringLiteral("BerechtigteVorsysteme"));
        // Set before the tables are fetched and the log is written; if one of these fails, the
        // handler below takes it back.
        ap.angemeldet = true;
        ap.strukturtabellen().TabelleHolen(QStringLiteral("GesetzesVorlage"));
        ap.strukturtabellen().TabelleHolen(QStringLiteral("VersandEinheitsTyp"));
        ap.LogSchreiben(100, QStringLiteral("Benutzer ") + ap.benutzerKennung + QStringLiteral(" angemeldet"));
        e.art = Anmeldeergebnis::Art::Angemeldet;
    } catch (const AutomationError& f) {
        e.text = f.description();
        // The kind is recognized by number or by exact text, so an error that arrives with another
        // number is still sorted correctly. The wording must therefore match the server's message
        // to the letter.
        if (f.number() == -90007 || f.description() == QLatin1String("Die Gültigkeit des Kennworts ist abgelaufen!"))
            e.art = Anmeldeergebnis::Art::Abgelaufen;
        else if (f.number() == -90002
            || f.description() == QLatin1String("Die Benutzerkennung oder das Kennwort ist nicht zulässig!"))
            e.art = Anmeldeergebnis::Art::Abgewiesen;
        else
            e.art = Anmeldeergebnis::Art::Fehler;
        // Only this flag is reset; the user name, the session and properties already read stay as
        // they were when the error came.
        ap.angemeldet = false;
    }
    return e;
}

} // namespace workstation
