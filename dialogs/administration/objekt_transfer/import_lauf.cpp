// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/objekt_transfer/import_lauf.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/administration/objekt_transfer/transfer_datei.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/file_read.h"
#include "platform/os/paths.h"
#include "platform/os/system_fehler.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QThread>

#include <algorithm>
#include <utility>

namespace objekttransfer
{

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// Imports transfer files into server objects that a factory creates by type name, following
// include lines into further files. Importieren starts the protocol and calls dateiLesen, which
// collects the lines of an object and hands them to objektImportieren once it is complete; an
// include calls dateiLesen again with a share of the progress. In group mode objektImportieren
// sends shortened objects first and gathers the full lines in m_abschluss, which gruppeAbschließen
// writes when the file that opened the group ends. Counters, error list, protocol and type cache
// are members shared by the nested files.
const QString CRLF = QStringLiteral("\r\n");

using feldwert::text;

/// A value of a numeric identification field read as a number, as a long.
qint32 alsZahl(const QString& wert)
{
    return platform::automation::toLong(framework::base::kalVORITesKonvertierung::ZahlAusText(wert));
}

// Only text with a backslash or with a colon in second place is converted, as in C:/Daten; a path
// such as /srv/daten passes unchanged, so a path already in Linux form can be given.
QString linuxPfad(const QString& pfad)
{
    return pfad.contains(QLatin1Char('\\')) || (pfad.size() >= 2 && pfad.at(1) == QLatin1Char(':'))
        ? platform::os::toLinuxPath(pfad)
        : pfad;
}

/// The lines of a transfer file and, for the progress, the byte position behind each line.
struct Inhalt
{
    // `zeilen` and `ende` run in parallel: ende[n] is the offset just behind line n and its line
    // break, so vor(n) to ende[n] is the span of line n. Blank lines are kept, which lets n + 1
    // serve as the line number in messages.
    QStringList zeilen;
    QList<qint64> ende;
    qint64 länge = 0;
    qint64 vor(qsizetype n) const { return n == 0 ? 0 : ende[n - 1]; }
};

/// The lines of a UTF-16 text (after its byte-order mark of 2 bytes); each line's end as the
/// byte position in the file.
Inhalt utf16Zeilen(const QByteArray& bytes, QStringConverter::Encoding kodierung)
{
    QStringDecoder leser(kodierung);
    const QString text = leser.decode(QByteArrayView(bytes).sliced(2));
    Inhalt inhalt;
    inhalt.länge = bytes.size();
    qsizetype anfang = 0;
    const auto zeile = [&](qsizetype bis, qsizetype weiter) {
        inhalt.zeilen << text.mid(anfang, bis - anfang);
        // Each code unit takes 2 bytes and the mark another 2: for "ab" with CR LF, `weiter` is 4
        // and the line ends at byte 10.
        inhalt.ende << 2 + 2 * qint64(weiter);
        anfang = weiter;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            zeile(i, i + 2);
            ++i;
        } else if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n')) {
            zeile(i, i + 1);
        }
    }
    if (anfang < text.size())
        zeile(text.size(), text.size());
    return inhalt;
}

/// Reads a transfer file: UTF-16 after its byte-order mark, UTF-8 when the bytes are valid
/// UTF-8, else Windows-1252; lines end at CR LF, CR or LF.
Inhalt inhaltLesen(const QString& datei, QString& fehler)
{
    QByteArray bytes;
    int nummer = 0;
    // A read that fails part way imports nothing.
    if (!platform::os::readWholeFile(datei, bytes, &nummer)) {
        fehler = platform::os::systemFehlerText(nummer);
        return {};
    }
    if (bytes.startsWith("\xFF\xFE"))
        return utf16Zeilen(bytes, QStringConverter::Utf16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return utf16Zeilen(bytes, QStringConverter::Utf16BE);
    auto prüfung = QStringDecoder(QStringDecoder::Utf8);
    // Decoded for the check (the answer decodes only when read), so that code-page files keep their
    // umlauts.
    (void)QString(prüfung(bytes));
    const bool utf8 = !prüfung.hasError();
    Inhalt inhalt;
    inhalt.länge = bytes.size();
    // The three bytes of a UTF-8 mark are passed over so that they do not become part of the first
    // line, where the revision may stand.
    qsizetype anfang = utf8 && bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    auto zeile = [&](qsizetype bis, qsizetype weiter) {
        const QByteArray teil = bytes.mid(anfang, bis - anfang);
        inhalt.zeilen << (utf8 ? QString::fromUtf8(teil) : platform::automation::bytesToText(teil));
        inhalt.ende << weiter;
        anfang = weiter;
    };
    // Splitting works on the raw bytes, so `ende` holds true file offsets. It cannot cut a
    // character in half, because UTF-8 does not use the CR and LF bytes inside a multi-byte
    // sequence.
    for (qsizetype i = anfang; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            zeile(i, i + 2);
            ++i;
        } else if (bytes[i] == '\r' || bytes[i] == '\n') {
            zeile(i, i + 1);
        }
    }
    if (anfang < bytes.size())
        zeile(bytes.size(), bytes.size());
    return inhalt;
}

} // namespace

// Runs the caller's writing step and Update as one unit; AddNew or Edit must have been called
// before. On success the record set stays open, so the caller can still read fields and has to
// close it. On failure the change is cancelled and the set closed, because the same object serves
// later records of its type.
void DatensatzSchreiben(const ObjectRef& o, const std::function<void()>& schreiben)
{
    try {
        schreiben();
        platform::automation::callMethod(o, QStringLiteral("Update"));
    } catch (const AutomationError&) {
        try {
            platform::automation::callMethod(o, QStringLiteral("CancelUpdate"));
            platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        } catch (const AutomationError& fehler) {
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Import verwerfen"));
        }
        // The inner handler has ended by now, so this passes on the error from the writing, not
        // one from the cancelling.
        throw;
    }
}

ImportLauf::ImportLauf(Fabrik fabrik)
    : m_fabrik(std::move(fabrik))
{ }

void ImportLauf::melden(double prozent, const QString& text) const
{
    if (fortschritt)
        fortschritt(prozent, text);
}

// Puts the file path in front of the error's description and replaces its number by -90000. Errors
// raised while lines are processed are handled inside dateiLesen, so what arrives here comes from
// outside its try block, for example from a callback that throws.
bool ImportLauf::Importieren(const QString& pfad)
{
    try {
        return importierenOhneRahmen(pfad);
    } catch (const AutomationError& e) {
        throw AutomationError(-90000,
            QStringLiteral("Service Import : Fehler beim Import der Datei ") + pfad + QStringLiteral(": ")
                + e.description());
    }
}

// Returns whether the file exists, not whether its import succeeded: a skipped or failed file also
// gives true, and failures have to be read from `fehler` and `nichtImportiert`. The protocol text
// starts anew here, while the counters are only added to.
bool ImportLauf::importierenOhneRahmen(const QString& pfad)
{
    const QDateTime anfang = jetzt();
    protokoll = QStringLiteral("Protokoll der Import-Funktion vom ") + anfang.toString(QStringLiteral("dd.MM.yyyy"))
        + CRLF + QStringLiteral("Einlesen der Datei ") + pfad + CRLF + QStringLiteral("Verarbeitung gestartet um ")
        + anfang.toString(QStringLiteral("hh:mm:ss")) + CRLF + QStringLiteral("  --- Start der Importfunktion ---")
        + CRLF + CRLF;
    const QString datei = linuxPfad(pfad);
    const bool vorhanden = QFileInfo(datei).isFile();
    if (!vorhanden) {
        protokoll += CRLF + QStringLiteral("    ") + AnzeigeName(pfad) + CRLF + QStringLiteral("    Hinweis: ")
            + framework::base::HelferVerzeichnisDatei::DateiFehlerText(pfad) + CRLF + CRLF;
        fehler << AnzeigeName(pfad) + QStringLiteral(": Datei nicht vorhanden!");
        ++nichtImportiert;
    } else if (!überspringen(datei)) {
        m_wurzel = QFileInfo(datei).absolutePath();
        QStringList stapel;
        dateiLesen(datei, stapel, 0, 100);
    }
    protokoll += CRLF + QStringLiteral("  --- Ende der Importfunktion ---")
        + jetzt().toString(QStringLiteral("hh:mm:ss")) + CRLF + CRLF + QStringLiteral("gelesene Importsätze :")
        + QString::number(gelesen) + CRLF + QStringLiteral("geänderte Sätze :") + QString::number(geändert) + CRLF
        + QStringLiteral("neu angelegte   :") + QString::number(angelegt) + CRLF;
    if (zähler)
        zähler(gelesen, geändert, angelegt);
    return vorhanden;
}

// Only the first line that is not blank is asked for a revision. Without a callback, a revision or
// a readable file the answer is false, so an unreadable file goes on to dateiLesen, which reports
// the read error.
bool ImportLauf::überspringen(const QString& pfad) const
{
    if (!bereitsImportiert)
        return false;
    QString lesefehler;
    QString revision;
    for (const QString& z : inhaltLesen(pfad, lesefehler).zeilen)
        if (!z.trimmed().isEmpty()) {
            RevisionLesen(z.trimmed(), revision);
            break;
        }
    return !revision.isEmpty() && bereitsImportiert(pfad, revision);
}

// Reads one file and, through its include lines, the files below it. `start` and `anteil` are the
// part of the progress in percent that this file may fill, and `stapel` holds the files still open
// above it. An AutomationError from the lines ends only this file: it is recorded and not passed
// on, so the including file continues with its next line.
void ImportLauf::dateiLesen(const QString& pfad, QStringList& stapel, double start, double anteil)
{
    const QString name = AnzeigeName(pfad);
    QString lesefehler;
    const Inhalt inhalt = inhaltLesen(pfad, lesefehler);
    const QStringList& zeilen = inhalt.zeilen;
    if (!lesefehler.isEmpty()) {
        fehler << name + QStringLiteral(": ") + lesefehler;
        ++nichtImportiert;
        return;
    }
    const double länge = double(std::max<qint64>(inhalt.länge, 1));
    DateiEintrag eintrag;
    eintrag.pfad = pfad;
    eintrag.start = jetzt();
    for (const QString& z : zeilen)
        if (!z.trimmed().isEmpty()) {
            RevisionLesen(z.trimmed(), eintrag.revision);
            break;
        }
    // A file whose own revision was imported writes none of its objects: in a group they wait
    // for the closing pass, outside one its reading stops at its first object.
    const bool bereits
        = !eintrag.revision.isEmpty() && revisionImportiert && revisionImportiert(pfad, eintrag.revision);
    eintrag.bereitsImportiert = bereits;
    // Start values for the differences taken at the end; as included files raise the same
    // counters, this file's entry also contains their objects.
    const int gelesenAnfang = gelesen;
    const int geändertAnfang = geändert;
    const int angelegtAnfang = angelegt;
    // Canonical paths resolve symbolic links, so a file that includes itself under another name is
    // recognised too. The read error above returns before this line, which keeps the push matched
    // with removeLast.
    stapel << QFileInfo(pfad).canonicalFilePath();
    // The file that switched the group mode on ends it with the closing pass.
    bool eigeneGruppe = false;
    QStringList optionen = aufrufOptionen;
    QStringList objekt;
    // A pending object is written once the next one begins or the file ends; `position` is how
    // far the file has been read then.
    auto objektAbschließen = [&](qint64 position) {
        // A head without any further line is dropped unwritten. A file's own objects use the lower
        // half of its share: with start 0 and share 100, position 400 of 1000 reports 20.
        if (objekt.size() > 1) {
            melden(start + 0.5 * anteil * double(position) / länge, name);
            objektImportieren(objekt, optionen, bereits);
        }
        objekt.clear();
    };
    auto hinweisProtokollieren = [this](const QString& datei, const QString& grund) {
        protokoll += CRLF + QStringLiteral("    ") + AnzeigeName(datei) + CRLF + QStringLiteral("    Hinweis: ") + grund
            + CRLF + CRLF;
    };
    for (int versuch = 0;; ++versuch) {
        const int gelesenVorher = gelesen;
        const int geändertVorher = geändert;
        const int angelegtVorher = angelegt;
        const qsizetype fehlerVorher = fehler.size();
        const qsizetype abschlussVorher = m_abschluss.size();
        try {
            bool anhalten = false;
            for (qsizetype n = 0; n < zeilen.size() && !anhalten; ++n) {
                const QString zeile = zeilen[n].trimmed();
                if (zeile.isEmpty())
                    continue;
                const QString ort = name + QStringLiteral(", Zeile ") + QString::number(n + 1) + QStringLiteral(": ");
                switch (Art(zeile)) {
                case ZeilenArt::Steuerzeile: {
                    QString ziel;
                    if (IstGruppe(zeile)) {
                        // A group line met while a group is already running changes nothing, so
                        // one file alone owns the group and runs the closing pass.
                        if (!m_gruppe)
                            m_gruppe = eigeneGruppe = true;
                    } else if (IstOptionNonf(zeile)) {
                        if (!optionen.contains(QStringLiteral("NONF")))
                            optionen << QStringLiteral("NONF");
                    } else if (EinbindungLesen(zeile, ziel)) {
                        // The object above the include is written before the included file's
                        // objects. Afterwards no object is pending, so attribute lines between the
                        // include and the next head belong to none and are dropped.
                        objektAbschließen(inhalt.vor(n));
                        if (!eintrag.sammelDatei)
                            startNachSammelSchritt(eintrag.start);
                        eintrag.sammelDatei = true;
                        const QString aufgelöst = ZielAuflösen(ziel, pfad);
                        if (aufgelöst.isEmpty())
                            break;
                        if (const QString grund = ZielUnzulässig(aufgelöst, m_wurzel); !grund.isEmpty()) {
                            fehler << ort + grund + QStringLiteral(": ") + ziel;
                            break;
                        }
                        // The included file's part of the progress: in a group the first pass
                        // fills the first half, the closing pass the second.
                        const double vor = double(inhalt.vor(n));
                        const double teilStart = start + anteil * (m_gruppe ? 0.5 : 1.0) * vor / länge;
                        const double teilAnteil = anteil * (double(inhalt.ende[n]) - vor) / länge;
                        const QString einleitung
                            = QStringLiteral("  (Importieren der Datei ") + aufgelöst + QStringLiteral(")") + CRLF;
                        const QString datei = linuxPfad(aufgelöst);
                        // Checks for cycles and depth, not for file access. `stapel` holds the
                        // chain from the first file down to this one, so including the same file
                        // twice one after the other is allowed, while including a file of the
                        // chain is not.
                        auto lesbar = [&](const QString& d) {
                            if (stapel.contains(QFileInfo(d).canonicalFilePath())) {
                                fehler << ort + QStringLiteral("Die Datei bindet sich selbst ein: ") + ziel;
                                return false;
                            }
                            if (stapel.size() >= kGrößteTiefe) {
                                fehler << ort + QStringLiteral("Zu tief verschachtelte Einbindung: ") + ziel;
                                return false;
                            }
                            return true;
                        };
                        if (!datei.contains(QLatin1Char('*'))) {
                            if (!QFileInfo(datei).isFile() || !QFileInfo(datei).isReadable()) {
                                // Throws, so the lines below run only outside a group, where a
                                // missing file is recorded and reading goes on.
                                if (m_gruppe)
                                    gruppeUnvollständig(datei, aufgelöst, name);
                                fehler << ort + QStringLiteral("Datei nicht vorhanden: ") + ziel;
                                hinweisProtokollieren(datei,
                                    QFileInfo(datei).isFile()
                                        ? QStringLiteral("Datei nicht lesbar!")
                                        : framework::base::HelferVerzeichnisDatei::DateiFehlerText(aufgelöst));
                            } else if (!überspringen(datei) && lesbar(datei)) {
                                protokoll += einleitung;
                                dateiLesen(datei, stapel, teilStart, teilAnteil);
                            }
                            break;
                        }
                        const QFileInfo info(datei);
                        QStringList namen = QDir(info.path()).entryList({info.fileName()}, QDir::Files);
                        std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
                            return a.compare(b, Qt::CaseInsensitive) < 0;
                        });
                        if (namen.isEmpty()) {
                            const QString grund = QFileInfo(info.path()).isDir()
                                ? QStringLiteral("Verzeichnis ist leer!")
                                : QStringLiteral("Verzeichnis nicht vorhanden!");
                            protokoll += einleitung;
                            hinweisProtokollieren(datei, grund);
                            hinweise << ort + grund + QStringLiteral("   ") + ziel;
                            break;
                        }
                        // All matches are asked before the first one is loaded, so what one file
                        // writes cannot change the decision for the next.
                        QList<qsizetype> nötig;
                        for (qsizetype k = 0; k < namen.size(); ++k)
                            if (!überspringen(info.path() + QLatin1Char('/') + namen[k]))
                                nötig << k;
                        if (nötig.isEmpty())
                            break;
                        protokoll += einleitung;
                        melden(teilStart, AnzeigeName(datei) + QStringLiteral(" (Laden)"));
                        // Shares are counted over all matches, skipped ones included: with 4 files
                        // and a share of 20 each gets 5, and the file at index 2 starts 10 above
                        // `teilStart`.
                        const double jeDatei = teilAnteil / double(namen.size());
                        for (const qsizetype k : std::as_const(nötig)) {
                            const QString d = info.path() + QLatin1Char('/') + namen[k];
                            if (lesbar(d))
                                dateiLesen(d, stapel, teilStart + double(k) * jeDatei, jeDatei);
                        }
                    }
                    // Revision, URL and any other control lines carry nothing for the run.
                    break;
                }
                case ZeilenArt::Objektkopf:
                    objektAbschließen(inhalt.ende[n]);
                    if (bereits && !m_gruppe) {
                        anhalten = true;
                        break;
                    }
                    // With no head stored, the following lines up to the next head are ignored, so
                    // a bad head costs one object and not the file.
                    if (!zeile.endsWith(QLatin1Char(']')) || ObjektTyp(zeile).trimmed().isEmpty()) {
                        fehler << ort + QStringLiteral("Ungültiger Objektkopf: ") + zeile;
                        break;
                    }
                    objekt << zeile;
                    break;
                case ZeilenArt::Unterblock:
                    if (!objekt.isEmpty())
                        objekt << zeile;
                    break;
                case ZeilenArt::Attribut:
                    if (!zeile.contains(QLatin1Char('='))) {
                        fehler << ort + QStringLiteral("Ungültige Zeile: ") + zeile;
                        break;
                    }
                    if (!objekt.isEmpty())
                        objekt << zeile;
                    break;
                }
            }
            objektAbschließen(inhalt.länge);
            // Only now are the included files through their first pass. The call stays inside the
            // try, so an error of the closing pass gets the same repair and new reading.
            if (eigeneGruppe)
                gruppeAbschließen(optionen, start, anteil, name);
            break;
        } catch (const AutomationError& e) {
            protokoll += CRLF + QStringLiteral("    ") + name + QStringLiteral("   Rev: ") + eintrag.revision + CRLF
                + QStringLiteral("    Fehler ") + QString::number(e.number()) + QStringLiteral(": ") + e.description()
                + CRLF + CRLF;
            // After a repair of the number ranges the file is read again from its start, a
            // bounded number of times: a file that keeps failing is not restarted without end.
            if (versuch < kGrößteWiederholungen && nummernkreisRepariert()) {
                protokoll += CRLF + QStringLiteral("    NummernkreisReparatur wurde ausgeführt!") + CRLF + CRLF;
                // Takes back what this attempt added, or objects would be counted twice. Records
                // already written stay: on the new reading those found by their identification
                // values are edited. The options start over too, because the file's own option
                // lines are met again, while the protocol keeps the text of both attempts.
                gelesen = gelesenVorher;
                geändert = geändertVorher;
                angelegt = angelegtVorher;
                fehler = fehler.mid(0, fehlerVorher);
                m_abschluss.resize(abschlussVorher);
                optionen = aufrufOptionen;
                objekt.clear();
                ++wiederholungen;
                // `eigeneGruppe` keeps its value: if the group is still on, the group line no
                // longer sets it, yet this file must run the closing pass after the new reading.
                continue;
            }
            fehler << name + QStringLiteral(": Fehler ") + QString::number(e.number()) + QStringLiteral(": ")
                    + e.description();
            eintrag.fehlgeschlagen = true;
            m_fehlgeschlagen = true;
            ++nichtImportiert;
            // A failed group gets no closing pass: its objects stay as the first pass left them.
            if (eigeneGruppe) {
                m_gruppe = false;
                m_abschluss.clear();
            }
            break;
        }
    }
    stapel.removeLast();
    // A failed file inside a group leaves the objects the closing pass had gathered so far as
    // the first pass left them.
    if (eintrag.fehlgeschlagen)
        m_abschluss.clear();
    eintrag.gelesen = gelesen - gelesenAnfang;
    eintrag.geändert = geändert - geändertAnfang;
    eintrag.angelegt = angelegt - angelegtAnfang;
    eintrag.früherFehler = m_fehlgeschlagen;
    if (dateiBeendet)
        dateiBeendet(eintrag);
}

// Writes the gathered objects with all their lines. List and mode are taken over and reset before
// the first write, so an error on the way leaves neither a running group nor old entries behind.
// Each condition is expected to find its record, as there is no AddNew branch here.
void ImportLauf::gruppeAbschließen(const QStringList& optionen, double start, double anteil, const QString& name)
{
    const QList<Abschluss> liste = std::exchange(m_abschluss, {});
    m_gruppe = false;
    const QString titel = name.isEmpty() ? QStringLiteral("Endgültiger Import") : name + QStringLiteral(" (Abschluss)");
    SafeArray optionenListe(0, qint32(optionen.size()) - 1);
    for (qsizetype i = 0; i < optionen.size(); ++i)
        optionenListe(qint32(i)) = Variant(optionen[i]);
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const Abschluss& a = liste[i];
        // The closing pass fills the upper half of the share: with start 0, share 100 and 4
        // objects it reports 50, 62.5, 75 and 87.5.
        melden(start + 0.5 * anteil + 0.5 * anteil * double(i) / double(liste.size()), titel);
        const ObjectRef& o = typ(a.typ).objekt;
        // Objects of a file imported before bring their own condition; the others are found by the
        // key read in the first pass. A key of 4711 is compared as a number, one like A12 as text.
        bool zahl = false;
        const qint32 nummer = a.nummer.toInt(&zahl);
        const QString bedingung = !a.bedingung.isEmpty()
            ? a.bedingung
            : a.kennung + QStringLiteral(" = ") + (zahl ? D::SQLZahl(nummer) : D::SQLText(a.nummer));
        platform::automation::callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(bedingung)});
        platform::automation::callMethod(o, QStringLiteral("Edit"));
        SafeArray zeilenListe(0, qint32(a.zeilen.size()) - 1);
        for (qsizetype i = 0; i < a.zeilen.size(); ++i)
            zeilenListe(qint32(i)) = Variant(a.zeilen[i]);
        DatensatzSchreiben(o, [&] {
            platform::automation::callMethod(
                o, QStringLiteral("Import"), {Variant(zeilenListe), Variant(optionenListe)});
        });
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        protokoll += a.typ + QStringLiteral(" (") + bedingung + QStringLiteral(") abgeschlossen") + CRLF;
    }
}

void ImportLauf::startNachSammelSchritt(QDateTime& start) const
{
    start = start.addSecs(1);
    // The files it includes start after it; a clock that stands still is not waited for long.
    QElapsedTimer gewartet;
    gewartet.start();
    while (jetzt() <= start && gewartet.elapsed() < 1100)
        QThread::msleep(10);
}

// Does not return normally: the error goes to the catch in dateiLesen and breaks off the file with
// the include line, instead of being listed while reading goes on.
void ImportLauf::gruppeUnvollständig(const QString& datei, const QString& ziel, const QString& quelle)
{
    const QString grund = QFileInfo(datei).isFile() ? QStringLiteral("Datei nicht lesbar!")
                                                    : framework::base::HelferVerzeichnisDatei::DateiFehlerText(ziel);
    protokoll += CRLF + QStringLiteral("    ") + AnzeigeName(datei);
    throw AutomationError(-90000,
        grund + CRLF + QStringLiteral("Verzeichnis: ") + AnzeigeName(datei) + CRLF + QStringLiteral("Quelle: ") + quelle
            + CRLF + QStringLiteral("Hinweis: Beim Import mit Abhschluss muss der Import vollständig sein!"));
}

bool ImportLauf::nummernkreisRepariert()
{
    try {
        return platform::automation::toBoolean(platform::automation::callMethod(
            m_fabrik(QStringLiteral("NummernkreisTyp")), QStringLiteral("NummernkreisReparieren")));
    } catch (const AutomationError& fehler) {
        // A server without the repair repairs nothing.
        if (!framework::dialog::FehlerIstEiner(fehler, {platform::automation::RuntimeError::MemberNotFound}))
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Nummernkreis reparieren"));
        return false;
    }
}

// Creates the server object of a type on first use and reads its field description once. Later
// objects of the type share this instance, so each use has to close its record set. The entry is
// stored only at the end, so a failing property read leaves no half-filled one.
ImportLauf::Typ& ImportLauf::typ(const QString& name)
{
    auto it = m_typen.find(name);
    if (it != m_typen.end())
        return *it;
    Typ t;
    t.objekt = m_fabrik(name);
    // Index 0 is passed over even when the array begins there: bounds 0 to 2 read the entries 1
    // and 2.
    const Variant felder = platform::automation::getProperty(t.objekt, QStringLiteral("ObjektIdentifikationsFelder"));
    if (felder.isArray())
        for (qint32 i = std::max(felder.asArray().lowerBound(), 1); i <= felder.asArray().upperBound(); ++i)
            if (const QString f = text(felder.asArray().at(i)); !f.isEmpty())
                t.identFelder << f;
    const Variant kriterien = platform::automation::getProperty(t.objekt, QStringLiteral("ObjektKriterien"));
    if (kriterien.isArray() && kriterien.asArray().upperBound() >= 1) {
        // Names, types and the optional value lists are parallel arrays: entry i of each describes
        // one field. Field names are stored in upper case, and identBedingung looks them up the
        // same way.
        const Variant namen = kriterien.asArray().at(kriterien.asArray().lowerBound());
        const Variant typen = kriterien.asArray().at(kriterien.asArray().lowerBound() + 1);
        const Variant werte = kriterien.asArray().upperBound() >= kriterien.asArray().lowerBound() + 2
            ? kriterien.asArray().at(kriterien.asArray().lowerBound() + 2)
            : Variant();
        if (namen.isArray() && typen.isArray())
            for (qint32 i = namen.asArray().lowerBound(); i <= namen.asArray().upperBound(); ++i)
                if (i >= typen.asArray().lowerBound() && i <= typen.asArray().upperBound()) {
                    const QString feld = text(namen.asArray().at(i)).toUpper();
                    t.feldTypen.insert(feld, text(typen.asArray().at(i)));
                    if (werte.isArray() && i >= werte.asArray().lowerBound() && i <= werte.asArray().upperBound())
                        t.feldWerte.insert(feld, werte.asArray().at(i));
                }
    }
    const Variant kennung = platform::automation::getProperty(t.objekt, QStringLiteral("ObjektKennung"));
    if (kennung.isArray() && kennung.asArray().upperBound() >= kennung.asArray().lowerBound())
        t.kennung = text(kennung.asArray().at(kennung.asArray().lowerBound()));
    if (t.kennung.isEmpty())
        t.kennung = QStringLiteral("Nummer");
    return *m_typen.insert(name, t);
}

// Builds the comparison for one identification field, with the value written as its type demands.
// A field with no known type gives an empty `art` and falls through to the text comparison at the
// end.
QString ImportLauf::identBedingung(const Typ& t, const QString& feld, const QString& wert) const
{
    const QString art = t.feldTypen.value(feld.toUpper());
    if (art == QLatin1String("Long") || art == QLatin1String("Byte"))
        return feld + QLatin1Char('=') + D::SQLZahl(alsZahl(wert));
    if (art == QLatin1String("Date"))
        return feld + QLatin1Char('=')
            + D::SQLDatum(
                platform::automation::toDouble(framework::base::kalVORITesKonvertierung::DatumAusWert(Variant(wert))));
    if (art == QLatin1String("ListeString") || art == QLatin1String("ListeLong") || art == QLatin1String("ListeByte")) {
        // The value names an item of the field's list by its text (up to its first ";"); the
        // condition takes the item's code. A ListeLong value is compared up to its own ";".
        const Variant liste = t.feldWerte.value(feld.toUpper());
        // Upper case on both sides makes the match independent of case: for an item with code 3
        // and text "Offen;x", the value "offen" leads to a condition with 3.
        const QString gesucht
            = (art == QLatin1String("ListeLong") ? wert.section(QLatin1Char(';'), 0, 0) : wert).toUpper();
        for (qint32 i = liste.isArray() ? liste.asArray().lowerBound() : 0;
             liste.isArray() && i <= liste.asArray().upperBound();
             ++i) {
            const Variant eintrag = liste.asArray().at(i);
            if (!eintrag.isArray() || eintrag.asArray().upperBound() < eintrag.asArray().lowerBound() + 1)
                continue;
            const Variant code = eintrag.asArray().at(eintrag.asArray().lowerBound());
            const QString eintragText
                = text(eintrag.asArray().at(eintrag.asArray().lowerBound() + 1)).section(QLatin1Char(';'), 0, 0);
            if (eintragText.toUpper() == gesucht)
                return feld + QLatin1Char('=')
                    + (art == QLatin1String("ListeString") ? D::SQLText(text(code)) : D::SQLZahl(alsZahl(text(code))));
        }
        // With no matching item the value itself is taken as the code.
        return feld + QLatin1Char('=')
            + (art == QLatin1String("ListeString") ? D::SQLText(wert) : D::SQLZahl(alsZahl(wert)));
    }
    // The whole trimmed word has to match one of the four: "wahr" gives True, while "ja" or an
    // empty value gives False.
    if (art == QLatin1String("Boolean"))
        return feld + QLatin1Char('=')
            + (QStringLiteral("WAHR TRUE -1 1").split(QLatin1Char(' ')).contains(wert.trimmed().toUpper())
                    ? QStringLiteral("True")
                    : QStringLiteral("False"));
    return feld + QLatin1Char('=') + D::SQLText(wert);
}

// Writes one complete object: looks it up by its identification values, adds or edits it, and in a
// group queues it for the closing pass. `zeilen` must begin with the head, which names the type;
// dateiLesen hands over at least two lines.
void ImportLauf::objektImportieren(const QStringList& zeilen, const QStringList& optionen, bool bereits)
{
    const QString typName = ObjektTyp(zeilen.front());
    Typ& t = typ(typName);
    ++gelesen;
    const QStringList werte = IdentWerte(zeilen, t.identFelder);
    QStringList bedingung;
    for (qsizetype i = 0; i < t.identFelder.size(); ++i)
        bedingung << identBedingung(t, t.identFelder[i], werte[i]);
    if (bereits) {
        // An object of a file imported before is written only by the closing pass, found by its
        // identification values.
        m_abschluss.append({typName,
            t.kennung,
            QString(),
            zeilen,
            bedingung.isEmpty() ? t.kennung + QStringLiteral(" = ") + D::SQLZahl(0)
                                : bedingung.join(QStringLiteral(" AND "))});
        return;
    }
    const ObjectRef& o = t.objekt;
    platform::automation::callMethod(o,
        QStringLiteral("OpenRecordSet"),
        {Variant(bedingung.isEmpty() ? QStringLiteral("Nummer = 0") : bedingung.join(QStringLiteral(" AND ")))});
    // EOF right after opening means that no record matched, which decides between AddNew and Edit
    // and later between the two counters.
    const bool neu = platform::automation::toBoolean(platform::automation::getProperty(o, QStringLiteral("EOF")));
    platform::automation::callMethod(o, neu ? QStringLiteral("AddNew") : QStringLiteral("Edit"));
    SafeArray zeilenListe(0, qint32(zeilen.size()) - 1);
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        zeilenListe(qint32(i)) = Variant(zeilen[i]);
    SafeArray optionenListe(0, qint32(optionen.size()) - 1);
    for (qsizetype i = 0; i < optionen.size(); ++i)
        optionenListe(qint32(i)) = Variant(optionen[i]);
    if (m_gruppe) {
        // The first pass of a group carries the lines up to the first sub-block meant for every
        // object; the closing pass brings the rest once all objects of the group exist.
        const qsizetype ende = std::find_if(zeilen.begin() + 1, zeilen.end(), [](const QString& z) {
            return z.startsWith(QLatin1Char('<')) && !z.contains(QStringLiteral(".ADDIFNEW"), Qt::CaseInsensitive);
        }) - zeilen.begin();
        // With the lines head, Name=1, <Teil.ADDIFNEW> and <Rest>, the search stops at <Rest>, so
        // `ende` is 3 and the first three lines are sent.
        zeilenListe = SafeArray(0, qint32(ende) - 1);
        for (qsizetype i = 0; i < ende; ++i)
            zeilenListe(qint32(i)) = Variant(zeilen[i]);
    }
    DatensatzSchreiben(o, [&] {
        platform::automation::callMethod(o, QStringLiteral("Import"), {Variant(zeilenListe), Variant(optionenListe)});
    });
    ++(neu ? angelegt : geändert);
    // The line numbers the objects by the closing list, as the protocol has always done.
    const qsizetype nummer = m_abschluss.size();
    // The key is read after Update and before CloseRecordSet, while the written record is still
    // open; the closing pass finds the object again by it.
    const QString schlüssel = text(platform::automation::getProperty(o, QStringLiteral("Feld"), {Variant(t.kennung)}));
    if (m_gruppe) {
        QStringList alle = zeilen;
        // The closing pass opens a new object with Edit, so its lines marked for new objects are
        // turned into plain ones: Name.ADDIFNEW=Test becomes Name=Test, the marker with point and
        // equals sign being 10 characters long. Lines of objects that existed before keep the
        // marker.
        if (neu)
            for (QString& z : alle)
                if (const qsizetype i = z.toUpper().indexOf(QStringLiteral(".ADDIFNEW=")); i >= 0)
                    z.replace(i, 10, QStringLiteral("="));
        m_abschluss.append({typName, t.kennung, schlüssel, alle, QString()});
    }
    QStringList paare;
    for (qsizetype i = 0; i < t.identFelder.size(); ++i)
        paare << t.identFelder[i] + QStringLiteral(" = ") + werte[i];
    protokoll += QString::number(nummer) + QStringLiteral(". ") + typName
        + (neu ? QStringLiteral(" : neu angelegt, ") : QStringLiteral(" : geändert    , "))
        + paare.join(QStringLiteral(", ")) + QStringLiteral(" (") + t.kennung + QStringLiteral(" = ") + schlüssel
        + QStringLiteral(")") + CRLF;
    // The server object is shared by the records of its type, so the set is closed before the next
    // record opens it.
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
}

} // namespace objekttransfer
