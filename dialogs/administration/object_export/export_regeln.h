// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

/// The rules of the export window that need no form: the standard options and default conditions
/// by type, the names of the export files and the split of a typed condition for the search.
namespace objektexport
{

struct Optionen
{
    bool sammelDatei = false; ///< "nur eine Sammel-Datei"
    bool proKennung = false; ///< "pro Objekt-Kennung eine eigene Datei"
    bool struktur = false; ///< "Option 'Struktur'"
};

/// The standard options of a type (name without case).
Optionen StandardOptionen(const QString& typ);

/// The default condition of a type; for the structure types of a procedure the procedure is taken
/// from the export file name ("…\Verfahren\<name>\Struktur\…") and its number from `nummer`
/// (0 when unknown). Empty for none.
QString StandardVorgabe(
    const QString& typ, const QString& dateiName, const std::function<qint32(const QString&)>& nummer);

/// The types of the installation's import data, for a hospital ("KK" means the insurer's side
/// is the partner) or an insurer installation; separators contain "-".
QStringList ImportdatenTypen(bool nutzerBereichKK);

/// The text of a path up to and including its last "\" at position 2 or later; empty without one.
QString OrdnerTeil(const QString& pfad);

/// The state from which the name of the export file is computed.
struct DateiName
{
    QString name; ///< the current name field
    QString ordner; ///< the export folder (with "\")
    QString marke; ///< the per-object folder marker ("\" + type + "\"), updated
};

/// The next export file name for the type and options; `stempel` is the date and time.
QString ExportDateiName(DateiName& zustand, const QString& typ, const Optionen& optionen, const QString& stempel);

/// The current date and time as the file names carry it ("17.12.2026 08 05 01").
QString Zeitstempel();

/// The file name of one record: its text before the first "; " + ".kon". Everything that could
/// leave the chosen folder or is not allowed in a file name ("/", "\", ":" …) becomes "#".
QString DateiNameAusEintrag(const QString& text);

/// The arguments of `OpenRecordSet` for the typed condition: none, the condition, or the
/// condition and the sort order after "ORDER BY " (searched without case).
QStringList SuchArgumente(const QString& vorgabe);

} // namespace objektexport
