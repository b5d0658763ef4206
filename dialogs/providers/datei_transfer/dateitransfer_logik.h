// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

/// What the file-transfer program computes without its form: the procedure table, value
/// lists for conditions, file marks, the selection size, the pairing of data and order files,
/// the display lines of a reader answer and the checks of names the server hands out.
namespace DateiTransferLogik
{
using platform::automation::Variant;

/// One procedure the program works for.
struct Verfahren
{
    const char* name;
    std::vector<const char*> typen; ///< message types, appended in this order
    const char* bereich; ///< area code handed to the reader
    const char* zusatzKlasse; ///< supplement class of its messages; empty for the hospital procedures
    const char* zusatzTabelle; ///< the supplement table's name in conditions
    bool krankenhaus() const { return *zusatzKlasse == 0; }
};
/// The seven procedures in their order (index 0 is the first).
const std::vector<Verfahren>& Verfahrensliste();
/// The index of a procedure by name; nothing for an unknown name.
std::optional<int> VerfahrenIndex(const QString& name);

/// "(" + elements from index 1 joined by ", " + ")"; a row array gives its element 1, quoted as
/// SQL text unless `ohneHochkomma`; numbers are written bare, other texts quoted as SQL text.
/// The empty text for no values.
QString Werteliste(const Variant& werte, bool ohneHochkomma = false);

/// The entry of the file list without its mark (" *", "*", " **").
QString DateiMarkeEntfernen(const QString& eintrag);

/// "Ausgewählte Dateien: " + count + "  --  " + size in KB, from the lengths of the files.
QString AuswahlInfo(const std::vector<qint64>& längen);

/// A data file and its order file (empty when it has none).
struct DateiPaar
{
    QString datei;
    QString auftrag;
};
/// The selected entries (full paths) keyed by the data file's path without case, in key
/// order; an entry ending in ".AUF" is the order file of the path without these four
/// characters. `auftragSuchen` answers the order file that belongs to a data file by name
/// (name + ".AUF" on disk), or the empty text.
std::vector<DateiPaar> DateiMenge(
    const QStringList& pfade, const std::function<QString(const QString&)>& auftragSuchen);

/// The display lines of the error rows of a reader answer (elements 1 onward): the patient row
/// first, then the texts grouped by position "TAG-001-04", keys in ascending order.
QStringList FehlerlisteAufbereiten(const Variant& antwort);
/// Whether the reader answer carries error rows (the patient row alone counts as an error row,
/// as the reader sends it only with errors).
bool HatFehlerzeilen(const Variant& antwort);
/// The *more* flag and the number of a reader answer's header.
bool WeitereNachrichten(const Variant& antwort);
qint32 AntwortNummer(const Variant& antwort);

/// Why a name the server gave a file cannot be written into a folder: the empty text when it
/// is a plain file name; else a German error text.
QString ServerNameFehler(const QString& name);

/// The client numbers of a rights text (runs of digits), nothing when it holds "ALL".
std::optional<QStringList> MandantenNummern(const QString& rechte);

/// First and last day of the month of the date, as the search periods take them.
std::pair<QDate, QDate> Monatszeitraum(const QDate& tag);

/// A folder text with a trailing "\" (the empty text stays empty).
QString MitBackslash(const QString& ordner);

/// The duration between two times as "hh:mm:ss".
QString Dauer(qint64 millisekunden);

/// The condition that a file of `dateiTabelle` carries a message of the provider with the IK
/// (given as an SQL text literal): through the hospital case for the hospital procedures, else
/// through the procedure's supplement table.
QString LeistungserbringerBedingung(const Verfahren& v, const QString& ikLiteral, const QString& dateiTabelle);

} // namespace DateiTransferLogik
