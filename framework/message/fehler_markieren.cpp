// SPDX-License-Identifier: GPL-3.0-or-later
// Marking an error of the error grids on the form: status bar, coloured field with the focus,
// highlighted grid row opened for editing, and the tab page of the segment.
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/dialog_nachricht_p.h"
#include "framework/message/nachrichten_modul.h"
#include "framework/message/pruef_fehler.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_error.h"
#include "platform/ui/grid.h"
#include "platform/ui/screen.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_control.h"

#include <cmath>

namespace framework::message::KALVORITesDialogNachricht
{

using namespace intern;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

platform::ui::StatusBar* statusleiste()
{
    return Feld<platform::ui::StatusBar>(QStringLiteral("StatusBar"));
}

// Does nothing when the form has no status bar. The font is changed on a copy and set back, so
// family and size stay as they are.
void statusFett(bool fett)
{
    if (auto* leiste = statusleiste()) {
        QFont f = leiste->font();
        f.setBold(fett);
        leiste->setFont(f);
    }
}

// Panels count from 1. A missing bar or one without panels is passed over, so callers need no
// check of their own.
void panelText(const QString& text)
{
    if (auto* leiste = statusleiste())
        if (leiste->PanelCount() >= 1)
            leiste->Panels(1)->setText(text);
}

// Serves as the type test in the branches below: null means that the entry is not a grid.
platform::ui::Grid* alsGrid(const Variant& v)
{
    return qobject_cast<platform::ui::Grid*>(SteuerelementAus(v));
}

// Slot 0 is an empty placeholder and the entries start at 1. The loops that copy or unmark entries
// start at 1 as well, so the placeholder has to stay.
Variant liste(std::initializer_list<Variant> elemente)
{
    std::vector<Variant> e {Variant()};
    e.insert(e.end(), elemente);
    return Variant(SafeArray::of(std::move(e)));
}

// An array result with a single Nothing entry: the position was looked up, but no control was
// marked. This differs from the empty Variant, for which callers append nothing.
Variant listeMitNichts()
{
    return liste({Variant::nothing()});
}

/// Colours the control and gives it the focus when it can take it.
void markieren(QWidget* steuerelement)
{
    D::FeldFehlerhaftMarkieren(steuerelement);
    // Hidden or disabled controls and frames are coloured too, but the focus stays where it is.
    if (steuerelement->isVisible() && steuerelement->isEnabled() && !IstRahmen(steuerelement))
        steuerelement->setFocus(Qt::OtherFocusReason);
}

/// Opens the grid's current row for editing: a double click at the row's position. The click
/// moves the grid's selection to the cell; the highlighted row is put back afterwards.
void zeileÖffnen(platform::ui::Grid* grid)
{
    // The selection has to be read before the click, which changes it.
    const int oben = grid->SelStartRow(), unten = grid->SelEndRow(), links = grid->SelStartCol(),
              rechts = grid->SelEndCol();
    // Cell positions are in twips and the click wants pixels. The added 1 moves the point off the
    // cell's edge into the cell: at 15 twips per pixel, a position of 1500 gives 100 + 1 = 101.
    const int x = int(std::lround(double(grid->ColPos(grid->Col())) / platform::ui::Screen::TwipsPerPixelX())) + 1;
    const int y = int(std::lround(double(grid->RowPos(grid->Row())) / platform::ui::Screen::TwipsPerPixelY())) + 1;
    grid->DoubleClickAt(x, y);
    grid->setSelStartRow(oben);
    grid->setSelEndRow(unten);
    grid->setSelStartCol(links);
    grid->setSelEndCol(rechts);
}

/// The edit control after the chosen field of a grid segment, marked when it is of a markable kind.
Variant gridMitEditor(platform::ui::Grid* grid, const SafeArray& steuer, int f, qint32 feldNummer)
{
    // The grid itself takes slot 1 of the segment's controls, so the edit controls sit one slot
    // further on: f = 2 means slot 3. Field number 0 stands for no field, and an f already at the
    // last slot has no editor after it; both give the grid alone.
    if (feldNummer != 0 && f + 1 <= steuer.upperBound()) {
        QWidget* editor = SteuerelementAus(steuer.at(f + 1));
        if (MarkierbaresSteuerelement(editor)) {
            markieren(editor);
            return liste({Steuerelement(grid), Steuerelement(editor)});
        }
    }
    return liste({Steuerelement(grid)});
}

/// The member at the index of an (index, control array) pair.
QWidget* paarElement(const Variant& paar)
{
    if (!paar.isArray() || paar.asArray().upperBound() < 1)
        return nullptr;
    const SafeArray& p = paar.asArray();
    const SteuerelementFeldVerweis* feld = SteuerelementFeldAus(p.at(p.lowerBound() + 1));
    if (!feld)
        return nullptr;
    return feld->element(platform::automation::toLong(p.at(p.lowerBound())));
}

} // namespace

// Reads the error from the current row of the error grid. A form without that grid gives the empty
// error position.
Variant FehlerZeileLesen()
{
    auto* grid = Feld<platform::ui::Grid>(QStringLiteral("grdFehler"));
    if (!grid)
        return FehlerpositionLeer();
    const int spalte = grid->Col(), zeile = grid->Row();
    // A fixed column at the left shifts the data by one: tag, segment position and field are in
    // columns 1, 2, 3 with it and in 0, 1, 2 without it.
    const bool fest = grid->FixedCols() == 1;
    auto zelle
        = [&](int c) { return c < grid->Cols() && zeile < grid->Rows() ? grid->TextMatrix(zeile, c) : QString(); };
    const QString tag = zelle(fest ? 1 : 0).trimmed().toUpper();
    const qint32 feld = ZellenZahl(zelle(fest ? 3 : 2));
    const qint32 position = ZellenZahl(zelle(fest ? 2 : 1));
    grid->setCol(spalte);
    grid->setRow(zeile);
    return Fehlerposition(tag, position, feld);
}

// The return value is always empty; the result is what gets appended to markiert. Entries add up
// over several calls until FehlerMarkierungAufheben clears them. An error without a segment still
// shows its text in the status bar.
Variant FehlerMarkieren(Variant& markiert, platform::ui::TabControl* register_, bool kkFehler)
{
    if (!Komforterfassung)
        return {};
    const Variant position = kkFehler ? Nachrichtenmodul().FehlerPositionKKLesen() : FehlerZeileLesen();
    panelText(QStringLiteral("F e h l e r :"));
    const Variant neu = FehlerpositionZeigen(position, register_);
    if (neu.isArray()) {
        // Starts the list with the placeholder in slot 0, so that the first appended entry lands
        // at 1.
        if (!markiert.isArray())
            markiert = Variant(SafeArray::of({Variant()}));
        for (qint32 i = 1; i <= neu.asArray().upperBound(); ++i)
            markiert.array().append(neu.asArray().at(i));
    }
    return {};
}

// Unlike FehlerMarkieren, a position without a segment ends the call before the status bar is
// touched.
Variant FehlerMarkierenKK(Variant& markiert, platform::ui::TabControl* register_)
{
    if (!Komforterfassung)
        return {};
    const Variant position = Nachrichtenmodul().FehlerPositionKKLesen();
    if (FehlerpositionOhneSegment(position))
        return {};
    const Variant neu = FehlerpositionZeigen(position, register_);
    if (neu.isArray()) {
        if (!markiert.isArray())
            markiert = Variant(SafeArray::of({Variant()}));
        for (qint32 i = 1; i <= neu.asArray().upperBound(); ++i)
            markiert.array().append(neu.asArray().at(i));
    }
    return {};
}

// Takes the tag from element 2 of p, the segment position from 3 and the field number from 4,
// where a shorter array counts as field 0. Returns the marked controls as a list from slot 1, or
// an empty Variant when the tag or its controls are missing. The bold status text stays in those
// cases too, until FehlerMarkierungAufheben.
Variant FehlerpositionZeigen(const Variant& p, platform::ui::TabControl* register_)
{
    statusFett(true);
    qint32 feldNummer = platform::automation::toLong(p.asArray().upperBound() >= 4 ? p.asArray().at(4) : Variant(0));
    if (auto* grid = Feld<platform::ui::Grid>(QStringLiteral("grdFehler"))) {
        const int zeile = grid->Row();
        auto zelle = [&](int c) {
            return c >= 0 && c < grid->Cols() && zeile < grid->Rows() ? grid->TextMatrix(zeile, c) : QString();
        };
        if (grid->Cols() == 7) {
            panelText(QStringLiteral("F e h l e r :  ") + zelle(5) + QStringLiteral("    [") + zelle(1)
                + QLatin1Char('|') + zelle(3) + QStringLiteral("] ") + zelle(6));
            // Offsets the subtraction for f below: with seven columns field 3 becomes 4 and gives
            // f = 3, with other layouts field 3 gives f = 2. Field 0 becomes 1 here, so the tests
            // for a field number other than 0 hold and a grid row is opened.
            feldNummer += 1;
        } else {
            // The tag is three columns before the text and the field one before it, matching the
            // columns FehlerZeileLesen uses. In the fallback to the current column these can be
            // negative, which zelle answers with an empty text.
            const int textSpalte = grid->FixedCols() == 1 ? 4 : grid->FixedCols() == 0 ? 3 : grid->Col();
            panelText(QStringLiteral("F e h l e r :  ") + zelle(textSpalte) + QStringLiteral("    [")
                + zelle(textSpalte - 3) + QLatin1Char('|') + zelle(textSpalte - 1) + QLatin1Char(']'));
        }
        // Has to follow the status text, since the text column may be the current column.
        grid->setCol(grid->Cols() - 1);
    }
    const QString tag = ElementText(p, 2);
    if (tag.isEmpty())
        return {};
    int f = feldNummer < 2 ? 1 : feldNummer - 1;
    const qint32 segPosition = platform::automation::toLong(p.asArray().at(3));
    const Variant steuerV = Nachrichtenform().SteuerElementeSegment(tag);
    if (!steuerV.isArray() || steuerV.asArray().upperBound() < 1)
        return {};
    const SafeArray& steuer = steuerV.asArray();
    // A field beyond the last control falls back to the last one: field number 9 gives f = 8,
    // which becomes 4 when the slots end at 4.
    if (steuer.upperBound() < f)
        f = steuer.upperBound();
    Variant ergebnis;
    const Variant& erstes = steuer.at(1);
    if (platform::ui::Grid* grid = alsGrid(erstes)) {
        // Rows count from 0, so with 5 rows position 4 is the last one accepted. A position of 0
        // or less is raised to row 1 below.
        if (segPosition <= grid->Rows() - 1) {
            grid->setHighLight(true);
            const int zeile = std::max(1, segPosition);
            grid->setSelStartRow(zeile);
            grid->setSelEndRow(zeile);
            // Tries the row itself as top row, then the rows above it, until it is visible. For
            // row 3 the attempts are 3, 2, 1.
            for (int k = 0; k <= zeile - 1 && !grid->RowIsVisible(zeile); ++k) {
                try {
                    grid->setTopRow(zeile - k);
                } catch (const platform::automation::AutomationError& fehler) {
                    // A row the grid refuses as top row is expected here and passed over; other
                    // errors are logged. Neither ends the search.
                    if (!framework::dialog::FehlerIstEiner(fehler, {platform::ui::GridInvalidRow}))
                        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Fehler markieren"));
                }
            }
            grid->setSelStartCol(grid->FixedCols() == 0 ? 0 : 1);
            grid->setSelEndCol(grid->Cols() - 1);
            // The row must be made current first, because zeileÖffnen clicks on the grid's current
            // row.
            if (feldNummer != 0) {
                grid->setRow(zeile);
                zeileÖffnen(grid);
            }
            ergebnis = gridMitEditor(grid, steuer, f, feldNummer);
        } else {
            grid->setHighLight(false);
            ergebnis = listeMitNichts();
        }
    } else if (erstes.isArray() && erstes.asArray().upperBound() >= 2 && alsGrid(Steuerelement(paarElement(erstes)))) {
        // (index, control array of grids, row): the grid that lists the segment and its row.
        platform::ui::Grid* grid = alsGrid(Steuerelement(paarElement(erstes)));
        // The row comes from the third element of the entry, not from the segment position.
        const int zeile = platform::automation::toLong(erstes.asArray().at(erstes.asArray().lowerBound() + 2));
        grid->setHighLight(true);
        grid->setSelStartRow(zeile);
        grid->setSelEndRow(zeile);
        grid->setSelStartCol(1);
        grid->setSelEndCol(grid->Cols() - 1);
        grid->setRow(zeile);
        if (feldNummer != 0)
            zeileÖffnen(grid);
        ergebnis = gridMitEditor(grid, steuer, f, feldNummer);
    } else if (steuer.at(f).isArray()) {
        // (index, control array): the member at the index.
        QWidget* element = paarElement(steuer.at(f));
        if (segPosition > steuer.upperBound() || !MarkierbaresSteuerelement(element)) {
            ergebnis = listeMitNichts();
        } else {
            markieren(element);
            ergebnis = liste({Steuerelement(element)});
        }
    } else {
        QWidget* element = SteuerelementAus(steuer.at(f));
        if (MarkierbaresSteuerelement(element, true)) {
            markieren(element);
            ergebnis = liste({Steuerelement(element)});
        } else {
            ergebnis = listeMitNichts();
        }
    }
    // Slot 0 of the segment's controls describes the tab page, with the page index in its element
    // 1. Without it, -1 leaves the current tab as it is.
    const qint32 seite = steuer.at(0).isArray() && steuer.at(0).asArray().upperBound() >= 1
        ? platform::automation::toLong(steuer.at(0).asArray().at(1))
        : -1;
    if (register_ && seite >= 0 && seite < register_->Tabs() && register_->TabVisible(seite))
        register_->setTab(seite);
    return ergebnis;
}

// Undoes what the marking calls collected in markiert. An entry may be a grid, an (index, control
// array) pair, a whole control array or a single control; the status bar loses its bold font but
// keeps its text.
Variant FehlerMarkierungAufheben(Variant& markiert)
{
    statusFett(false);
    if (markiert.isArray()) {
        const SafeArray& l = markiert.asArray();
        for (qint32 i = 1; i <= l.upperBound(); ++i) {
            const Variant& e = l.at(i);
            if (platform::ui::Grid* grid = alsGrid(e)) {
                grid->setHighLight(false);
            } else if (e.isArray()) {
                if (QWidget* w = paarElement(e))
                    D::FeldKorrektMarkieren(w);
            } else if (const SteuerelementFeldVerweis* feld = SteuerelementFeldAus(e)) {
                // Control arrays can have gaps, so each member is checked for null.
                for (int k = feld->untergrenze(); k <= feld->obergrenze(); ++k)
                    if (QWidget* w = feld->element(k))
                        D::FeldKorrektMarkieren(w);
            } else if (QWidget* w = SteuerelementAus(e)) {
                D::FeldKorrektMarkieren(w);
            }
        }
    }
    // Back to the placeholder alone, so later marks start at 1 and old ones are not undone twice.
    // It has to come after the loop, which reads the old list by reference.
    markiert = Variant(SafeArray::of({Variant()}));
    return {};
}

} // namespace framework::message::KALVORITesDialogNachricht
