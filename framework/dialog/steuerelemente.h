// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

class QComboBox;
class QWidget;

namespace platform::ui
{
class Grid;
}

namespace framework::dialog
{

/// The text of a text-holding control of a form, whatever its kind: the platform's text box,
/// a line or plain-text editor, or an editable combo box. The framework finds its controls by
/// name and works on them through this.
class TESSARO_DIALOG_EXPORT TextFeld
{
public:
    explicit TextFeld(QWidget* steuerelement = nullptr);
    QString text() const;
    void setText(const QString& text);
    void clear() { setText(QString()); }
    void selectAll();
    QWidget* widget() const { return m_w; }
    explicit operator bool() const { return m_w != nullptr; }
    TextFeld* operator->() { return this; }
    const TextFeld* operator->() const { return this; }

private:
    QWidget* m_w;
};

/// Form, grid and date helpers on the controls of the main forms.
namespace kalVORITesDialog
{

/// Field colours (red in the lowest byte).
inline constexpr qint32 FarbeGrau = 0xEFEFEF;
inline constexpr qint32 FarbeGrauFehlerhaft = 0xC0C0F0;
inline constexpr qint32 FarbeFehlerhaft = 0xC0C0FF;

TESSARO_DIALOG_EXPORT void SteuerelementeLeeren(const QList<QWidget*>& steuerelemente);
TESSARO_DIALOG_EXPORT void SteuerelementeSperren(const QList<QWidget*>& steuerelemente, bool sperren);
TESSARO_DIALOG_EXPORT void SteuerelementeFreigeben(const QList<QWidget*>& steuerelemente, bool freigeben);
TESSARO_DIALOG_EXPORT bool SteuerelementeLeer(const QList<QWidget*>& steuerelemente);

/// Drag modes: in the automatic mode a mouse press on a control starts a drag instead of the
/// control's own reaction (it reports no clicks, a combo box does not open its list); releasing
/// the mouse drops it on the control below the pointer, whose drop routine runs with the
/// dragged control (a click on the control drops it on itself).
inline constexpr qint16 ZiehenManuell = 0;
inline constexpr qint16 ZiehenAutomatisch = 1;
/// Every control of every list gets the automatic drag mode with `erlauben`, else the manual one.
TESSARO_DIALOG_EXPORT void SteuerelementeZiehenErlauben(const QList<QList<QWidget*>>& steuerelemente, bool erlauben);
/// The same for the combo boxes of catalogue registrations (name, combos), as the forms keep them.
TESSARO_DIALOG_EXPORT void SteuerelementeZiehenErlauben(
    const QList<std::pair<QString, QList<QComboBox*>>>& registrierungen, bool erlauben);
/// The same for one combo box.
TESSARO_DIALOG_EXPORT void ComboZiehenErlauben(QComboBox* combo, bool erlauben);
/// The control's drag mode (manual for one that was never set).
TESSARO_DIALOG_EXPORT qint16 ZiehModus(const QWidget* steuerelement);
/// The control's drop routine (the program's `_DragDrop`), called with the dragged control.
using AblageRoutine = std::function<void(QWidget* quelle)>;
TESSARO_DIALOG_EXPORT void AblageRoutineSetzen(QWidget* ziel, AblageRoutine routine);

/// &HC0C0F0 for a grey field (or one already marked so), else &HC0C0FF.
TESSARO_DIALOG_EXPORT void FeldFehlerhaftMarkieren(QWidget* feld);
/// &HEFEFEF for a grey field (or a grey one marked wrong), else the window background colour.
TESSARO_DIALOG_EXPORT void FeldKorrektMarkieren(QWidget* feld);

/// Reads a date entry into the target in the stored format ("yyyymmdd", "yymm", "hhmm", …),
/// with the shorthand "1230" → 12:30 and "2403" → March 2024 and "03/24" for "yymm". An entry
/// that is no date is copied raw and the entry is marked wrong; it is never dropped nor cut
/// (a target text box too short for it loses its length limit).
TESSARO_DIALOG_EXPORT void DatumEingabeÜbernehmen(
    QWidget* ziel, QWidget* eingabe, const QString& format, bool nullDatumErlaubt = false);

/// A typed umlaut or ß becomes "oe", "Ae", "ss" … at the cursor; the key is swallowed (0).
TESSARO_DIALOG_EXPORT void UmlautErsetzen(QWidget* feld, int& tastenCode);

/// Row 0 the titles with "Nr" in column 0, data rows 1 … n numbered; 2 rows without a count.
/// Column 0 is as wide as "Nr", or `nummernBreite` twips when given (a form that widens it
/// right after sets it up without laying the row header out twice).
TESSARO_DIALOG_EXPORT void GridInitialisieren(
    platform::ui::Grid* grid, const QStringList& titel, int zeilen = -1, int nummernBreite = -1);
/// Writes a cell (at most 1500 characters), widening the column to the text.
TESSARO_DIALOG_EXPORT void GridZelleSetzen(platform::ui::Grid* grid, int spalte, int zeile, const QString& text);
/// Rows from `ersteZeile` on, cell by cell from column 0, as `GridZelleSetzen` sets each cell
/// (columns widened for their texts, the current cell left on the last one), with each
/// distinct text measured once; rows beyond the grid are left out.
TESSARO_DIALOG_EXPORT void GridZeilenSetzen(platform::ui::Grid* grid, int ersteZeile, const QList<QStringList>& zeilen);
/// Widens each shown column after the fixed ones to its widest text in the titles and the first
/// `zeilen` rows, + 100 twips; a column is never made narrower, and one of less than 100 twips
/// (hidden by the program) stays as it is.
TESSARO_DIALOG_EXPORT void GridSpaltenAnpassen(platform::ui::Grid* grid, int zeilen = 200);
TESSARO_DIALOG_EXPORT void GridLeeren(platform::ui::Grid* grid);
TESSARO_DIALOG_EXPORT void GridAnsEndeRollen(platform::ui::Grid* grid);

/// Sends key strokes to the focused control: printable characters, and {ENTER}, {TAB},
/// {ESC}, {BACKSPACE}, {DELETE}, {LEFT}, {RIGHT}, {HOME}, {END}, {F1} … {F12}. An unknown
/// brace word raises -90000.
TESSARO_DIALOG_EXPORT void TastenSenden(const QString& tasten);

} // namespace kalVORITesDialog

} // namespace framework::dialog
