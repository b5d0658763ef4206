// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace platform::ui
{
class Form;
}

/// The start of the administration's dialog programs: the application, the classes served by
/// the workstation and the server, the command line and program name the framework reads, the
/// printing module, then the main form loaded and the event loop until it closes.
namespace administration
{

int DialogProgrammAusführen(int argc, char** argv, const std::function<platform::ui::Form*()>& hauptForm);

} // namespace administration
