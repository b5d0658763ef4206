// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace framework::dialog::kalVORITesDialog
{

/// One line of a rich-text box cut into columns.
struct RTFZeile
{
    /// Bold text occurred in the line's paragraph.
    bool fett = false;
    /// One text per column width.
    QStringList spalten;
};

/// The paragraphs of the document cut into lines of fixed column widths: column k takes the next
/// `breiten[k]` characters of the paragraph (the rest when it is shorter), a line holds one cut per
/// column, lines follow until the trimmed rest of the paragraph is empty; an empty paragraph gives
/// one line of empty columns; empty paragraphs at the end are dropped.
///
/// The lines are read from the text document's blocks and character formats, not from a
/// rich-text source: Qt keeps no such source, and the blocks are the paragraphs it would hold.
TESSARO_DIALOG_EXPORT QList<RTFZeile> RTFInZeilen(const QTextDocument* dokument, const QList<int>& breiten);

/// The same lines from a rich-text source, read by its own scan: groups hide their text after
/// "\*", "\fonttbl", "\colortbl", "\stylesheet" and "\info"; "\par" and "\pard" after the
/// first one begin a paragraph; "\b" makes the paragraph bold, "\b0" and "\plain" end bold;
/// "\'hh" is a character of the ANSI code page, "\uN" a Unicode character (its substitute
/// dropped); escaped braces and backslashes are text; line ends of the source are no text.
TESSARO_DIALOG_EXPORT QList<RTFZeile> RTFQuelleInZeilen(const QString& rtf, const QList<int>& breiten);

} // namespace framework::dialog::kalVORITesDialog
