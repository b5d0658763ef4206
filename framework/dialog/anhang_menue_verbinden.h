// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"

#include <functional>

class QMenu;
class QObject;

namespace framework::dialog
{

/// Connects a main form's attachment menu `mnuAnhänge`: an entry `mnuAnhang_<n>` chosen in it calls
/// `eintrag(n)`, for the entries of the form and those loaded later alike, and the entry
/// `mnuAnhangAusgabe` calls `ausgabe` when one is given (a form that connects that entry itself
/// passes none). Both run as the form's event handlers (through runEvent): an error becomes the
/// standard error box and the program goes on. The connection ends with `kontext`.
TESSARO_DIALOG_EXPORT void AnhangMenüVerbinden(
    QMenu* menü, QObject* kontext, std::function<void(int)> eintrag, std::function<void()> ausgabe = {});

} // namespace framework::dialog
