// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/messagelist/messagelist_export.h"

namespace platform::ui
{
class Grid;
}

namespace framework::messagelist::kalVORITesDialogNachrichten
{

/// Deletes the message of the grid's selected row (its number in column 0), only in the mode
/// Anzeigen and after the question: logically (status "L", with the system note), or
/// physically after a second question when it is deleted logically already. Then the main form
/// reads its message again. Errors are shown with the dialog's name; the server checks the right.
TESSARO_MESSAGELIST_EXPORT void NachrichtLöschen(platform::ui::Grid* grid);

} // namespace framework::messagelist::kalVORITesDialogNachrichten
