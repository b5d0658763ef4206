// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform::ui
{
class Form;
}

namespace programmstart
{

/// Headless check runs of the program end (the environment variable TESSARO_DIALOG_ENDE names
/// a folder, TESSARO_DIALOG_ENDE_ART how the window is closed: "Beenden" for the menu entry
/// "&Beenden", "Schliessfeld" for the close box): a moment after the main form is shown it is
/// closed that way, and "<program>.txt" in the folder says so; a question on the way out is
/// answered Yes and noted. A program that has not ended ten seconds later writes "endet nicht"
/// there and is ended with 3. Without the variable nothing happens.
void PrüfendeVormerken(platform::ui::Form* hauptForm);

/// At the program's start: names the check run's file and ends a program with 3 that has not
/// been closed a minute later (a start that waits on a box).
void PrüfendeStarten();

/// Notes in the check run's file that the event loop has ended with the code.
void PrüfendeMelden(int code);

} // namespace programmstart
