// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

namespace platform::ui
{

class ComboBox;
class ListBox;

/// The programs' GUI helpers of the unit `GUIHandling`. Both ignore every failure (a control
/// without a window, a removed control).
namespace GUIHandling
{
/// Drops down the combo box's list.
TESSARO_UI_EXPORT void ListeAufklappen(ComboBox* combo);
/// Sets the list box's horizontal scroll extent to its width in pixels times the factor,
/// rounded to a whole number.
TESSARO_UI_EXPORT void ListenBreiteSetzen(ListBox* list, float faktor);
} // namespace GUIHandling

} // namespace platform::ui
