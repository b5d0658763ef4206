// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace platform::ui
{
class Grid;
class TextBox;
} // namespace platform::ui

namespace nachricht_dienste
{

using platform::automation::Variant;

/// The error-entry boxes of the message forms whose error grid ends in "Nachricht" and
/// "DateiNr.": segment, segment and field position, text, code, file name, creation date and
/// time, message reference and file number.
const QStringList& ZehnFehlerFelder();
/// The error-entry boxes of the nursing-care and section-302 forms: the first eight of the ten,
/// then sender, file, message-group and message reference.
const QStringList& ZwölfFehlerFelder();

/// The error entry of a message main form: the entry boxes of `namen` below the grid
/// `grdFehler` and the buttons "cmdFehlerÄndern", "cmdFehlerLöschen", "cmdFehlerÜbernehmen".
/// The controls are found by their names on the form, so a form without one skips it.
class FehlerEingabe
{
public:
    explicit FehlerEingabe(QStringList namen);

    /// The main form worked on; without one, the framework's main form.
    void setForm(QWidget* form) { m_form = form; }
    QWidget* form() const;
    platform::ui::TextBox* feld(const QString& name) const;
    platform::ui::Grid* grid() const;
    /// The boxes in the order of the names (nullptr where the form has none).
    QList<platform::ui::TextBox*> felder() const;

    void leeren() const;
    bool alleLeer() const;
    /// Empties the boxes, then enables (`offen`) or disables the buttons and boxes; the grid
    /// stays usable in both states.
    void schalten(bool offen) const;
    /// The cells of grid row `zeile` from column 1 on into the boxes.
    void zeileInFelder(int zeile) const;
    /// While a box holds text, the warning that a row is still under edit; true then.
    bool änderungOffen() const;

private:
    QStringList m_namen;
    QWidget* m_form = nullptr;
};

/// One row per pre-check error of the 1-based list, numbered in column 0; `zeileFüllen` writes
/// the other columns of each row.
void PrüfFehlerEintragen(platform::ui::Grid* grid,
    const Variant& fehlerListe,
    const std::function<void(int zeile, const Variant& fehler)>& zeileFüllen);
/// Removes the current row (row 1 when none is current) and selects the row in its place.
void FehlerZeileEntfernen(platform::ui::Grid* grid);

} // namespace nachricht_dienste
