// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QList>

class QWidget;

namespace platform::ui
{

/// Whether the control takes a value a label can name: text boxes, combos, lists, date
/// pickers, grids, rich text, check and option buttons.
TESSARO_UI_EXPORT bool IstFeld(const QWidget* steuerelement);

/// The fields a label names, shown or hidden: the fields of its parent that stand on its line
/// right of it (at most 40 pixels away). Empty for a widget that is no label and for a label
/// beside which no field stands (a heading, or a label above its field).
TESSARO_UI_EXPORT QList<QWidget*> BeschrifteteFelder(const QWidget* label);

/// Whether the label draws nothing because every field it names is hidden.
TESSARO_UI_EXPORT bool OhneFeld(const QWidget* label);

/// From now on every label of the form is drawn only while one of the fields it names is shown
/// (else `OhneFeld`); whether the label is visible, which programs read, stays theirs.
/// Applies the rule at once. Calling it again for the same form changes nothing.
TESSARO_UI_EXPORT void BeschriftungenFolgenFeldern(QWidget* form);

} // namespace platform::ui
