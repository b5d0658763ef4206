// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform::server
{

/// A PDF document of text lines, as the document jobs of the stand-in hand it out (its bytes as
/// text, one character per byte): Courier 9 point on A4 pages, so that every line shows whole;
/// a line wider than the page goes on in further lines, a page holds `ZeilenJeSeite` lines and
/// further lines go on further pages; a line that is the form feed "\f" alone begins a new page.
/// Tabs become four blanks; a character Windows-1252 does not hold becomes "?".
QString textPdf(const QStringList& zeilen);

/// A text as the bytes of a PDF string: Windows-1252, with backslash and brackets released.
QByteArray pdfZeichen(const QString& text);

/// A PDF document of the numbered objects (object 1 the catalogue), with its cross-reference
/// table, as the document jobs hand it out (its bytes as text, one character per byte).
QString pdfAusObjekten(const QList<QByteArray>& objekte);

/// How many characters a line of the document holds, and how many lines a page.
inline constexpr int ZeichenJeZeile = 90;
inline constexpr int ZeilenJeSeite = 68;

} // namespace platform::server
