// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/print/print_export.h"

#include <QSizeF>
#include <QString>

namespace platform::print
{

/// The font of a drawing call: name, size in points, bold and underline.
struct TESSARO_PRINT_EXPORT PrintFont
{
    QString name = QStringLiteral("Times New Roman");
    double size = 10;
    bool bold = false;
    bool underline = false;

    bool operator==(const PrintFont&) const = default;
};

/// What a printer draws on: a page of a printable size and the drawing calls, all in twips
/// (1/1440 inch) from the top-left corner of the printable area.
///
/// A surface starts its document with the first drawing call; `newPage` ends a page, `endDoc`
/// hands the document on (to CUPS, into the PDF file) and `killDoc` throws it away.
class TESSARO_PRINT_EXPORT Surface
{
public:
    virtual ~Surface();

    /// The printable area in twips for the current orientation.
    virtual QSizeF pageSize() const = 0;
    /// 1 portrait, 2 landscape; takes effect for the next document.
    virtual int orientation() const = 0;
    virtual void setOrientation(int orientation) = 0;

    virtual double textWidth(const QString& text, const PrintFont& font) const = 0;
    /// The height of one line of text in the font.
    virtual double lineHeight(const PrintFont& font) const = 0;

    /// Text whose top-left corner is at (x, y).
    virtual void drawText(double x, double y, const QString& text, const PrintFont& font) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawRectangle(double x1, double y1, double x2, double y2) = 0;
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
    virtual void killDoc() = 0;
    /// The file the last ended document went into when the surface files each document of its
    /// own (the PDF printer); empty for a printer queue or a file its caller named.
    virtual QString writtenFile() const;
};

} // namespace platform::print
