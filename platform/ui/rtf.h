// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QString>

#include <vector>

namespace platform::ui
{

/// A piece of rich text in one character format.
struct TESSARO_UI_EXPORT RtfRun
{
    QString text; ///< CR LF lines
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const RtfRun&) const = default;
};

/// Rich text as far as the programs read and write it: text (CR LF lines) in bold, italic and
/// underline in an RTF document of one font, and the text of an RTF document (paragraphs, line
/// breaks, tabs, Windows-1252 and Unicode escapes, bold, italic and underline; other formatting
/// and hidden destinations are dropped).
TESSARO_UI_EXPORT QString runsToRtf(const std::vector<RtfRun>& runs);
/// The runs of an RTF document, neighbours of the same format joined; a text that is no RTF
/// document is one plain run.
TESSARO_UI_EXPORT std::vector<RtfRun> rtfToRuns(const QString& rtf);
/// Plain text as one run, and the text of the runs.
TESSARO_UI_EXPORT QString textToRtf(const QString& text);
TESSARO_UI_EXPORT QString rtfToText(const QString& rtf);
/// True for a text that starts an RTF document ("{\rtf").
TESSARO_UI_EXPORT bool isRtf(const QString& text);

} // namespace platform::ui
