// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/core/transfer.h"

#include "framework/base/datei_ausgabe.h"
#include "framework/base/datei_teile.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/os/file_read.h"
#include "platform/os/file_write.h"
#include "platform/os/system_fehler.h"
#include "workstation/core/arbeitsplatz.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace workstation
{

using namespace platform::automation;

namespace
{

/// The test build's seam for a client that dies between receiving a fetched file and writing
/// it: with TESSARO_TEST_ABBRUCH_NACH_ABHOLEN set the run kills itself there.
void abbruchNachAbholenImTest()
{
#ifdef TESSARO_TEST_NAHTSTELLEN
    // SIGKILL cannot be caught, so no destructor, handler or confirmation runs after it, just as
    // in a real crash. Without TESSARO_TEST_NAHTSTELLEN the function is empty.
    if (qEnvironmentVariableIsSet("TESSARO_TEST_ABBRUCH_NACH_ABHOLEN"))
        ::kill(::getpid(), SIGKILL);
#endif
}

// Callers append a file name directly to the result, so it must end in exactly one added slash:
// "/daten/sicher" becomes "/daten/sicher/", while "/daten/sicher/" stays as it is.
QString mitTrenner(QString ordner)
{
    if (!ordner.endsWith(QLatin1Char('/')))
        ordner += QLatin1Char('/');
    return ordner;
}

bool beginntMitJ(const QString& s)
{
    // "J", "ja" and "JA" all count as yes; an empty value counts as no.
    return s.startsWith(QLatin1Char('J'), Qt::CaseInsensitive);
}

/// The status file "login.log" of a folder holds only the last status written. The empty text,
/// or the error when it cannot be written: a status left as it was would tell the waiting
/// program the last run's outcome as this one's.
QString statusSchreiben(const QDir& ordner, const QString& wert)
{
    const QString pfad = ordner.filePath(QStringLiteral("login.log"));
    // Written and synced through a descriptor of its own: QSaveFile::commit can report success
    // after a flush that failed.
    int nummer = 0;
    // A failed write can report a system error number, a text, or both. The number wins when it is
    // not 0, and the text is used otherwise; abgeholtSchreiben follows the same rule.
    QString fehler;
    if (platform::os::writeFileAtomically(pfad, wert.toLatin1(), &fehler, &nummer))
        return {};
    return QStringLiteral("Die Statusdatei ") + pfad + QStringLiteral(" kann nicht geschrieben werden: ")
        + (nummer != 0 ? platform::os::systemFehlerText(nummer) : fehler);
}

/// Writes a fetched file whole; a failure names the cause and the server's file number, which
/// the server counts as fetched from now on.
void abgeholtSchreiben(const QString& pfad, const QString& text, qint32 nummer)
{
    int fehlernummer = 0;
    QString fehler;
    if (platform::os::writeFileAtomically(pfad, textToBytes(text), &fehler, &fehlernummer))
        return;
    throw AutomationError(-90000,
        QStringLiteral("Die Datei ") + pfad + QStringLiteral(" kann nicht geschrieben werden! (")
            + (fehlernummer != 0 ? platform::os::systemFehlerText(fehlernummer) : fehler)
            + QStringLiteral("; Datei Nr. ") + QString::number(nummer) + QStringLiteral(" auf dem Server)"));
}

/// A fetched file and, when it has one, its order file (name + ".AUF"); a file that cannot be
/// written takes its order file with it, which would be taken up alone.
void abgeholteDateiSchreiben(const QString& pfad, const QString& text, const QString& auftrag, qint32 nummer)
{
    // The order file goes first. If it cannot be written, the exception leaves before the data
    // file exists, so a data file never appears in the folder without the order that belongs to
    // it.
    const QString auftragsDatei = pfad + QStringLiteral(".AUF");
    if (!auftrag.isEmpty())
        abgeholtSchreiben(auftragsDatei, auftrag, nummer);
    try {
        abgeholtSchreiben(pfad, text, nummer);
    } catch (const AutomationError&) {
        // Only an order file written by this call is removed. The original exception then goes on
        // to FetchFile, which hands the file back to the server.
        if (!auftrag.isEmpty())
            QFile::remove(auftragsDatei);
        throw;
    }
}

/// The status file beside the file being transferred.
QString status(const QString& pfad, const QString& wert)
{
    return statusSchreiben(QFileInfo(pfad).absoluteDir(), wert);
}

} // namespace

Laufanzeige::~Laufanzeige() = default;

// The first match wins, in the order transferDIR, transfer, fetch. The empty text means that none
// of these switches is set.
QString transferModusAus(const Aufrufparameter& schalter)
{
    if (schalter.enthält(QStringLiteral("transferDIR")))
        return QStringLiteral("TRANSFERDIR");
    if (schalter.enthält(QStringLiteral("transfer")))
        return QStringLiteral("TRANSFER");
    if (schalter.enthält(QStringLiteral("fetch")))
        return QStringLiteral("FETCH");
    return {};
}

// Ends an unattended run whose login failed, before any Transferlauf does its work. The status
// file gets "-1" for the two transfer modes only, since a fetch keeps no status file. The switches
// are tested in the same order as in transferModusAus.
void unbeaufsichtigteAnmeldungFehlgeschlagen(Arbeitsplatz& ap, const QString& text)
{
    const Aufrufparameter& s = ap.schalter;
    QString statusFehler;
    if (s.enthält(QStringLiteral("transferDIR")))
        statusFehler = statusSchreiben(QDir(s.wert(QStringLiteral("transferDIR"))), QStringLiteral("-1"));
    else if (s.enthält(QStringLiteral("transfer")))
        statusFehler = status(s.wert(QStringLiteral("transfer")), QStringLiteral("-1"));
    ap.LogSchreiben(400, QStringLiteral("Anmeldung fehlgeschlagen: ") + text);
    // A status file that could not be written does not stop the shutdown; it is reported in the
    // log and on stderr beside the login error.
    if (!statusFehler.isEmpty()) {
        ap.LogSchreiben(400, statusFehler);
        std::fprintf(stderr, "%s\n", statusFehler.toLocal8Bit().constData());
    }
    std::fprintf(stderr, "Anmeldung fehlgeschlagen: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    // Set before ArbeitsplatzAbmelden, as in TransferBeenden, because nobody is there to answer a
    // question. The process then ends with code 1.
    ap.endeOhneFrage = true;
    ap.ArbeitsplatzAbmelden();
    ap.ProgrammBeenden(1);
}

// A null display falls back to the member m_ohneAnzeige, so the other methods call m_anzeige
// without testing for null.
Transferlauf::Transferlauf(Arbeitsplatz& ap, Laufanzeige* anzeige)
    : m_ap(ap)
    , m_anzeige(anzeige ? *anzeige : m_ohneAnzeige)
{ }

void Transferlauf::panelZeile(int code, const QString& text)
{
    // Without a log file nothing is logged anywhere, the panel included.
    if (!m_ap.logAktiv())
        return;
    m_ap.LogSchreiben(code, text);
    m_anzeige.zeile(code, text);
}

// Returns the exit code from TransferBeenden, 0 or 1. TransferDatei and FetchFile both return true
// for an error, so a true result ends the run at once.
int Transferlauf::ausführen()
{
    const Aufrufparameter& s = m_ap.schalter;
    const QString bereich = s.wert(QStringLiteral("bereich"));
    // The switch "sicherung" counts only together with "bereich"; without it no backup is made and
    // the sent file stays where it is.
    const QString sicherung = s.enthält(QStringLiteral("bereich")) ? s.wert(QStringLiteral("sicherung")) : QString();
    qint32 nummer = 0;
    // A folder run returns from inside this block, so "fetch" and "transfer" are ignored when
    // "transferDIR" is set as well.
    if (s.enthält(QStringLiteral("transferDIR"))) {
        const QDir ordner(s.wert(QStringLiteral("transferDIR")));
        // The list is read once, sorted by name, and holds files only. Files that TransferDatei
        // removes or writes during the loop do not change it, and a subfolder such as "sicher" is
        // not entered.
        const QStringList dateien = ordner.entryList(QDir::Files, QDir::Name);
        for (const QString& name : dateien) {
            // The run's own status file and the order files lie in the same folder but are not
            // data to send. Both tests ignore case, so "Login.LOG" and "x.auf" are skipped too.
            if (name.compare(QLatin1String("login.log"), Qt::CaseInsensitive) == 0
                || name.endsWith(QLatin1String(".AUF"), Qt::CaseInsensitive))
                continue;
            // The first file with an error or a finding stops the folder run; the files after it
            // are not sent. TransferDatei resets nummer for each file, so TransferBeenden gets the
            // number of the last file handled.
            if (TransferDatei(ordner.filePath(name), bereich, nummer, sicherung))
                return TransferBeenden(true, nummer);
        }
        return TransferBeenden(false, nummer);
    }
    // Fetching comes before sending. When it succeeds and "transfer" is set too, the run goes on
    // to send that file; when it fails, nothing is sent.
    if (s.enthält(QStringLiteral("fetch")) && FetchFile(s.wert(QStringLiteral("fetch")), bereich))
        return TransferBeenden(true, 0);
    if (s.enthält(QStringLiteral("transfer"))
        && TransferDatei(s.wert(QStringLiteral("transfer")), bereich, nummer, sicherung))
        return TransferBeenden(true, nummer);
    return TransferBeenden(false, nummer);
}

// Sends one file and lets the server check it message by message. The status file goes from "0" at
// the start to "1" once the file is read, and to "-1" on any AutomationError. Findings in the data
// are no exception: they leave the status at "1", but the method still returns true. dateiNummer
// starts at 0 and keeps the server's number even when a later step fails.
bool Transferlauf::TransferDatei(
    const QString& pfad, const QString& bereich, qint32& dateiNummer, const QString& sicherungWert)
{
    dateiNummer = 0;
    try {
        QString sicherung;
        // "JA" in any case means the folder "sicher" beside the file, created when needed:
        // /daten/a.txt is backed up to /daten/sicher/a.txt. Any other value must name an existing
        // folder. If it does not, sicherung becomes empty, and both the backup and the removal of
        // the file are skipped.
        if (sicherungWert.compare(QLatin1String("JA"), Qt::CaseInsensitive) == 0) {
            sicherung = mitTrenner(QFileInfo(pfad).absoluteDir().filePath(QStringLiteral("sicher")));
            QDir().mkpath(sicherung);
        } else if (!sicherungWert.isEmpty()) {
            sicherung = mitTrenner(sicherungWert);
            if (!QFileInfo(sicherung).isDir())
                sicherung.clear();
        }
        // Written before the file is even opened, so that a waiting program does not read the
        // result of an earlier run. If this fails, the transfer does not start.
        if (const QString statusFehler = status(pfad, QStringLiteral("0")); !statusFehler.isEmpty())
            throw AutomationError(-90000, statusFehler);
        m_anzeige.panelÖffnen();
        m_anzeige.panelLeeren();
        // The command line is logged with its password masked.
        panelZeile(100, QStringLiteral("AufrufParameter: ") + kommandozeileMaskiert(m_ap.kommandozeile));
        panelZeile(100, QString(99, QLatin1Char('=')));
        panelZeile(100, QString(99, QLatin1Char('=')));
        panelZeile(100,
            QStringLiteral("Benutzer : ") + m_ap.benutzerKennung
                + QStringLiteral(" ist erfolgreich angemeldet für Bereich ") + bereich);
        panelZeile(100,
            QStringLiteral("Anmeldung erfolgte ")
                + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                + QStringLiteral("   letzter Login: ")
                + (m_ap.letzterLogin != 0
                        ? fromOADate(m_ap.letzterLogin).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                        : QString()));
        panelZeile(100, QStringLiteral("Einlesen von ") + pfad);
        QByteArray bytes;
        int lesefehler = 0;
        if (!platform::os::readWholeFile(pfad, bytes, &lesefehler)) {
            if (lesefehler == ENOENT)
                throw AutomationError::runtime(53);
            // A read that fails part way is an error; nothing is sent or backed up.
            throw AutomationError(-90000,
                QStringLiteral("Die Datei ") + pfad + QStringLiteral(" kann nicht gelesen werden: ")
                    + platform::os::systemFehlerText(lesefehler));
        }
        const QString dateiText = bytesToText(bytes);
        // From here on only dateiText is used; the backup further down reads the file from disk
        // again.
        bytes.clear();
        if (const QString statusFehler = status(pfad, QStringLiteral("1")); !statusFehler.isEmpty())
            throw AutomationError(-90000, statusFehler);
        // The two switches work in opposite directions. A "test" beginning with J marks the data
        // as test data, while a "probelauf" beginning with J turns storing off. Any other value
        // means real data and storing.
        const bool test = beginntMitJ(m_ap.schalter.wert(QStringLiteral("test")));
        const bool speichern = !beginntMitJ(m_ap.schalter.wert(QStringLiteral("probelauf")));
        panelZeile(100, QString());
        panelZeile(100, QStringLiteral("Parameter"));
        panelZeile(100,
            QStringLiteral("Testkennzeichen: ")
                + (test ? QStringLiteral("Daten senden als Testdaten") : QStringLiteral("Daten senden als Echtdaten")));
        panelZeile(100,
            QStringLiteral("Übertragung    : ")
                + (speichern ? QStringLiteral("Daten werden auf Serverdatenbank abgelegt")
                             : QStringLiteral("Daten werden nur geprüft")));
        panelZeile(100, QString());
        panelZeile(100, QStringLiteral("Übertragung der Datei"));
        int anzahl = 0;
        int fehlerhaft = 0;
        int fehlerZeilen = 0;
        Variant nummer(0);
        Variant pfadArg(pfad);
        Variant bereichArg(bereich);
        // A file too large for one request goes over in parts first; Einlesen then reads them.
        Variant inhalt(framework::base::DateiInTeilenÜbergeben(dateiText, [this](const QString& teil) {
            Args t {Variant(teil)};
            m_ap.serverRufen(QStringLiteral("DateiTeilAnhängen"), InvokeKind::Method, t);
        }));
        // Sent in parts, the first answer is the hand-over's; otherwise the server's echo of the
        // text says so.
        bool inTeilen = !dateiText.isEmpty() && toText(inhalt).isEmpty();
        bool weiter = true;
        // The first call normally hands over the file and the calls after it carry an empty text,
        // each bringing back the result for one message. A file with two messages therefore takes
        // three calls and leaves anzahl at 2. nummer goes into every call as the previous one
        // returned it.
        while (weiter) {
            Args a {Variant(test), Variant(speichern), inhalt, nummer, pfadArg, bereichArg};
            // Arguments 2 to 5 (text, number, path, Bereich) are passed by reference. Only the
            // text and the number are read back after the call.
            for (size_t i = 2; i < 6; ++i)
                a.markByRef(i);
            a.name(QStringLiteral("Inkrementell"), Variant(SafeArray::of({Variant("C1"), Variant(true)})));
            const Variant antwort = m_ap.serverRufen(QStringLiteral("Einlesen"), InvokeKind::Method, a);
            inhalt = a.positional[2];
            nummer = a.positional[3];
            // std::exchange reads inTeilen and clears it in the same step, so it can mark only the
            // first answer as the hand-over. After that, an answer counts as a message unless the
            // server returns a text.
            if (std::exchange(inTeilen, false) || !toText(inhalt).isEmpty()) {
                inhalt = Variant(QString());
                m_anzeige.fortschritt(QStringLiteral("Datei wird zur Prüfung an Server übergeben"));
                // Rows in the answer to the hand-over are findings of the file itself (no
                // envelope, a broken one): they go into the log like a message's.
                const qint32 ub = antwort.isArray() ? antwort.asArray().upperBound() : 0;
                // These rows add to fehlerZeilen but not to anzahl or fehlerhaft. A file can thus
                // end with "Prüfung: 2, Fehler: 0" and still return true.
                if (ub > 0) {
                    m_anzeige.fehlerhaftZeigen();
                    fehlerZeilen += ub;
                    panelZeile(301,
                        QStringLiteral("Die Datei ist fehlerhaft (") + QString::number(ub)
                            + QStringLiteral(" Fehlerzeilen)"));
                    fehlerZeilenSchreiben(antwort);
                }
            } else {
                ++anzahl;
                // This line and the next go to the log only; panelZeile would show them in the
                // panel as well.
                m_ap.LogSchreiben(100, QString());
                m_ap.LogSchreiben(100, QStringLiteral("Prüfung von Nachricht ") + QString::number(anzahl));
                // Row 0 is the header and the findings start at row 1, so the upper bound is also
                // their number: a bound of 3 means three findings, and a bound of 0 means a
                // message without errors. An answer that is not an array counts as 0 too.
                const qint32 ub = antwort.isArray() ? antwort.asArray().upperBound() : 0;
                if (ub == 0) {
                    panelZeile(201,
                        QStringLiteral("Nachricht Nr. ") + QString::number(anzahl) + QStringLiteral(" ist fehlerfrei"));
                } else {
                    m_anzeige.fehlerhaftZeigen();
                    ++fehlerhaft;
                    fehlerZeilen += ub;
                    panelZeile(301,
                        QStringLiteral("Nachricht Nr. ") + QString::number(anzahl) + QStringLiteral(" ist fehlerhaft (")
                            + QString::number(ub) + QStringLiteral(" Fehlerzeilen)"));
                    fehlerZeilenSchreiben(antwort);
                }
                m_anzeige.fortschritt(QStringLiteral("Prüfung: ") + QString::number(anzahl)
                    + QStringLiteral(", Fehler: ") + QString::number(fehlerhaft));
            }
            m_ap.system.warten(0);
            // The loop goes on only if row 0 is an array whose element 1 is true. An answer of any
            // other shape ends it, so an unexpected reply cannot keep it running.
            weiter = false;
            if (antwort.isArray() && antwort.asArray().upperBound() >= 0 && antwort.asArray().at(0).isArray()) {
                const SafeArray& kopf = antwort.asArray().at(0).asArray();
                weiter = kopf.upperBound() >= 1 && toBoolean(kopf.at(1));
            }
        }
        // Taken over before the checks below, so that TransferBeenden can pass the number on even
        // if one of them throws.
        dateiNummer = toLong(nummer);
        // A file without a message (plain text, a refused file) is an error, not a file read
        // without errors.
        if (anzahl == 0)
            throw AutomationError(-90000, QStringLiteral("Die Datei enthält keine Nachricht."));
        panelZeile(100, QString());
        panelZeile(100, QStringLiteral("Status Gesamt"));
        panelZeile(100, QString(99, QLatin1Char('=')));
        panelZeile(100,
            QStringLiteral("Prüfung: ") + QString::number(anzahl) + QStringLiteral(", Fehler: ")
                + QString::number(fehlerhaft));
        // A number below 1 means that the server stored no file.
        const QString nummerText = dateiNummer < 1
            ? QStringLiteral("Daten wurden nicht auf Server übertragen")
            : QStringLiteral("Dateinummer auf Server: ") + QString::number(dateiNummer);
        m_anzeige.dateinummer(nummerText, dateiNummer >= 1);
        panelZeile(100, QString());
        panelZeile(100, nummerText);
        if (fehlerZeilen > 0) {
            m_anzeige.fortschritt(QString::number(fehlerZeilen) + QStringLiteral("Fehler in den Daten!"));
        } else {
            panelZeile(200, QStringLiteral("Datei ohne Fehler eingelesen"));
            m_anzeige.fortschritt(QStringLiteral("Datei ohne Fehler eingelesen"));
        }
        // The backup does not depend on fehlerZeilen: a file with findings is also copied and then
        // removed from its folder.
        if (!sicherung.isEmpty()) {
            const QString ziel = sicherung + QFileInfo(pfad).fileName();
            // An earlier backup is replaced only by a whole copy.
            QFile quelle(pfad);
            // Holds a system error number and hides the outer nummer, the server's file number,
            // inside this block.
            int nummer = 0;
            QString fehler;
            QByteArray kopie;
            // The source is read completely before the target is touched. If the write fails
            // without an error number, the text that writeFileAtomically put into fehler stands.
            if (!platform::os::readWholeFile(pfad, kopie, &nummer))
                fehler = platform::os::systemFehlerText(nummer);
            else if (!platform::os::writeFileAtomically(ziel, kopie, &fehler, &nummer) && nummer != 0)
                fehler = platform::os::systemFehlerText(nummer);
            if (!fehler.isEmpty())
                throw AutomationError(-90000,
                    QStringLiteral("Die Sicherung nach ") + ziel + QStringLiteral(" ist fehlgeschlagen! (") + fehler
                        + QLatin1Char(')'));
            // A file left in its folder after the backup is an error: the next run would send it
            // again.
            if (!quelle.remove())
                throw AutomationError(-90000,
                    QStringLiteral("Die Datei ") + pfad
                        + QStringLiteral(" kann nach der Sicherung nicht gelöscht werden: ")
                        + platform::os::systemFehlerTextDeutsch(quelle.errorString()));
        }
        // True here means findings in the data, not a broken run; the caller treats both alike and
        // ends with exit code 1.
        return fehlerZeilen > 0;
    } catch (const AutomationError& e) {
        // The status is set before anything is logged. If the failed status file was itself the
        // cause, both texts are equal and the test below keeps it from being logged twice.
        const QString statusFehler = status(pfad, QStringLiteral("-1"));
        panelZeile(400, QStringLiteral("Fehler in der Verarbeitung: ") + e.description());
        if (!statusFehler.isEmpty() && statusFehler != e.description())
            panelZeile(400, statusFehler);
        m_anzeige.fortschritt(QStringLiteral("Fehler in der Verarbeitung: ") + e.description()
            + QStringLiteral(" Die Datei wurde nicht übertagen!"));
        panelZeile(400, QStringLiteral("Die Datei wurde nicht übertragen!"));
        return true;
    }
}

// Logs the findings of one answer, starting at row 1 behind the header. Elements 2 to 4 of a row
// give the place and element 5 the text. Neighbouring rows with the same place share one "Segment"
// line: places A, A, B give two "Segment" lines and three "Fehlertext" lines.
void Transferlauf::fehlerZeilenSchreiben(const Variant& antwort)
{
    const qint32 ub = antwort.isArray() ? antwort.asArray().upperBound() : 0;
    QString vorher;
    for (qint32 i = 1; i <= ub; ++i) {
        const Variant& zeile = antwort.asArray().at(i);
        if (!zeile.isArray())
            continue;
        const SafeArray& z = zeile.asArray();
        // A row shorter than expected yields empty texts instead of an access past its end.
        const auto feld = [&z](qint32 k) { return k <= z.upperBound() ? toText(z.at(k)) : QString(); };
        const QString ort
            = feld(2) + QStringLiteral(" // Wiederholung: ") + feld(3) + QStringLiteral(" // FeldNr: ") + feld(4);
        if (i == 1 || ort != vorher)
            panelZeile(301, QStringLiteral("Segment: ") + ort);
        vorher = ort;
        panelZeile(301, QStringLiteral("Fehlertext: ") + feld(5));
    }
}

// Fetches the files of a Bereich one at a time: get, write to disk, confirm. The first error ends
// the run and returns true; files confirmed before it stay on disk. Messages go to the log only,
// not to the panel.
bool Transferlauf::FetchFile(const QString& ordnerWert, const QString& bereich)
{
    const QString ordner = mitTrenner(ordnerWert);
    try {
        m_ap.LogSchreiben(100, QStringLiteral("Abholen in Verzeichnis ") + ordner);
        // Checked first, as the server counts a file as fetched once it has handed it out.
        if (const QString fehler = framework::base::DateiAusgabe::OrdnerFehler(ordner); !fehler.isEmpty())
            throw AutomationError(-90000, fehler);
        const Variant liste = m_ap.serverMethode(QStringLiteral("AbholListe"), {Variant(bereich)});
        // Each file stays unconfirmed until written, so a run that dies before loses none.
        const qint32 letzte = liste.isArray() ? liste.asArray().upperBound() : 0;
        // Must come before the first DateiAbholen, and is left out when the list is empty. The
        // numbers stand at index 1 to letzte; index 0 is not read.
        if (letzte >= 1)
            m_ap.abholenMitBestätigungSetzen(true);
        for (qint32 i = 1; i <= letzte; ++i) {
            const qint32 nr = toLong(liste.asArray().at(i));
            m_ap.LogSchreiben(100, QStringLiteral("Hole Datei Nr. ") + QString::number(nr));
            // The number is padded to at least six digits: 42 becomes "000042", while 1234567
            // keeps its seven.
            const QString name = QStringLiteral("KTS-") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
                + QStringLiteral("-") + QStringLiteral("%1").arg(nr, 6, 10, QLatin1Char('0'));
            Args a {Variant(QString::number(nr)), Variant(name), Variant(QString())};
            // The order text comes back through argument 2; the file content is the return value.
            // The local name is used for the file on disk.
            a.markByRef(1);
            a.markByRef(2);
            const Variant inhalt = m_ap.serverRufen(QStringLiteral("DateiAbholen"), InvokeKind::Method, a);
            abbruchNachAbholenImTest();
            // The inner catch hands back only the file that could not be written. It then throws
            // again with the extended text, and the outer catch ends the run.
            try {
                abgeholteDateiSchreiben(ordner + name, toText(inhalt), toText(a.positional[2]), nr);
            } catch (const AutomationError& e) {
                // A file that cannot be written is handed back, not counted as fetched (a full disk
                // would lose it).
                throw AutomationError(e.number(),
                    framework::base::DateiAusgabe::AbgeholteDateiZurückgeben(
                        e.description(), QStringLiteral("Nr. ") + QString::number(nr), [&] {
                            m_ap.serverMethode(QStringLiteral("DateiZurückgeben"), {Variant(QString::number(nr))});
                        }));
            }
            // The confirmation comes only after the file is on disk. A non-empty result is an
            // error text and stops the run before the next file is fetched; the file just written
            // stays in the folder.
            const QString bestätigung = framework::base::DateiAusgabe::AbgeholteDateiBestätigen(
                QStringLiteral("Nr. ") + QString::number(nr),
                [&] { m_ap.serverMethode(QStringLiteral("DateiAbholenBestätigen"), {Variant(QString::number(nr))}); });
            if (!bestätigung.isEmpty())
                throw AutomationError(-90000, bestätigung);
            m_ap.LogSchreiben(200, QStringLiteral("Datei ") + name + QStringLiteral(" gespeichert"));
        }
        if (letzte >= 1)
            m_ap.abholenMitBestätigungSetzen(false);
        m_ap.LogSchreiben(200, QStringLiteral("Keine weiteren Dateien"));
        return false;
    } catch (const AutomationError& e) {
        m_ap.LogSchreiben(400, QStringLiteral("Fehler in der Verarbeitung: ") + e.description());
        return true;
    }
}

// Runs the closing action, logs off and returns the exit code. After an error "onerror" comes
// first, and "onexit" is used if it is not set; after a success only "onexit" counts. An unknown
// action does nothing.
int Transferlauf::TransferBeenden(bool fehler, qint32 dateiNummer)
{
    m_ap.LogSchreiben(10, QStringLiteral("TransferBeenden"));
    const Aufrufparameter& s = m_ap.schalter;
    QString aktion;
    if (fehler && s.enthält(QStringLiteral("onerror")))
        aktion = s.wert(QStringLiteral("onerror"));
    else if (s.enthält(QStringLiteral("onexit")))
        aktion = s.wert(QStringLiteral("onexit"));
    aktion = aktion.toLower();
    // textZeigen is tested first because it may not be set; "showlog" then has no effect.
    if (aktion == QLatin1String("showlog") && textZeigen) {
        // In place of Notepad: the platform's "show a text" function.
        textZeigen(s.wert(QStringLiteral("log")));
    } else if (aktion == QLatin1String("showfile")) {
        m_ap.angemeldet = true;
        m_ap.ModulStarten(9,
            dateiNummer > 0 ? Variant(QStringLiteral("-N:") + QString::number(dateiNummer)) : Variant::missing(),
            Variant::missing());
        // Holds the logoff back until every started dialog process has ended, looking again every
        // 100 ms.
        while (!m_ap.gestarteteDialoge.leer()) {
            m_ap.system.warten(100);
            for (const auto& e : m_ap.gestarteteDialoge.einträge())
                if (!m_ap.system.prozessLaeuft(e.prozessId)) {
                    // The loop is left right after an entry is taken out, rather than continuing
                    // through a list that has just changed. Two processes that end together are
                    // removed in two rounds.
                    m_ap.gestarteteDialoge.ProzessAustragen(e.prozessId);
                    break;
                }
        }
    }
    m_ap.endeOhneFrage = true;
    m_ap.ArbeitsplatzAbmelden();
    return fehler ? 1 : 0;
}

} // namespace workstation
