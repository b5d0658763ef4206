// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/messagelist/messagelist_export.h"

namespace platform::ui
{
class Grid;
}

namespace framework::messagelist::kalVORITesDialogNachrichten
{

/// Deletes the message of the grid's selected row (its number from the list's row memory), only
/// in the mode Anzeigen, for a user with the right to change messages and a row the user may
/// see, and after the question: logically (status "L", with the system note), or physically
/// after a second question when it is deleted logically already; a cut-off message ("S") is
/// refused. Then the main form reads its message again. Errors are shown with the dialog's name.
TESSARO_MESSAGELIST_EXPORT void NachrichtLöschen(platform::ui::Grid* grid);

} // namespace framework::messagelist::kalVORITesDialogNachrichten
