// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QString>

#include <functional>

namespace platform::os
{
/// Shows a text to the user with a title: every "open in Notepad" of the programs goes here.
///
/// By default the text goes to a private temporary file (mode 0600, in a folder of this
/// process that only the user can enter), which the desktop's text editor opens; the files are
/// removed when the program ends, not while the editor may still be reading them. A viewer set
/// with setTextViewer (the form layer's in-program window, or a test's recorder) replaces this.
/// Answers true when the text could be handed on.
TESSARO_OS_EXPORT bool TextAnzeigen(const QString& title, const QString& text);

using TextViewer = std::function<void(const QString& title, const QString& text)>;
/// Installs the viewer; an empty function restores the default.
TESSARO_OS_EXPORT void setTextViewer(TextViewer viewer);

/// The file the default viewer wrote last (for diagnostics and tests); empty before the first.
TESSARO_OS_EXPORT QString lastTextViewerFile();

} // namespace platform::os
