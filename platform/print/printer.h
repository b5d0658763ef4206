// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/print/print_export.h"
#include "platform/print/surface.h"

#include <QString>

#include <memory>

namespace platform::print
{

/// One entry of the printer collection.
struct TESSARO_PRINT_EXPORT PrinterInfo
{
    QString DeviceName;
    int PaperBin = 15; ///< automatic selection
    int PaperSize = 9; ///< A4
    int Orientation = 1; ///< 1 portrait, 2 landscape
};

/// The platform's printer object: the printer's names and paper settings, and the drawing
/// surface in twips with the current position and font.
///
/// `Print` draws at (CurrentX, CurrentY) and then moves to the start of the next line, as the
/// platform's Print statement does; `PrintOn` stays on the line behind the text. The document
/// begins with the first drawing call; `Page` counts from 1.
class TESSARO_PRINT_EXPORT Printer
{
public:
    Printer(PrinterInfo info, std::unique_ptr<Surface> surface);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    const PrinterInfo& info() const { return m_info; }
    QString DeviceName() const { return m_info.DeviceName; }
    int PaperBin() const { return m_info.PaperBin; }
    int PaperSize() const { return m_info.PaperSize; }
    int Orientation() const;
    void setOrientation(int orientation);

    /// The printable area in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;
    double CurrentX() const { return m_x; }
    double CurrentY() const { return m_y; }
    void setCurrentX(double x) { m_x = x; }
    void setCurrentY(double y) { m_y = y; }

    const PrintFont& font() const { return m_font; }
    void setFont(const PrintFont& font) { m_font = font; }
    void setFontName(const QString& name) { m_font.name = name; }
    void setFontSize(double size) { m_font.size = size; }
    void setFontBold(bool on) { m_font.bold = on; }
    void setFontUnderline(bool on) { m_font.underline = on; }

    /// Width of the widest line and height of all lines of a text in the current font (twips).
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    void Print(const QString& text);
    void PrintOn(const QString& text);
    /// A line from (x1, y1) to (x2, y2); the position moves to its end.
    void Line(double x1, double y1, double x2, double y2);
    /// The outline of the rectangle with the corners (x1, y1) and (x2, y2).
    void Rectangle(double x1, double y1, double x2, double y2);
    void NewPage();
    void EndDoc();
    void KillDoc();
    /// The page being drawn (1 on the first page of a document).
    int Page() const { return m_page; }

    Surface& surface() { return *m_surface; }

private:
    void textZeichnen(const QString& text);

    PrinterInfo m_info;
    std::unique_ptr<Surface> m_surface;
    PrintFont m_font;
    double m_x = 0;
    double m_y = 0;
    int m_page = 1;
};

} // namespace platform::print
