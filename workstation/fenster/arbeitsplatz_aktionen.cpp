// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/fenster/arbeitsplatz_aktionen.h"

#include "framework/base/clnt_konfig.h"
#include "framework/base/konfig_var.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/os/event_log.h"
#include "platform/os/file_version.h"
#include "platform/os/file_write.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/satz_zeilen.h"
#include "workstation/fenster/fenster_bausteine.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QUrl>

#include <map>
#include <memory>

using namespace platform::automation;

namespace workstation
{

// Holds the actions behind the workstation's window: process lamps and status colour, starting,
// stopping and releasing the server processes, overdue orders, help pages, documents and the
// remote maintenance tool. Each Arbeitsplatz gets one Arbeitsplatzaktionen object through von(),
// kept until vergessen(). KonfigurationÜbernehmen fills the time rules that ServerProzesseSteuern
// reads when it releases processes, and ProzeßLesen refreshes the flag that decides whether a stop
// still has to be lifted. stoppZeit ties the stop routines together: a valid time means that this
// workstation has stopped the processes. Server calls go through m_ap or the prozesse object, and
// their errors reach the caller unless a routine catches them itself.
bool Rückmeldung::läuft(const QString& text)
{
    // Only the three resting texts count as not running; a text not known here counts as running.
    return text != NichtAktiv && text != Gesperrt && text != WirdGestartet;
}

qint32 prozessLampeSetzen(Lampenzeiten& z, int i, const QString& text, const QDateTime& jetzt, const QDateTime& login)
{
    if (Rückmeldung::läuft(text)) {
        // The entry is kept with an invalid time instead of being removed. That tells "ran at the
        // last refresh" from "never stored", for which the login time would count.
        z.zeit[i] = QDateTime();
        z.läuftGemerkt[i] = true;
        return text == Rückmeldung::Unterbrochen ? Farbe::Gelb : Farbe::Grün;
    }
    // Never stored: the login time counts, so a process that never ran turns red five minutes
    // after the login. An empty value (it ran at the previous refresh) starts the clock now.
    const QDateTime seit = z.zeit.contains(i) ? z.zeit.value(i) : login;
    // The first refresh after a run starts the clock and is yellow; so is the first one when no
    // login time is known.
    if (!seit.isValid()) {
        z.zeit[i] = jetzt;
        return Farbe::Gelb;
    }
    // Exactly 300 seconds are still yellow. With a login at 08:00:00 and a process that never ran,
    // the lamp is yellow at 08:05:00 and red at 08:05:01.
    return seit.secsTo(jetzt) > 300 ? Farbe::Rot : Farbe::Gelb;
}

qint32 prozessZeileSetzen(Lampenzeiten& z, int i, const QString& text, const QDateTime& jetzt)
{
    // Unlike prozessLampeSetzen, this one knows no login time: a running process loses its entry
    // and the first idle refresh starts the clock. Used on the same z and i, the removal would
    // send the lamp back to the login time, so the two need separate entries.
    if (Rückmeldung::läuft(text)) {
        z.zeit.remove(i);
        return text == Rückmeldung::Unterbrochen ? Farbe::Gelb : Farbe::Grün;
    }
    // value() gives an invalid time for a missing entry, so a missing and an empty one are treated
    // alike.
    if (!z.zeit.value(i).isValid())
        z.zeit[i] = jetzt;
    return z.zeit.value(i).secsTo(jetzt) > 300 ? Farbe::Rot : Farbe::Gelb;
}

QString ZeitstempelLiteral(const QDateTime& zeit)
{
    // This is the ODBC escape form of a timestamp, quotes and braces included, ready to be put
    // into a condition. Fractions of a second are dropped.
    return QStringLiteral("{ts '") + zeit.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral("'}");
}

QStringList ziffernfolgen(const QString& text)
{
    return platform::automation::MandantenRechtLesen(text).nummernTexte();
}

// --- code signature

bool Programmsignatur::signiert(const QString& datei, const QString& manifest)
{
    // Looks up the file's SHA-256 digest in the manifest and compares it with the digest of the
    // file as it is now. Whatever cannot be read or found answers false. Without a given manifest,
    // the one in the file's own folder is used.
    const QFileInfo info(datei);
    if (!info.isFile())
        return false;
    QFile m(manifest.isEmpty() ? info.absoluteDir().filePath(manifestName()) : manifest);
    if (!m.open(QIODevice::ReadOnly))
        return false;
    QByteArray erwartet;
    while (!m.atEnd()) {
        const QString zeile = QString::fromUtf8(m.readLine()).trimmed();
        const qsizetype trenner = zeile.indexOf(QLatin1Char(' '));
        // A usable line has 64 digest characters, then a space, then the name. Lines whose first
        // space is elsewhere, empty ones included, are skipped.
        if (trenner != 64)
            continue;
        QString name = zeile.mid(trenner).trimmed();
        // The star is the mark for binary mode that sha256sum puts before a name.
        if (name.startsWith(QLatin1Char('*')))
            name.remove(0, 1);
        // The bare file name is compared, with case, so an entry with a folder in it does not
        // match. If a name is listed twice, the last line counts. The digest is put in lower case
        // because toHex() below gives lower case.
        if (name == info.fileName())
            erwartet = zeile.left(64).toLatin1().toLower();
    }
    // A program without an entry is refused just like one with a wrong digest.
    if (erwartet.isEmpty())
        return false;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f))
        return false;
    return h.result().toHex() == erwartet;
}

bool Programmsignatur::manifestSchreiben(const QString& ordner, const QStringList& dateien)
{
    QByteArray text;
    for (const QString& name : dateien) {
        QFile f(QDir(ordner).filePath(name));
        // An unreadable file gets no line, so signiert() will refuse it later; the remaining files
        // are still written.
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QCryptographicHash h(QCryptographicHash::Sha256);
        h.addData(&f);
        // The digest, two spaces and the name make the layout signiert() reads. Names should be
        // plain file names, since only those are compared there.
        text += h.result().toHex() + "  " + name.toUtf8() + '\n';
    }
    // Whole or not at all, the flush checked: a cut manifest would refuse every program.
    return platform::os::writeFileAtomically(QDir(ordner).filePath(manifestName()), text);
}

// --- the workstation's routines

Arbeitsplatzaktionen::Arbeitsplatzaktionen(Arbeitsplatz& ap)
    : m_ap(ap)
{
    // These are the defaults for the three outside actions. A cancelled input box gives an empty
    // text, the same as an empty entry that was confirmed.
    eingabe = [](const QString& prompt, const QString& titel, const QString& vorgabe) {
        return QInputDialog::getText(nullptr, titel, prompt, QLineEdit::Normal, vorgabe);
    };
    öffnen = [](const QString& pfad) { return QDesktopServices::openUrl(QUrl::fromUserInput(pfad)); };
    // ap is held by reference, so this object must not be used after its workstation is gone.
    // ap.system.starten is looked up at each call, so it may be set later; until then the answer
    // is false. Only a result above 0 counts as started, and the error text is dropped.
    starten = [&ap](const QString& programm, const QStringList& argumente) {
        QString fehler;
        if (ap.system.starten)
            return ap.system.starten(programm, argumente, QProcessEnvironment::systemEnvironment(), &fehler) > 0;
        return false;
    };
}

namespace
{
std::map<const Arbeitsplatz*, std::unique_ptr<Arbeitsplatzaktionen>>& alleAktionen()
{
    // The key is the address of the workstation. The map lives until the program ends, so an entry
    // goes away earlier only through vergessen().
    static std::map<const Arbeitsplatz*, std::unique_ptr<Arbeitsplatzaktionen>> alle;
    return alle;
}
} // namespace

void Arbeitsplatzaktionen::vergessen(const Arbeitsplatz& ap)
{
    // Needed when a workstation ends: a later one at the same address would otherwise get the old
    // object with its stop time and cached status condition. References from von() are invalid
    // afterwards.
    alleAktionen().erase(&ap);
}

Arbeitsplatzaktionen& Arbeitsplatzaktionen::von(Arbeitsplatz& ap)
{
    // operator[] adds an empty pointer for an unknown workstation, which is filled at once. The
    // object lies behind a unique_ptr, so references handed out stay valid when further
    // workstations are added.
    auto& a = alleAktionen()[&ap];
    if (!a)
        a = std::make_unique<Arbeitsplatzaktionen>(ap);
    return *a;
}

bool Arbeitsplatzaktionen::istWartung() const
{
    // The user name is compared without case; StatusAmpel starts no module for this user.
    return m_ap.benutzerKennung.toUpper() == QLatin1String("WARTUNG");
}

void Arbeitsplatzaktionen::KonfigurationÜbernehmen(framework::base::ClntKonfig& konfig)
{
    // A missing variable, an empty or Null value and a failed read all give the empty text, so one
    // bad entry does not stop the others from being taken over.
    auto text = [](const framework::base::KonfigVarRef& v) {
        try {
            const Variant w = v ? v->Value() : Variant();
            return w.isEmpty() || w.isNull() ? QString() : toText(w);
        } catch (const AutomationError& fehler) {
            platform::os::fehlerProtokollieren(QStringLiteral("Eintrag der Konfiguration"), fehler);
            return QString(); // an unreadable entry counts as not set
        }
    };
    amdAnzeigen = text(konfig.AMDAnzeigen);
    // The names on the left are the keys ServerProzesseSteuern looks up; a changed spelling here
    // would silently stop that process from being started on release. The values are trimmed
    // because they are compared there with exactly "d".
    const std::pair<const char*, const framework::base::KonfigVarRef*> regeln[]
        = {{"ZeitregelDFÜ", &konfig.ProzessDatenfernübertragungAutomatischAnstarten},
            {"ZeitregelKommunikationKH", &konfig.ProzessKommunikationKrankenhausAutomatischAnstarten},
            {"ZeitregelTerminplan", &konfig.ProzessTerminplanAutomatischAnstarten},
            {"ZeitregelKommunikationKK", &konfig.ProzessKommunikationKrankenkasseAutomatischAnstarten}};
    for (const auto& [name, variable] : regeln)
        zeitregeln.insert(QString::fromUtf8(name), text(*variable).trimmed());
    // The lambda keeps its own copy of the variable's reference and not konfig itself. StatusAmpel
    // uses it to store the day and user of the last automatic start.
    amdAnzeigenSchreiben = [variable = konfig.AMDAnzeigen](const QString& wert) {
        if (variable)
            variable->setValue(Variant(wert));
    };
}

void Arbeitsplatzaktionen::prozessRufen(const QString& member)
{
    // Errors are not caught here: ServerProzesseSteuern relies on seeing them to restore its stop
    // time.
    callMethod(prozesse, member);
}

QStringList Arbeitsplatzaktionen::ProzeßLesen()
{
    // The method answers through its 13 arguments, so each is marked as by reference and read back
    // from args after the call.
    Args args;
    args.positional.assign(13, Variant());
    for (size_t i = 0; i < 13; ++i)
        args.markByRef(i);
    invoke(prozesse, QStringLiteral("ProzeßLesen"), InvokeKind::Method, args);
    QStringList texte;
    // The first twelve arguments form four groups of three, and the second of each group is the
    // text: indexes 1, 4, 7 and 10.
    for (int i = 0; i < 4; ++i)
        texte << toText(args.positional[size_t(i * 3 + 1)]);
    // Read along with the texts, this flag is as old as the last call. ProzessStoppAufheben and
    // ProzessFreigabeAnbieten decide by it.
    serverStartetAutomatisch = toBoolean(args.positional[12]);
    return texte;
}

namespace
{
QDate alsDatum(const Variant& v)
{
    // A real date value is converted directly; text must fit one of the four patterns as a whole.
    // The time of day is dropped, and unreadable text gives an invalid date, not an error.
    if (v.isDate())
        return fromOADate(v.asDate()).date();
    const QString t = toText(v).trimmed();
    for (const char* muster : {"dd.MM.yyyy", "yyyy-MM-dd", "dd.MM.yyyy HH:mm:ss", "yyyy-MM-dd HH:mm:ss"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(muster));
        if (d.isValid())
            return d.date();
        const QDate dd = QDate::fromString(t, QString::fromLatin1(muster));
        if (dd.isValid())
            return dd;
    }
    return {};
}
} // namespace

qint32 Arbeitsplatzaktionen::StatusAmpel(const Variant& startAnfrage)
{
    m_ap.VerbindungPrüfen();
    anzeigeAMD = toBoolean(m_ap.serverEigenschaft(QStringLiteral("AnzeigeAMD")));
    qint32 farbe = Farbe::Knopfflaeche;
    bool istCorba = false;
    // The condition for the permitted clients and the status object are fetched once and then
    // reused. If no client is permitted the prefix stays empty, and the next call tries again.
    if (statusPräfix.isEmpty()) {
        const auto alle = m_ap.mandanten.constFind(QStringLiteral("ALL"));
        if (alle != m_ap.mandanten.constEnd() && alle->first) {
            // The bare "WHERE" sets no limit on clients. It works because each condition passed to
            // zählen begins with a space.
            statusPräfix = QStringLiteral("WHERE");
        } else {
            const platform::automation::MandantenRecht recht = platform::automation::MandantenRechtLesen(
                toText(m_ap.serverEigenschaft(QStringLiteral("BerechtigungMandant"))));
            QString liste;
            for (auto it = m_ap.mandanten.constBegin(); it != m_ap.mandanten.constEnd(); ++it) {
                // The key goes into the condition unquoted: only a client number (digits) may.
                if (!QRegularExpression(QStringLiteral("^[0-9]+$")).match(it.key()).hasMatch()
                    || !recht.nennt(it.key().toInt()))
                    continue;
                // Each permitted client adds its own IK and then the differing IKs that
                // Leistungserbringer holds under the same KrankenhausNr.
                liste += QLatin1Char('\'') + it->second + QStringLiteral("', ");
                ObjectRef le = m_ap.ServerObjektHolen(QStringLiteral("Leistungserbringer"), false, istCorba);
                const Variant ik = callMethod(le,
                    QStringLiteral("RecordSetLesen"),
                    {feldListe({"IK"}),
                        Variant(QStringLiteral("WHERE KrankenhausNr = ") + it.key() + QStringLiteral(" AND IK <> '")
                            + QString(it->second).replace(QLatin1Char('\''), QStringLiteral("''"))
                            + QLatin1Char('\''))});
                for (const auto& z : satzZeilen(ik))
                    if (!z.empty())
                        liste += QLatin1Char('\'') + toText(z[0]) + QStringLiteral("', ");
            }
            // chopped(2) takes off the last comma and space: "'1', '2', " becomes "WHERE IK IN
            // ('1', '2') AND ". An empty list must not get this far, as "IN ()" is no valid
            // condition.
            if (!liste.isEmpty())
                statusPräfix = QStringLiteral("WHERE IK IN (") + liste.chopped(2) + QStringLiteral(") AND ");
        }
        statusObjekt = m_ap.ServerObjektHolen(QStringLiteral("VerarbeitungsStatus"), false, istCorba);
    }
    // Neutral button colour instead of a lamp, either because the user has no permitted client or
    // because the server has the display switched off.
    if (statusPräfix.isEmpty() || !anzeigeAMD)
        return Farbe::Knopfflaeche;
    // Despite its name the lambda reads the field Nummer of a matching record and not a count. Its
    // result is fit only for the comparisons with 0 made below.
    auto zählen = [&](const QString& bedingung) {
        return toLong(callMethod(statusObjekt,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Nummer")), Variant(statusPräfix + bedingung)}));
    };
    // One unfinished current record of any type outside the list is enough for red; the three
    // listed types lead at most to yellow further down.
    if (zählen(QStringLiteral(" NOT IstAbgeschlossen AND IstAktuell AND Typ NOT IN ('NTV', 'NTV-FHL', 'NegativListe')"))
        != 0) {
        farbe = Farbe::Rot;
    } else {
        const auto satz = satzFelder(callMethod(statusObjekt,
            QStringLiteral("FelderLesen"),
            {feldListe({"ErstellDatum", "Ausprägung2"}), Variant(QStringLiteral("WHERE Typ = 'Meldung'"))}));
        // Without a complete message record the colour stays neutral, and neither the yellow
        // checks nor the automatic start follow.
        if (satz.size() >= 2) {
            const QDate erstellt = alsDatum(satz[0]);
            const QDate ausprägung = alsDatum(satz[1]);
            if (erstellt != heute())
                farbe = Farbe::Rot;
            else
                farbe = (ausprägung.isValid() && ausprägung.daysTo(heute()) >= 2) ? Farbe::Rot : Farbe::Grün;
        }
    }
    // Yellow only ever replaces green. The queries are joined with ||, so the first hit spares the
    // remaining server calls.
    if (farbe == Farbe::Grün) {
        if (zählen(QStringLiteral(" NOT IstAbgeschlossen AND IstAktuell AND Typ IN ('NTV', 'NTV-FHL', 'NegativListe')"))
                > 0
            || zählen(
                   QStringLiteral(" IstAktuell AND AnzahlUnterdrückt > 0 AND Typ IN ('Zertifikat', 'DateiLückenKP')"))
                > 0
            || zählen(QStringLiteral(" IstAktuell AND AnzahlUnterdrückt > 0 AND Typ = 'DateiKP' AND Richtung = 'S' AND "
                                     "EXISTS (SELECT * FROM VerarbeitungsStand WHERE VerarbeitungsStand.NummerVS = "
                                     "VerarbeitungsStatus.Nummer AND Art = 2 AND Ausprägung = 'MitSendeAuftrag')"))
                > 0)
            farbe = Farbe::Gelb;
    }
    // From here on it is about the automatic start, which needs a red lamp, a startAnfrage with a
    // value and a user other than the maintenance one. Every other call just gets the colour.
    if (istWartung() || startAnfrage.isMissing() || startAnfrage.isEmpty() || farbe != Farbe::Rot)
        return farbe;
    // Day and user together form the mark, so each change of day or of user allows a new start.
    const QString heuteText = heute().toString(QStringLiteral("dd.MM.yyyy")) + m_ap.benutzerKennung;
    if (heuteText != amdAnzeigen) {
        m_ap.ModulStarten(215, Variant(QStringLiteral("PRÜFUNGROT")), Variant::missing());
        // The mark is set only after ModulStarten has returned; if that call raises an error, the
        // next red refresh tries again.
        amdAnzeigen = heuteText;
        if (amdAnzeigenSchreiben)
            amdAnzeigenSchreiben(heuteText);
    }
    return farbe;
}

QList<qint32> Arbeitsplatzaktionen::ÜberfälligeAufträge(bool auchOhneStatus)
{
    bool istCorba = false;
    const ObjectRef auftrag = m_ap.ServerObjektHolen(QStringLiteral("Auftrag"), true, istCorba);
    // The server narrows the choice to orders planned more than one day ago; the timeout of each
    // order is then checked here. The brackets around the OR parts are needed, since AND binds
    // more strongly and the date would otherwise limit only the last status.
    const Variant antwort = callMethod(auftrag,
        QStringLiteral("RecordSetLesen"),
        {feldListe({"Nummer", "Timeout", "PlanZeitpunkt"}),
            Variant((auchOhneStatus ? QStringLiteral("WHERE (Status = 'W' OR Status = 'A' OR Status IS Null)")
                                    : QStringLiteral("WHERE (Status = 'W' OR Status = 'A')"))
                + QStringLiteral(" AND PlanZeitpunkt < ") + ZeitstempelLiteral(jetzt().addDays(-1)))});
    QList<qint32> überfällig;
    const QDateTime jetztZeit = jetzt();
    for (const auto& z : satzZeilen(antwort)) {
        // A row without a real date in PlanZeitpunkt has no deadline and is left out.
        if (z.size() < 3 || !z[2].isDate())
            continue;
        const qint32 timeout = z[1].isEmpty() || z[1].isNull() ? 0 : toLong(z[1]);
        // Overdue means that plan time plus timeout in seconds lies in the past. Planned 30 hours
        // ago with a timeout of 86400, the deadline passed 6 hours ago and the order is listed;
        // with 172800 it still has 18 hours. An empty or Null timeout counts as 0.
        if (jetztZeit.secsTo(fromOADate(z[2].asDate()).addSecs(timeout)) < 0)
            überfällig << toLong(z[0]);
    }
    return überfällig;
}

QList<qint32> Arbeitsplatzaktionen::AufträgeLöschen(const QList<qint32>& nummern, QString& abgelehnt)
{
    // Gathers the orders that could not be deleted. Each deletion has its own try, so one refusal
    // does not keep the following orders from being handled.
    QList<qint32> übrig;
    try {
        bool istCorba = false;
        const ObjectRef auftrag = m_ap.ServerObjektHolen(QStringLiteral("Auftrag"), true, istCorba);
        for (qint32 nummer : nummern) {
            try {
                Args args;
                args.name(QStringLiteral("Nummer"), Variant(nummer));
                invoke(auftrag, QStringLiteral("Delete"), InvokeKind::Method, args);
            } catch (const AutomationError& f) {
                übrig << nummer;
                // Only the first refusal is kept, and only if the caller passes in an empty text.
                if (abgelehnt.isEmpty())
                    abgelehnt = f.description();
            }
        }
    } catch (const AutomationError& f) {
        // Reached when the Auftrag object itself cannot be had: nothing was deleted, so all
        // numbers go back.
        übrig = nummern;
        abgelehnt = f.description();
    }
    return übrig;
}

bool Arbeitsplatzaktionen::BeendenBestätigt()
{
    // The second button, No, is the default, so a hasty Enter key keeps the workstation open. Only
    // an explicit Yes answers true.
    return m_ap.meldung(QStringLiteral("Soll der Dialogarbeitsplatz beendet werden?\r\n\r\n"
                                       "Alle aktiven Dialoge werden somit beendet bzw.\r\n"
                                       "können somit nicht mehr genutzt werden!"),
               Mb::YesNo | Mb::Exclamation | Mb::DefaultButton2,
               QStringLiteral("Dialogarbeitsplatz im Tessaro Server"))
        == Mb::Yes;
}

bool Arbeitsplatzaktionen::AlleProzesseStarten()
{
    // Both rights are checked before the question, so a user without them is not asked about
    // something that would then be refused. The answer is true only when all calls have gone
    // through.
    m_ap.VerbindungPrüfen();
    if (!platform::automation::MandantenRechtLesen(
            toText(m_ap.serverEigenschaft(QStringLiteral("BerechtigungMandant"))))
             .alle) {
        m_ap.meldung(QStringLiteral("Sie haben keine Berechtigung für alle Mandanten!"), Mb::OkOnly);
        return false;
    }
    if (!toBoolean(m_ap.serverEigenschaft(QStringLiteral("BerechtigungTerminÄndern")))) {
        m_ap.meldung(QStringLiteral("Sie haben keine Berechtigung Termine zu ändern!"), Mb::OkOnly);
        return false;
    }
    if (m_ap.meldung(QStringLiteral("Möchten Sie alle Prozesse starten?"), Mb::YesNo) == Mb::No)
        return false;
    for (const char* m : {"KommunikationKrankenhausFreigeben",
             "KommunikationKrankenhausStarten",
             "TerminplanStarten",
             "TerminplanFreigeben",
             "KommunikationKrankenkasseStarten",
             "KommunikationKrankenkasseFreigeben",
             "DatenfernübertragungStarten",
             "DatenfernübertragungFreigeben"})
        prozessRufen(QString::fromUtf8(m));
    return true;
}

void Arbeitsplatzaktionen::ServerProzesseSteuern(bool stopp, bool meldungZeigen)
{
    // Without the process object nothing can be switched, and the stop time is left untouched.
    if (!prozesse) {
        m_ap.meldung(QStringLiteral("Anweisung KTSStoppen(")
                + (stopp ? QStringLiteral("Wahr") : QStringLiteral("Falsch"))
                + QStringLiteral(") kann nicht ausgeführt werden!"),
            Mb::OkOnly);
        return;
    }
    m_ap.VerbindungPrüfen();
    // A server that refuses the first call (no right to switch the processes) has changed
    // nothing: the stop time stays as it was, so the workstation neither offers to release
    // processes it never stopped nor forgets a stop it made. The error goes to the caller.
    const QDateTime vorher = stoppZeit;
    // Only the first call of either direction goes through this wrapper. An error in a later one
    // leaves the new stop time standing, because by then the server has already accepted part of
    // the change.
    auto ersterAufruf = [&](const QString& member) {
        try {
            prozessRufen(member);
        } catch (const AutomationError&) {
            stoppZeit = vorher;
            throw;
        }
    };
    if (stopp) {
        stoppZeit = jetzt();
        ersterAufruf(QStringLiteral("ProzesseNichtAutomatischAnstarten"));
        for (const char* m : {"TerminplanBeenden",
                 "DatenfernübertragungBeenden",
                 "KommunikationKrankenhausBeenden",
                 "KommunikationKrankenkasseBeenden"})
            prozessRufen(QString::fromUtf8(m));
        if (meldungZeigen)
            m_ap.meldung(
                QStringLiteral("TS-Prozesse werden angehalten!\r\n\r\nHINWEIS: Dies gilt nur bis 23:59 Uhr,\r\n"
                               "solange der Dialogarbeitsplatz aktiv ist!"),
                Mb::Exclamation);
        return;
    }
    // An invalid time stands for "nothing stopped by this workstation". It is cleared before the
    // call and put back by ersterAufruf if the server refuses.
    stoppZeit = QDateTime();
    ersterAufruf(QStringLiteral("ProzesseAutomatischAnstarten"));
    const std::pair<const char*, const char*> regeln[] = {{"ZeitregelDFÜ", "Datenfernübertragung"},
        {"ZeitregelKommunikationKH", "KommunikationKrankenhaus"},
        {"ZeitregelTerminplan", "Terminplan"},
        {"ZeitregelKommunikationKK", "KommunikationKrankenkasse"}};
    for (const auto& [regel, stamm] : regeln) {
        // Only processes whose time rule is exactly "d" are started here; a missing rule reads as
        // empty and is passed over. With "d" for ZeitregelTerminplan the calls are
        // TerminplanStarten and then TerminplanFreigeben.
        if (zeitregeln.value(QString::fromUtf8(regel)) != QLatin1String("d"))
            continue;
        prozessRufen(QString::fromUtf8(stamm) + QStringLiteral("Starten"));
        prozessRufen(QString::fromUtf8(stamm) + QStringLiteral("Freigeben"));
    }
    if (meldungZeigen)
        m_ap.meldung(QStringLiteral("TS-Prozesse werden freigegeben!"), Mb::OkOnly);
}

void Arbeitsplatzaktionen::ProzessStoppAufheben(bool erzwingen)
{
    if (!stoppZeit.isValid())
        return;
    // The server starts its processes by itself, so it is enough to forget the stop; no call is
    // made.
    if (serverStartetAutomatisch) {
        stoppZeit = QDateTime();
        return;
    }
    // Calendar days count, not hours: stopped at 23:50, the processes are released at 00:10,
    // because daysTo() is already 1. This matches the "bis 23:59 Uhr" in the stop message.
    // erzwingen releases them on the same day.
    if (stoppZeit.date().daysTo(heute()) >= 1 || erzwingen)
        ServerProzesseSteuern(false);
}

void Arbeitsplatzaktionen::ProzessFreigabeAnbieten()
{
    if (!stoppZeit.isValid() || serverStartetAutomatisch)
        return;
    // The session is tested before the question, since a Yes could not be carried out without a
    // connection. The stop time remains set in that case.
    if (!m_ap.SessionAktuellPrüfen()) {
        m_ap.meldung(
            QStringLiteral("TS-Prozesse wurden angehalten.\r\n\r\nWeil die Verbindung zum Server fehlt, können die "
                           "TS-Prozesse nicht freigegeben werden!"),
            Mb::Critical);
        return;
    }
    if (m_ap.meldung(
            QStringLiteral("TS-Prozesse wurden angehalten!\r\n\r\nSollen die TS-Prozesse wieder freigegeben werden?"),
            Mb::YesNo | Mb::Exclamation)
        == Mb::Yes)
        ServerProzesseSteuern(false);
}

QString Arbeitsplatzaktionen::FensterTitelSetzen()
{
    // The method only returns the title; setting it is up to the caller. On the way it refreshes
    // einzelquittierung301 from the server, so calling it needs a working connection.
    bool istCorba = false;
    ObjectRef k = m_ap.ServerObjektHolen(QStringLiteral("Konfiguration"), true, istCorba);
    einzelquittierung301 = toBoolean(getProperty(k, QStringLiteral("Einzelquittierung301")));
    const QString basis = QStringLiteral("Dialogarbeitsplatz im Tessaro Server");
    const QString& bereich = m_ap.konfiguration.nutzerBereich;
    if (bereich == QLatin1String("KG"))
        return basis + QStringLiteral(" Krankenhausgesellschaft");
    if (bereich == QLatin1String("KK"))
        return basis + QStringLiteral(" Krankenkasse");
    // A provider's installation is no hospital: it was titled "Krankenhaus".
    if (bereich == QLatin1String("LE"))
        return basis + QStringLiteral(" Leistungserbringer");
    // The type of institution is looked at only when the user area is none of the three above;
    // whatever else remains is titled as a hospital.
    if (m_ap.konfiguration.einrichtungsTyp == QLatin1String("KL"))
        return basis + QStringLiteral(" Rehaklinik");
    return basis + QStringLiteral(" Krankenhaus");
}

void Arbeitsplatzaktionen::KonfigurationsdateiÖffnen()
{
    // A separator followed directly by the file name is what is left when the folder part of the
    // path is empty, so it counts as not determined.
    if (konfigurationServer.isEmpty() || konfigurationServer.toLower() == QLatin1String("\\kalvori.ini")
        || konfigurationServer.toLower() == QLatin1String("/kalvori.ini")) {
        m_ap.meldung(QStringLiteral("Konfigurationsdatei 'kalvori.ini' konnte nicht ermittelt werden!"), Mb::Critical);
        return;
    }
    // The desktop's text program (the file's open verb) stands in for Notepad.
    if (QFileInfo::exists(konfigurationServer))
        DokumentÖffnenOderMelden(konfigurationServer);
    else
        m_ap.meldung(QStringLiteral("Datei ist nicht vorhanden!\r\n\r\n") + konfigurationServer, Mb::OkOnly);
}

void Arbeitsplatzaktionen::StandardpasswortWarnen()
{
    if (m_ap.standardKennwort.isEmpty())
        return;
    m_ap.meldung(QStringLiteral("Die Verwendung eines Standardpasswortes kann ein Sicherheitsrisiko darstellen!\r\n\r\n"
                                "Bitte vergeben Sie ein neues Passwort!"),
        Mb::Critical);
    const QString alt = m_ap.standardKennwort;
    // The password is cleared before the window opens, so a second call warns no more. The window
    // receives the copy taken just before.
    m_ap.standardKennwort.clear();
    if (kennwortFenster)
        kennwortFenster(alt);
}

void Arbeitsplatzaktionen::VerfahrenÜbersetzenEinplanen()
{
    if (!platform::automation::MandantenRechtLesen(
            toText(m_ap.serverEigenschaft(QStringLiteral("BerechtigungMandant"))))
             .alle) {
        m_ap.meldung(QStringLiteral("Sie haben keine Berechtigung für alle Mandanten!"), Mb::OkOnly);
        return;
    }
    // The server checks the right to change procedures; its refusal is shown instead of the
    // success message and never leaves the menu's event.
    ObjectRef v;
    // v is declared outside because the closing step below needs it too. Only this block decides
    // between the error box and the success message.
    try {
        v = objectOf(m_ap.serverMethode(QStringLiteral("CreateObject"), {Variant(QStringLiteral("Verfahren"))}));
        callMethod(v, QStringLiteral("VerfahrenAlleÜbersetzen"));
    } catch (const AutomationError& f) {
        m_ap.meldung(QStringLiteral("Fehler ") + QString::number(f.number()) + QStringLiteral(": ") + f.description(),
            Mb::Critical);
        return;
    }
    // Closing has its own try: by now the translation is already scheduled, so a failure here is
    // logged and the success message still appears.
    try {
        callMethod(v, QStringLiteral("CloseObject"));
    } catch (const AutomationError& fehler) {
        platform::os::fehlerProtokollieren(QStringLiteral("Verfahren schließen"), fehler);
        // The stand-in's objects need no closing; a real server's close failure changes nothing.
    }
    m_ap.meldung(QStringLiteral("Das Übersetzen aller Verfahren wurde eingeplant."), Mb::OkOnly);
}

QString Arbeitsplatzaktionen::FernwartungstoolPfad()
{
    // The folder is searched once per object and the result kept, even an empty one; a separate
    // flag is needed because an empty path is a valid answer. A tool copied in later is therefore
    // not found by this object.
    if (m_fernwartungGesucht)
        return m_fernwartungPfad;
    m_fernwartungGesucht = true;
    const QDir ordner(m_ap.konfiguration.programmVerzeichnisClient);
    QStringList kandidaten;
    // The fixed file name goes first; from the files that fit the pattern only the last one by
    // name is added. The first candidate that passes signiert() wins.
    if (QFileInfo::exists(ordner.filePath(fernwartungDatei)))
        kandidaten << ordner.filePath(fernwartungDatei);
    const QStringList passend = ordner.entryList({fernwartungMuster}, QDir::Files, QDir::Name);
    if (!passend.isEmpty())
        kandidaten << ordner.filePath(passend.last());
    // A tool is taken only with a valid entry in the programs' digest manifest.
    for (const QString& k : kandidaten)
        if (Programmsignatur::signiert(k)) {
            m_fernwartungPfad = k;
            break;
        }
    return m_fernwartungPfad;
}

std::pair<QString, bool> Arbeitsplatzaktionen::FernwartungsMenüAufbereiten()
{
    // The second part of the answer tells whether there is a tool to start.
    const QString pfad = FernwartungstoolPfad();
    if (pfad.isEmpty())
        return {QStringLiteral("Fernwartungstool - Starten"), false};
    // Only the first two parts of the version are shown: "15.4.8" appears as "(15.4)".
    const QStringList teile = platform::os::fileVersion(pfad).split(QLatin1Char('.'));
    return {QStringLiteral("Fernwartungstool - Starten  (") + teile.mid(0, 2).join(QLatin1Char('.')) + QLatin1Char(')'),
        true};
}

void Arbeitsplatzaktionen::FernwartungstoolStarten()
{
    // Uses the same kept search result as the menu text, so what is started is what the menu
    // showed.
    const QString pfad = FernwartungstoolPfad();
    if (!pfad.isEmpty())
        starten(pfad, {});
}

void Arbeitsplatzaktionen::FernwartungstoolHerunterladen()
{
    DokumentÖffnenOderMelden(fernwartungAdresse);
    // The hint appears whether or not the page could be opened. It names the folder
    // FernwartungstoolPfad searches, so a tool stored elsewhere would not be found.
    m_ap.meldung(
        QStringLiteral("Bitte legen Sie nach Möglichkeit das Fernwartungstool im folgenden Verzeichnis ab:\r\n\r\n  ")
            + m_ap.konfiguration.programmVerzeichnisClient,
        Mb::Information);
}

bool Arbeitsplatzaktionen::DokumentÖffnen(const QString& pfad)
{
    // Also false when no function for opening is set.
    return öffnen && öffnen(pfad);
}

bool Arbeitsplatzaktionen::DokumentÖffnenOderMelden(const QString& pfad)
{
    // Without a word the user could not tell a missing file from a desktop that opens nothing.
    if (pfad.trimmed().isEmpty()) {
        m_ap.meldung(QStringLiteral("Für diesen Eintrag ist keine Adresse eingerichtet."), Mb::Exclamation);
        return false;
    }
    // Text containing "://" is taken as an address and goes straight to the desktop. Everything
    // else is a path and must exist, as a file or as a folder.
    const bool lokal = !pfad.contains(QLatin1String("://"));
    if (lokal && !QFileInfo::exists(pfad)) {
        m_ap.meldung(QStringLiteral("Die Datei oder das Verzeichnis\r\n") + pfad
                + QStringLiteral("\r\nist auf Ihrem Client nicht vorhanden!"),
            Mb::Exclamation);
        return false;
    }
    if (DokumentÖffnen(pfad))
        return true;
    m_ap.meldung(keinProgrammText(pfad), Mb::Exclamation);
    return false;
}

void Arbeitsplatzaktionen::HilfeAnzeigen(const QString& seite)
{
    // The help pages lie below the installation folder's "Hilfe" folder.
    letzteHilfeSeite = seite;
    // installationsVerzeichnis must end with a separator, because "Hilfe/" is appended directly.
    // Backslashes in the page name are turned round: "Thema\Start.htm" is looked for as
    // "Hilfe/Thema/Start.htm".
    const QString pfad = installationsVerzeichnis + QStringLiteral("Hilfe/")
        + QString(seite).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // isFile() also turns down a folder, which is what an empty page name would lead to.
    if (!QFileInfo(pfad).isFile()) {
        m_ap.meldung(hilfeseiteFehltText(seite), Mb::Information);
        return;
    }
    DokumentÖffnenOderMelden(pfad);
}

Variant Arbeitsplatzaktionen::SitzungsEinstellungLesen(const QString& name, const Variant& r1, const Variant& r2)
{
    // A failed read gives an empty value, so the caller cannot tell it from an empty setting; only
    // the log shows the difference.
    try {
        return m_ap.serverMethode(QStringLiteral("EinstellungLesen"), {Variant(name), r1, r2});
    } catch (const AutomationError& fehler) {
        platform::os::fehlerProtokollieren(QStringLiteral("Einstellung ") + name, fehler);
        return Variant();
    }
}

void Arbeitsplatzaktionen::PatchLevelLesen()
{
    patchLevel = toText(m_ap.serverMethode(QStringLiteral("PatchLevelErmitteln")));
    // Reset first, so that a text without a date does not leave the one from an earlier call
    // standing.
    patchDatum = QDate();
    const qsizetype vom = patchLevel.indexOf(QLatin1String(" vom "));
    // " vom " is five characters long and the date after it ten: found at position 7, the date is
    // read from position 12 to 21. Text there that is no date leaves patchDatum invalid.
    if (vom >= 0)
        patchDatum = QDate::fromString(patchLevel.mid(vom + 5, 10), QStringLiteral("dd.MM.yyyy"));
}

} // namespace workstation
