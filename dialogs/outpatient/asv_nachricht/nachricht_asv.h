// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/outpatient/asv_nachricht/asv_nachricht_export.h"
#include "framework/message/nachrichten_modul.h"
#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace platform::ui
{
class Grid;
class TextBox;
}

namespace asv
{

using platform::automation::Variant;

/// The message module of the invoice dialogs of specialist outpatient care ("ASVREC", "ASVFEH")
/// and hybrid care ("115FRE", "115FEH"). It has no form of its own: it works on the controls of
/// the program's main form, found by their names.
namespace KALVORITesDialogNachrichtASV
{

/// The fourteen titles of the error grids ("Typ" … "RechNr."), one per value of an error segment.
TESSARO_ASV_NACHRICHT_EXPORT const QStringList& FehlerSpalten();
/// The ten boxes of the error entry area in the order of their grid columns.
TESSARO_ASV_NACHRICHT_EXPORT const QStringList& FehlerFeldNamen();
/// The grid column each entry box feeds (same order as `FehlerFeldNamen`).
TESSARO_ASV_NACHRICHT_EXPORT const QList<int>& FehlerFeldSpalten();

/// Empties the entry boxes; then one header row, one empty data row and the fourteen columns.
TESSARO_ASV_NACHRICHT_EXPORT void FehlerGridInitialisieren(platform::ui::Grid* grid);
/// The controls the Tab key leads into from the tab strip on the first four pages of both
/// invoice forms (the others put the strip last).
TESSARO_ASV_NACHRICHT_EXPORT const QStringList& ReiterEinstiege();
/// "KH" or "KK" by the user area: an invoice is the side of the user's own area, an error
/// message the other side; "" for other codes or areas.
TESSARO_ASV_NACHRICHT_EXPORT QString NachrichtenTypSeite(const QString& kennung);
/// The pre-check's errors (1-based list) into `grdFehler`, laid out anew: columns 0 to 4 get
/// the error's elements 2 to 6.
TESSARO_ASV_NACHRICHT_EXPORT void PrüfFehlerÜbernehmen(const Variant& fehlerListe);
/// (Null, "", tag in upper case, segment position, field position) of the selected row of
/// `grdFehlerKK`; a position that is no number reads as 0.
TESSARO_ASV_NACHRICHT_EXPORT Variant FehlerPositionKKLesen();
/// False with a message when the sender IK, then the recipient IK is empty.
TESSARO_ASV_NACHRICHT_EXPORT bool IKPrüfen();
/// The insurer's name for a nine-character IK (the insurer of a card IK); "" otherwise.
TESSARO_ASV_NACHRICHT_EXPORT QString KrankenkassenNameLesen(const QString& ik);
TESSARO_ASV_NACHRICHT_EXPORT void FehlerFelderLeeren();
/// The ten boxes into a new last row of `grdFehler` (replacing the empty row of a fresh grid).
TESSARO_ASV_NACHRICHT_EXPORT void FehlerÜbernehmen();
/// "&Übernehmen" enabled with a segment type and an error code or text.
TESSARO_ASV_NACHRICHT_EXPORT void FehlerKnöpfeSetzen();
TESSARO_ASV_NACHRICHT_EXPORT void ObjektÖffnenErgänzen();
TESSARO_ASV_NACHRICHT_EXPORT void ObjektSchließenErgänzen();
/// The error segments (structure key `schlüssel`, fourteen values) of the rows of an error
/// grid; a cell "0" counts as empty, a row without a value gives none.
TESSARO_ASV_NACHRICHT_EXPORT QList<Variant> FehlerSegmenteAusGrid(
    const platform::ui::Grid* grid, const QString& schlüssel);
/// An error segment's elements 2 to 15 into the next row of the grid: the first (`erste` set)
/// into row 1 with the grid cut to one data row, every further one into a new last row.
TESSARO_ASV_NACHRICHT_EXPORT void FehlerZeileEintragen(platform::ui::Grid* grid, bool& erste, const Variant& segment);
/// Connects the change events of the entry boxes of the form to `FehlerKnöpfeSetzen`.
TESSARO_ASV_NACHRICHT_EXPORT void FehlerBereichVerbinden(QWidget* form);

/// A column of the message supplement row (server class `klasse`, keyed by `NachrichtNr`) of
/// the message; "" when there is none or the server refuses.
TESSARO_ASV_NACHRICHT_EXPORT QString ZusatzFeldLesen(const QString& klasse, const QString& feld, qint32 nachricht);
/// The workbench's start parameters "-P:-N" + IK + "-R" + invoice number + suffix; "" unless the
/// IK has nine digits and the invoice number can add no switch of its own.
TESSARO_ASV_NACHRICHT_EXPORT QString WerkbankParameter(
    const QString& ik, const QString& rechnungsNr, const QString& suffix);
/// Opens the billing workbench on the provider IK and invoice number of the supplement of the
/// message shown; refused with a message for a message not saved or with unusable values.
TESSARO_ASV_NACHRICHT_EXPORT void AbrechnungAnzeigen(const QString& klasse, const QString& suffix);
/// The routing of the message: the insurer group comes from the message supplement's
/// "KKGIK", not from the insurer case.
TESSARO_ASV_NACHRICHT_EXPORT void RoutingErmitteln(
    const QString& gesetz, const QString& klasse, const QString& absenderIK, const QString& empfängerIK);

/// The number that the document segment carries for a cost-bearer IK: the field `Umschlüssel` of
/// the entry `ik` of the catalogue "KVWL_ASV_VKNR"; "" when there is none.
TESSARO_ASV_NACHRICHT_EXPORT QString KostenträgerUmschlüssel(const QString& ik);
/// The cost-bearer box changed: in the modes Anlegen and Ändern an IK of nine characters becomes
/// the recipient, and its catalogue number goes into element 3 of the kept document segment.
TESSARO_ASV_NACHRICHT_EXPORT void KostenträgerÜbernehmen(
    const QString& ik, platform::ui::TextBox* empfängerIK, Variant& dokSegment);

} // namespace KALVORITesDialogNachrichtASV

/// The module installed as the programs' `NachrichtenModul`.
class TESSARO_ASV_NACHRICHT_EXPORT NachrichtASVModul final : public framework::message::NachrichtenModul
{
public:
    void FehlerGridInitialisieren(platform::ui::Grid* grid) override;
    QString NachrichtenTypSeite(const QString& kennung) override;
    void PrüfFehlerÜbernehmen(const Variant& fehlerListe) override;
    Variant FehlerPositionKKLesen() override;
};

/// The module of the program, installed once (`NachrichtenModulSetzen`).
TESSARO_ASV_NACHRICHT_EXPORT void ModulInstallieren();

} // namespace asv
