// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QString>

namespace platform::ui
{

/// Rich text as far as the programs read and write it: plain text (CR LF lines) in an RTF
/// document of one font, and the text of an RTF document (paragraphs, line breaks, tabs,
/// Windows-1252 and Unicode escapes; formatting and hidden destinations are dropped).
TESSARO_UI_EXPORT QString textToRtf(const QString& text);
TESSARO_UI_EXPORT QString rtfToText(const QString& rtf);
/// True for a text that starts an RTF document ("{\rtf").
TESSARO_UI_EXPORT bool isRtf(const QString& text);

} // namespace platform::ui
