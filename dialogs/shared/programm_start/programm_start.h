// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/programm_titel.h"

#include <QString>

#include <functional>
#include <optional>

namespace platform::ui
{
class Form;
}

/// The one start and end of every dialog program.
namespace programmstart
{

struct Optionen
{
    /// The name the framework knows the program by; empty: the program file's name.
    QString programmName;
    /// Runs after the main form's load, for a program whose work starts there (the document
    /// output's job): an exit code ends the program at once, nothing goes on to the event loop.
    std::function<std::optional<int>(platform::ui::Form*)> nachDemLaden;
};

/// Starts a dialog program: the application in German whatever the machine's locale (dates,
/// numbers and Qt's own texts), the classes served by the workstation and the server, the
/// command line and program name the framework reads, the printing module and the text viewer,
/// then the main form loaded and the event loop until the program's last window has gone. A
/// main form that is not shown after its load (a failed start) ends the program with 1.
int DialogProgrammAusführen(
    int argc, char** argv, const std::function<platform::ui::Form*()>& hauptForm, const Optionen& optionen = {});

/// Ends the program (by default the event loop with 0) once the main form has been unloaded or
/// the last window closed and no window of the program is shown any more: a form left loaded but
/// hidden never keeps the program running.
void EndeMitLetztemFenster(platform::ui::Form* hauptForm, std::function<void()> ende = {});

/// The program's title, which message boxes without a title of their own carry, so that a box
/// is titled as the window the user sees and never with the program file's name.
using framework::dialog::kalVORITesDialog::ProgrammTitel;

/// Whether a window of the program is shown (message boxes and secondary forms included).
bool FensterSichtbar();

} // namespace programmstart
