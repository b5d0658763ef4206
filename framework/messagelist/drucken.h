// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/messagelist/messagelist_export.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

/// The printing module of the dialogs: the record printer (every record as a sheet with page
/// frame, head, a "Feld" / "Inhalt" table of its fields and one sub-table per block) and the
/// form printer (dialogs lay out their own forms line by line between four margins). All
/// positions are twips on the current printer (platform/print). Printer and server errors reach
/// the caller.
namespace framework::messagelist::kalVORITesDrucken
{

using platform::automation::ObjectRef;
using platform::automation::Variant;

/// Margins of the form printer (twips), set by the dialog before it prints.
TESSARO_MESSAGELIST_EXPORT extern double RandLinks;
TESSARO_MESSAGELIST_EXPORT extern double RandRechts;
TESSARO_MESSAGELIST_EXPORT extern double RandOben;
TESSARO_MESSAGELIST_EXPORT extern double RandUnten;
/// The line position of the form printer (twips from the top of the page).
TESSARO_MESSAGELIST_EXPORT extern double ZeilenPosition;
/// Set by the first `SeiteBeginnen`; a dialog clears it so that its first page needs no feed.
TESSARO_MESSAGELIST_EXPORT extern bool ErsteSeiteBegonnen;
/// Pages of the form printer since the program started (never reset by the module).
TESSARO_MESSAGELIST_EXPORT extern qint32 Seitenzähler;

/// The title text of the last record sheet (shared with the printer-choice form).
TESSARO_MESSAGELIST_EXPORT extern QString TitelText;

/// Prints every record of the class that matches each condition, one sheet per record, in one
/// job. Uses the dialog's local session, or a server session of its own logged in as "Service".
TESSARO_MESSAGELIST_EXPORT void ObjekteDrucken(QString& klasse, const Variant& bedingungen);
/// Prints the current record of each table object of the array (objects positioned on their
/// records), one sheet each, in one job; elements that hold no object are passed over.
TESSARO_MESSAGELIST_EXPORT void PositionierteObjekteDrucken(const Variant& objekte);
/// Prints the current record of the table object as a sheet, then the messages of a case
/// (`FallKH`, `FallKK`) or those bound to a transfer file. The optional field list (element 0
/// "class:criterion", then field names) prints every record from the current one to EOF as a
/// block named by its first field instead.
TESSARO_MESSAGELIST_EXPORT void DatensatzDrucken(
    const ObjectRef& objekt, const Variant& feldListe = Variant::missing());

/// The value of an export line as the record sheet prints it: a list column, which the export
/// writes as Base64 for the import, as its filled elements joined by "; " (nested lists in
/// brackets); any other text unchanged.
TESSARO_MESSAGELIST_EXPORT QString DruckWert(const QString& exportWert);

/// One line of cells (array from 1); a cell holds from element 1: text, bold, underline, font
/// size, left position and width in percent of the width between the margins, right-aligned.
TESSARO_MESSAGELIST_EXPORT void ZeileDrucken(const Variant& zellen);
/// A horizontal line across the margins at the line position; the next line is 400 twips lower.
TESSARO_MESSAGELIST_EXPORT void TrennlinieDrucken();
/// Begins a page of the form printer: page feed (not before the first page), frame along the
/// margins and, when asked, "Seite " + counter at the top right.
TESSARO_MESSAGELIST_EXPORT void SeiteBeginnen(const Variant& seitenNummer = Variant::missing());
/// The description of entry `schlüssel` of catalogue `katalog` (`KatalogDefinition.Kennung`);
/// empty when either is not found.
TESSARO_MESSAGELIST_EXPORT QString KatalogText(const QString& katalog, const QString& schlüssel);

/// The structure key of a segment-type text: a number is the number of a segment-type variant
/// and gives its name (the structure key, such as "elnHDR"); any other text, and a number no
/// variant has, comes back as it is.
TESSARO_MESSAGELIST_EXPORT QString SegmentTypSchlüssel(const QString& segmentTyp);

/// The address lines of an IK for a printout: name + " (IK " + IK + ")", street, post code and
/// town of the hospital with that IK, else of the insurer, else of the insurer its card IK
/// belongs to (named with the IK asked for); "IK " + IK + " <unbekannt>" and three empty lines
/// when none has it.
TESSARO_MESSAGELIST_EXPORT QStringList IKAdresse(const QString& ik);

/// Gives the object controller the printing module: DatensatzDrucken as its print routine
/// (action "Drucken"), the printer collection for its print entries and the printer choice
/// `frmDruckerAuswählen` for `DruckerAuswahlÖffnen`. Once at the start of a program that carries
/// the printing module.
TESSARO_MESSAGELIST_EXPORT void DruckenEinrichten();

/// Back to the state of a new process (tests).
TESSARO_MESSAGELIST_EXPORT void DruckenZurücksetzen();

} // namespace framework::messagelist::kalVORITesDrucken
