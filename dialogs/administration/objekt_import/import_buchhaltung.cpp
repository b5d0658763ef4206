// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/objekt_import/import_buchhaltung.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/administration/objekt_transfer/import_lauf.h"
#include "dialogs/administration/objekt_transfer/transfer_datei.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace objektimport
{

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace T = objekttransfer;

namespace
{

// Line end of the text forms of the lists; the list forms return separate entries instead.
const QString CRLF = QStringLiteral("\r\n");
// Marks errors that prüfen has already wrapped. Its catch block searches the description for this
// text, so the constant serves as both message prefix and test.
const QString Kennzeichen = QStringLiteral("Prüfung 'Datei bereits importiert'");

using feldwert::zeitText;

// Trims before converting, so " 12 " counts as 12, while an empty text or "1a" fails. On failure
// wert is set to 0, not left as it was.
bool numerisch(const QString& s, qint64* wert = nullptr)
{
    bool ok = false;
    const qint64 w = s.trimmed().toLongLong(&ok);
    if (wert)
        *wert = ok ? w : 0;
    return ok;
}

// Puts a missing value at index 0 so that the names start at index 1. For example, {"Datei",
// "Status"} becomes [missing, "Datei", "Status"].
Variant felder(const QStringList& namen)
{
    std::vector<Variant> f {Variant::missing()};
    for (const QString& n : namen)
        f.emplace_back(n);
    return SafeArray::of(f);
}

/// "hh:mm:ss" of the time between two automation dates.
QString dauer(const Variant& start, const Variant& ende)
{
    // A value that is not a date, such as the end time of an absent entry, gives a zero duration
    // instead of a conversion error.
    if (!start.isDate() || !ende.isDate())
        return QStringLiteral("00:00:00");
    // An end before the start is clamped to 0 so that no negative parts reach the text. 3725
    // seconds give 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60 = 5, thus "01:02:05". Hours
    // are not wrapped at 24.
    const qint64 s = std::max<qint64>(
        0, platform::automation::fromOADate(start.asDate()).secsTo(platform::automation::fromOADate(ende.asDate())));
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

/// Why a file on the file system cannot be read, in the texts of the file helpers; empty when it can.
QString dateiFehlerText(const QString& datei)
{
    // Expects a path already converted to native form. The directory is tested first, so a wrong
    // folder is reported as such and not as a missing file.
    const QFileInfo info(datei);
    if (!QFileInfo(info.path()).isDir())
        return QStringLiteral("Verzeichnis nicht vorhanden!");
    if (info.isDir())
        return QStringLiteral("Datei ist Verzeichnis!");
    return info.isFile() ? QString() : QStringLiteral("Datei nicht vorhanden!");
}

// Keeps the trailing separator, so a file name can be appended directly. Both kinds of slash
// count: "a\b/c.kon" gives "a\b/". Without a separator lastIndexOf yields -1, and left(0) returns
// an empty text.
QString ordnerVon(const QString& pfad)
{
    const qsizetype i = std::max(pfad.lastIndexOf(QLatin1Char('\\')), pfad.lastIndexOf(QLatin1Char('/')));
    return pfad.left(i + 1);
}

} // namespace

ImportBuchhaltung::ImportBuchhaltung(Fabrik fabrik)
    : m_fabrik(std::move(fabrik))
{ }

// Creates the protocol object on first use and hands out the same one until Zurücksetzen. Since
// the methods share its record set, each closes it before another one is opened.
ObjectRef ImportBuchhaltung::protokoll()
{
    if (!m_protokoll)
        m_protokoll = m_fabrik(QStringLiteral("ImportProtokoll"));
    return m_protokoll;
}

// Prepares a run: hints and errors are emptied and the user area is set on each call, but the
// stored revisions are read only once. It has to run before files are checked, because the
// comparison uses m_cache alone and treats an unknown name as revision "0".
void ImportBuchhaltung::RevisionenLaden(bool versicherer)
{
    ListenLeeren();
    m_versicherer = versicherer;
    if (m_geladen)
        return;
    // The counter of the number range 'IMPROT' serves as the upper limit for the entry numbers to
    // read.
    const ObjectRef o = protokoll();
    const qint32 n
        = platform::automation::toLong(platform::automation::callMethod(m_fabrik(QStringLiteral("NummernkreisTyp")),
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Zähler")), Variant(QStringLiteral("WHERE Kennung = 'IMPROT'"))}));
    // Reads in half-open blocks of 3000 numbers. A counter of 7000 gives the blocks 1 to 3000,
    // 3001 to 6000 and 6001 to 9000. The 64-bit k keeps k + 3000 from overflowing before it is
    // capped to the 32-bit range.
    for (qint64 k = 1; k <= n; k += 3000) {
        const Variant zeilen = platform::automation::callMethod(o,
            QStringLiteral("RecordSetLesen"),
            {felder({QStringLiteral("Datei"), QStringLiteral("Revision"), QStringLiteral("Status")}),
                Variant(QStringLiteral("WHERE Nummer >= ") + D::SQLZahl(qint32(k)) + QStringLiteral(" AND Nummer < ")
                    + D::SQLZahl(qint32(std::min<qint64>(k + 3000, INT32_MAX))))});
        // A block without a result array is skipped, not taken as the end, because later numbers
        // may still hold entries.
        if (!zeilen.isArray())
            continue;
        // Rows and columns are both read from index 1, in the order requested through felder: 1 is
        // the file, 2 the revision, 3 the status.
        for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i) {
            const Variant& z = zeilen.asArray().at(i);
            if (!z.isArray() || z.asArray().upperBound() < 3)
                continue;
            // A stored revision that is not a number is cached as "0", the same value an unknown
            // file gets. If a name occurs more than once, the row read last wins.
            const QString rev = zeitText(z.asArray().at(2));
            m_cache.insert(zeitText(z.asArray().at(1)),
                {numerisch(rev) ? rev.trimmed() : QStringLiteral("0"), zeitText(z.asArray().at(3))});
        }
    }
    // Set only after the last block. If a call throws earlier, the next call reads everything
    // again.
    m_geladen = true;
}

// Maps a control file of the other user area to its counterpart in the same folder. Returns the
// path unchanged if no mapping applies, the new path if that file exists, and an empty text if it
// does not. Callers must handle the empty result. Mapping a result again changes nothing, since
// the target names are not keys of the table in use.
QString ImportBuchhaltung::NutzerbereichDatei(const QString& pfad)
{
    const QString name = T::AnzeigeName(pfad);
    const QString ordner = ordnerVon(pfad);
    // The tables are keyed in upper case, so the name matches in any spelling.
    const QString n = pfad.mid(ordner.size()).toUpper();
    static const QHash<QString, QString> versicherer {
        {QStringLiteral("IMPORTSYSTEMDATEN.KON"), QStringLiteral("ImportSystemDatenVU.kon")},
        {QStringLiteral("IMPORTSTAMMDATEN.KON"), QStringLiteral("ImportStammDatenVU.kon")}};
    static const QHash<QString, QString> krankenhaus {
        {QStringLiteral("IMPORTSYSTEMDATENVU.KON"), QStringLiteral("ImportSystemDaten.kon")},
        {QStringLiteral("IMPORTSTAMMDATENVU.KON"), QStringLiteral("ImportStammDaten.kon")}};
    // With m_versicherer set, "ImportStammDaten.kon" becomes "ImportStammDatenVU.kon"; otherwise
    // the mapping goes the other way.
    const QString neu = (m_versicherer ? versicherer : krankenhaus).value(n);
    if (neu.isEmpty())
        return pfad;
    // A change of user area discards the hints gathered so far, so the hint on the change is the
    // first in the list.
    m_hinweise.clear();
    const QString neuerPfad = ordner + neu;
    const QString bereich = m_versicherer ? QStringLiteral("KK") : QStringLiteral("KH");
    const QString neuerName = T::AnzeigeName(neuerPfad);
    if (QFileInfo(platform::os::nativePath(neuerPfad)).isFile()) {
        HinweisSetzen(QStringLiteral("Nutzerbereich(") + bereich + QStringLiteral(") Umstellung von ") + name
                + QStringLiteral(" auf ") + neuerName,
            neuerName,
            {},
            {});
        return neuerPfad;
    }
    // Here the hint is stored under the name that was asked for, as the counterpart does not
    // exist.
    HinweisSetzen(QStringLiteral("Nutzerbereich(") + bereich + QStringLiteral(") Umstellung: ") + neuerName
            + QStringLiteral(" nicht vorhanden!"),
        name,
        {},
        {});
    return {};
}

// Compares a revision with the cached one and records the reason, if there is one, as a hint under
// the display name. The database is not queried here.
bool ImportBuchhaltung::RevisionBereitsImportiert(const QString& pfad, const QString& revision, bool nurNeuere)
{
    const QString name = T::AnzeigeName(pfad);
    const auto gespeichert = m_cache.value(name, {QStringLiteral("0"), QString()});
    QString hinweis;
    const bool ja = T::RevisionBereitsImportiert(revision, gespeichert.first, gespeichert.second, nurNeuere, &hinweis);
    if (!hinweis.isEmpty())
        HinweisSetzen(hinweis, name, revision, gespeichert.first);
    return ja;
}

// Keeps one protocol row per display name: an existing row is edited, otherwise a new one is
// added. The end time is the moment of this call, so it belongs after the file's import.
void ImportBuchhaltung::ImportProtokollEintragen(
    const objekttransfer::ImportLauf::DateiEintrag& e, const QString& status)
{
    qint64 rev = 0;
    // Files without a numeric revision, or with revision 0, leave no protocol entry and do not
    // change the cache.
    if (!numerisch(e.revision, &rev) || rev == 0)
        return;
    const QString name = T::AnzeigeName(e.pfad);
    const ObjectRef o = protokoll();
    platform::automation::callMethod(
        o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Datei = ") + D::SQLText(name))});
    // EOF straight after opening means that no row for this file exists yet.
    const bool neu = platform::automation::toBoolean(platform::automation::getProperty(o, QStringLiteral("EOF")));
    platform::automation::callMethod(o, neu ? QStringLiteral("AddNew") : QStringLiteral("Edit"));
    // The arguments are positional, so their order must match what ImportProtokollSchreiben
    // expects.
    platform::automation::Args a {Variant(name),
        Variant(e.revision.trimmed()),
        Variant(status),
        Variant(e.sammelDatei),
        Variant::date(platform::automation::toOADate(e.start)),
        Variant::date(platform::automation::toOADate(QDateTime::currentDateTime())),
        Variant(e.gelesen),
        Variant(e.geändert),
        Variant(e.angelegt)};
    objekttransfer::DatensatzSchreiben(
        o, [&] { o->invoke(QStringLiteral("ImportProtokollSchreiben"), platform::automation::InvokeKind::Method, a); });
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    // Updated last, so a call that throws above leaves the cache at the old state. Later checks in
    // the same session then see the new revision without reloading.
    m_cache.insert(name, {e.revision.trimmed(), status});
}

// Returns false when something has to be imported and true when nothing new was found. If neither
// newer files alone nor a full listing is wanted, the answer is false without reading any file.
bool ImportBuchhaltung::ImportNötigPrüfen(
    const QString& pfad, bool nurNeuere, QString* revision, QStringList* auflistung, bool alleAuflisten)
{
    if (!nurNeuere && !alleAuflisten)
        return false;
    // The folder of the starting file, after the change of user area, is the root against which
    // prüfen tests includes. It is set once here, so nested files are measured against the same
    // root.
    m_wurzel = QFileInfo(platform::os::nativePath(NutzerbereichDatei(pfad))).absolutePath();
    return prüfen(pfad, nurNeuere, revision, auflistung, alleAuflisten, 0);
}

// Checks one file or wildcard and calls itself for includes and matches. One new file makes the
// result false at all levels above. With a list the search goes on to report everything; without
// one it stops at the first new file.
bool ImportBuchhaltung::prüfen(
    const QString& eingabe, bool nurNeuere, QString* revision, QStringList* auflistung, bool alle, int tiefe)
{
    const QString pfad = NutzerbereichDatei(eingabe);
    // If the counterpart is missing, pfad is empty, and the messages fall back to the name that
    // was entered.
    const QString name = T::AnzeigeName(pfad.isEmpty() ? eingabe : pfad);
    auto zeile = [auflistung](const QString& z) {
        if (auflistung)
            *auflistung << z;
    };
    try {
        // Includes that include each other end here instead of recursing without end.
        if (tiefe > T::ImportLauf::kGrößteTiefe)
            throw AutomationError(-90000, QStringLiteral("Zu tief verschachtelte Einbindung"));
        bool ergebnis = true;
        if (!pfad.contains(QLatin1Char('*'))) {
            const QString datei = platform::os::nativePath(pfad);
            const QString grund = pfad.isEmpty() ? QStringLiteral("Datei nicht vorhanden!") : dateiFehlerText(datei);
            if (!grund.isEmpty()) {
                zeile(QStringLiteral("###   Hinweis: ") + grund + QStringLiteral("   ") + name
                    + QStringLiteral("   ###"));
                // A file that cannot be found is only noted in the list. It does not count as new,
                // so the result stays true.
                return ergebnis;
            }
            QFile f(datei);
            if (!f.open(QIODevice::ReadOnly))
                throw AutomationError(-90000, f.errorString());
            QTextStream ein(&f);
            bool erste = true;
            while (!ein.atEnd()) {
                const QString z = ein.readLine().trimmed();
                if (z.isEmpty())
                    continue;
                // The first line that is not blank has to carry the revision. Without one the file
                // counts as new and its includes are not examined.
                if (erste) {
                    erste = false;
                    QString rev;
                    if (!T::RevisionLesen(z, rev)) {
                        zeile(QStringLiteral("neu\t  \t  ") + name);
                        // Called only for the hint it may record; the result does not matter, as
                        // the file is reported as new anyway.
                        RevisionBereitsImportiert(pfad, QString(), nurNeuere);
                        return false;
                    }
                    // Recursive calls pass nullptr, so the caller receives the revision of the
                    // file it named and not that of an include. A wildcard leaves the value
                    // untouched.
                    if (revision)
                        *revision = rev;
                    if (RevisionBereitsImportiert(pfad, rev, nurNeuere)) {
                        // Files already imported appear without "neu", and only when the full
                        // listing is wanted.
                        if (alle)
                            zeile(QStringLiteral("\t  ") + rev + QStringLiteral("\t  ") + name);
                    } else {
                        ergebnis = false;
                        zeile(QStringLiteral("neu\t  ") + rev + QStringLiteral("\t  ") + name);
                        if (!auflistung)
                            return false;
                    }
                    continue;
                }
                // Only the head of the file is scanned. The first line that is neither blank nor
                // starts with one of these four prefixes ends the loop, so the data after it is
                // not examined.
                const QString gross = z.toUpper();
                if (!gross.startsWith(QLatin1String("(#INCLUDE")) && !gross.startsWith(QLatin1String("(#IMPORT"))
                    && !gross.startsWith(QLatin1String("(#GRUPPE#)")) && !gross.startsWith(QLatin1String("( $URL: ")))
                    break;
                QString ziel;
                // Lines that belong to the head but name no target are passed over.
                if (!T::EinbindungLesen(z, ziel))
                    continue;
                const QString aufgelöst = T::ZielAuflösen(ziel, pfad);
                if (aufgelöst.isEmpty())
                    continue;
                // An include that climbs out is not read here either; the run reports it.
                if (!T::ZielUnzulässig(aufgelöst, m_wurzel).isEmpty())
                    continue;
                // The include goes one level deeper, and its own head is examined in the same way.
                if (!prüfen(aufgelöst, nurNeuere, nullptr, auflistung, alle, tiefe + 1)) {
                    ergebnis = false;
                    if (!auflistung)
                        return false;
                }
            }
            return ergebnis;
        }
        const QString ordner = ordnerVon(pfad);
        const QFileInfo info(platform::os::nativePath(pfad));
        const QDir dir(info.path());
        if (!ordner.isEmpty() && dir.exists()) {
            QStringList namen = dir.entryList({info.fileName()}, QDir::Files, QDir::Name | QDir::IgnoreCase);
            // The note on an empty folder appears only if the folder holds no files at all. If
            // there are files but none matches the pattern, nothing is listed and the result is
            // true.
            if (namen.isEmpty() && dir.entryList(QDir::Files).isEmpty()) {
                zeile(QStringLiteral("###   Hinweis: Verzeichnis ist leer!   ") + name + QStringLiteral("   ###"));
                return ergebnis;
            }
            // Matches are checked in name order regardless of case, which gives the listing a
            // fixed order.
            for (const QString& n : namen)
                if (!prüfen(ordner + n, nurNeuere, nullptr, auflistung, alle, tiefe + 1)) {
                    ergebnis = false;
                    if (!auflistung)
                        return false;
                }
            return ergebnis;
        }
        zeile(QStringLiteral("###   Hinweis: Verzeichnis nicht vorhanden!   ") + (name.isEmpty() ? ordner : name)
            + QStringLiteral("   ###"));
        return ergebnis;
    } catch (const AutomationError& e) {
        // An error from a nested call already names the file in which it arose. It is passed on
        // unchanged, so the text is not wrapped again at each level of includes.
        if (e.description().contains(Kennzeichen))
            throw;
        throw AutomationError(-90000,
            Kennzeichen + QStringLiteral(": Fehler bei der Datei ") + eingabe + QStringLiteral(": ") + e.description());
    }
}

// Builds one line on the last recorded import of the file, or an empty text if the protocol has no
// row for it.
QString ImportBuchhaltung::ImportZusammenfassung(const QString& eingabe)
{
    const QString pfad = NutzerbereichDatei(eingabe);
    const QString name = T::AnzeigeName(pfad.isEmpty() ? eingabe : pfad);
    const QString c = QStringLiteral("WHERE Datei = ") + D::SQLText(name);
    const ObjectRef o = protokoll();
    auto feld = [&](const char* f) {
        return platform::automation::callMethod(
            o, QStringLiteral("FeldLesen"), {Variant(QString::fromUtf8(f)), Variant(c)});
    };
    // Files are counted only for a collective file, as the rows whose start and end lie within its
    // own time span. That span includes the collective file's own row, hence the minus one: 6 rows
    // mean 5 files.
    qint32 n = 0;
    const Variant sammel = feld("SammelDatei");
    // Null and empty are ruled out first, as the field may have no value when the protocol holds
    // no row for the file.
    if (!sammel.isNull() && !sammel.isEmpty() && platform::automation::toBoolean(sammel)) {
        const Variant start = feld("ZeitpunktStart");
        const Variant ende = feld("ZeitpunktEnde");
        if (start.isDate() && ende.isDate()) {
            const Variant zeilen = platform::automation::callMethod(o,
                QStringLiteral("RecordSetLesen"),
                {felder({QStringLiteral("Nummer")}),
                    Variant(QStringLiteral("WHERE ZeitpunktStart >= ") + D::SQLDatum(start.asDate())
                        + QStringLiteral(" AND ZeitpunktEnde <= ") + D::SQLDatum(ende.asDate()))});
            n = zeilen.isArray() ? zeilen.asArray().upperBound() - 1 : 0;
        }
    }
    // OpenRecordSet takes the condition without the keyword, so mid(6) cuts off "WHERE " with its
    // blank.
    platform::automation::callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(c.mid(6))});
    QString ergebnis;
    if (!platform::automation::toBoolean(platform::automation::getProperty(o, QStringLiteral("EOF")))) {
        auto wert = [&](const char* f) { return platform::automation::getProperty(o, QString::fromUtf8(f)); };
        ergebnis = QStringLiteral("Importende: ") + zeitText(wert("ZeitpunktEnde")) + QStringLiteral(" - Dauer: ")
            + dauer(wert("ZeitpunktStart"), wert("ZeitpunktEnde"))
            + (n > 0 ? QStringLiteral(" - Dateien: ") + QString::number(n) : QString())
            + QStringLiteral(" - Angelegt: ") + zeitText(wert("Angelegt")) + QStringLiteral(" - Geändert: ")
            + zeitText(wert("Geaendert"));
    }
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    return ergebnis;
}

// Lists the recorded state: a header line, a blank entry and one row per file. A collective file
// brings in all rows within its time span; an unknown file gives an empty list.
QStringList ImportBuchhaltung::ImportStatusDB(const QString& eingabe)
{
    const QString pfad = NutzerbereichDatei(eingabe);
    const QString name = T::AnzeigeName(pfad.isEmpty() ? eingabe : pfad);
    const QString c = QStringLiteral("Datei = ") + D::SQLText(name);
    const ObjectRef o = protokoll();
    platform::automation::callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(c)});
    if (platform::automation::toBoolean(platform::automation::getProperty(o, QStringLiteral("EOF")))) {
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        return {};
    }
    // Times and type are read before closing, because the same object is then opened again with
    // another condition and the header still needs the values.
    const Variant start = platform::automation::getProperty(o, QStringLiteral("ZeitpunktStart"));
    const Variant ende = platform::automation::getProperty(o, QStringLiteral("ZeitpunktEnde"));
    const bool sammel
        = platform::automation::toBoolean(platform::automation::getProperty(o, QStringLiteral("SammelDatei")));
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    // Sorting by start time and then by file shows the rows in the order of the run. Without both
    // dates only the file's own row is shown.
    if (sammel && start.isDate() && ende.isDate())
        platform::automation::callMethod(o,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("ZeitpunktStart >= ") + D::SQLDatum(start.asDate())
                 + QStringLiteral(" AND ZeitpunktEnde <= ") + D::SQLDatum(ende.asDate())),
                Variant(QStringLiteral("ZeitpunktStart, Datei"))});
    else
        platform::automation::callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(c)});
    QStringList zeilen;
    while (!platform::automation::toBoolean(platform::automation::getProperty(o, QStringLiteral("EOF")))) {
        auto wert = [&](const char* f) { return zeitText(platform::automation::getProperty(o, QString::fromUtf8(f))); };
        // In collective rows the two counts are labelled as sums.
        const QString summe
            = platform::automation::toBoolean(platform::automation::getProperty(o, QStringLiteral("SammelDatei")))
            ? QStringLiteral("Summe")
            : QString();
        zeilen << wert("Status") + wert("Revision") + QStringLiteral("\t  ") + wert("Datei")
                + QStringLiteral("\t  Geändert") + summe + QStringLiteral(": ") + wert("Geaendert")
                + QStringLiteral("\t  Angelegt") + summe + QStringLiteral(": ") + wert("Angelegt");
        // The loop ends only through this step, as EOF depends on the current row.
        platform::automation::callMethod(o, QStringLiteral("MoveNext"));
    }
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    // The number shown leaves out one row, that of the requested file itself. A collective file
    // with 5 parts has 6 rows and shows 5; a single file shows 0.
    return QStringList {QStringLiteral("Dauer: ") + dauer(start, ende) + QStringLiteral("   AnzahlEinträge: ")
                   + QString::number(zeilen.size() - 1) + QStringLiteral("   Am: ") + zeitText(start)
                   + QStringLiteral(" - ") + zeitText(ende),
               QString()}
    + zeilen;
}

// Holds one hint per key. A second hint for the same key replaces the first but keeps its place in
// the list.
void ImportBuchhaltung::HinweisSetzen(
    const QString& text, const QString& schlüssel, const QString& rev, const QString& revDB)
{
    for (Hinweis& h : m_hinweise)
        if (h.schlüssel == schlüssel) {
            h.rev = rev;
            h.revDB = revDB;
            h.text = text;
            return;
        }
    m_hinweise.append({schlüssel, rev, revDB, text});
}

// Errors are appended without a check for duplicates, so several errors of one file are all kept,
// in the order they arose.
void ImportBuchhaltung::FehlerSetzen(const QString& datei, const QString& rev, const QString& text, qint32 nummer)
{
    m_fehler.append({datei, rev, text, nummer});
}

void ImportBuchhaltung::ListenLeeren()
{
    m_hinweise.clear();
    m_fehler.clear();
}

// Gives three entries per error: file with revision, number with text, and a blank one as
// separator. Without errors it holds a single sentence, so the result is not empty.
QStringList ImportBuchhaltung::FehlerListe() const
{
    if (m_fehler.isEmpty())
        return {QStringLiteral("Es liegt keine Fehlermeldung vor!")};
    QStringList l;
    for (const Fehler& f : m_fehler)
        l << f.datei + QStringLiteral("   Rev: ") + f.rev
          << QStringLiteral("Fehler ") + QString::number(f.nummer) + QStringLiteral(": ") + f.text << QString();
    return l;
}

// Same content as FehlerListe as one text; the second CRLF after each error produces the blank
// line.
QString ImportBuchhaltung::FehlerAlsText() const
{
    if (m_fehler.isEmpty())
        return QStringLiteral("Es liegt keine Fehlermeldung vor!");
    QString t;
    for (const Fehler& f : m_fehler)
        t += f.datei + QStringLiteral("   Rev: ") + f.rev + CRLF + QStringLiteral("Fehler ") + QString::number(f.nummer)
            + QStringLiteral(": ") + f.text + CRLF + CRLF;
    return t;
}

// Built like FehlerListe, but shows the revision from the file beside the stored one.
QStringList ImportBuchhaltung::HinweisListe() const
{
    if (m_hinweise.isEmpty())
        return {QStringLiteral("Es liegen keine Hinweise vor!")};
    QStringList l;
    for (const Hinweis& h : m_hinweise)
        l << h.schlüssel + QStringLiteral("   Rev: ") + h.rev + QStringLiteral("   RevDB: ") + h.revDB
          << QStringLiteral("Hinweis: ") + h.text << QString();
    return l;
}

// The wording matches HinweisListe, so a change to one has to be made in the other as well.
QString ImportBuchhaltung::HinweiseAlsText() const
{
    if (m_hinweise.isEmpty())
        return QStringLiteral("Es liegen keine Hinweise vor!");
    QString t;
    for (const Hinweis& h : m_hinweise)
        t += h.schlüssel + QStringLiteral("   Rev: ") + h.rev + QStringLiteral("   RevDB: ") + h.revDB + CRLF
            + QStringLiteral("Hinweis: ") + h.text + CRLF + CRLF;
    return t;
}

// Drops the cached revisions together with the protocol object, so the next RevisionenLaden
// creates a new object and reads the database again. The user area and the root folder stay as
// they are until the next call that sets them.
void ImportBuchhaltung::Zurücksetzen()
{
    ListenLeeren();
    m_cache.clear();
    m_geladen = false;
    m_protokoll.reset();
}

} // namespace objektimport
