// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/print/printer.h"

#include "platform/print/printers.h"

#include <QStringList>

#include <algorithm>

namespace platform::print
{

// `surface` must not be null. It is already moved from in the body, so the orientation is read
// through m_surface; it overrides the one passed in `info`.
Printer::Printer(PrinterInfo info, std::unique_ptr<Surface> surface)
    : m_info(std::move(info))
    , m_surface(std::move(surface))
{
    m_info.Orientation = m_surface->orientation();
}

Printer::~Printer() = default;

int Printer::Orientation() const
{
    return m_surface->orientation();
}

// Anything but 2 counts as portrait: 0 or 7 becomes 1. The value is read back so that info() shows
// what the surface reports.
void Printer::setOrientation(int orientation)
{
    m_surface->setOrientation(orientation == 2 ? 2 : 1);
    m_info.Orientation = m_surface->orientation();
}

double Printer::ScaleWidth() const
{
    return m_surface->pageSize().width();
}

double Printer::ScaleHeight() const
{
    return m_surface->pageSize().height();
}

double Printer::TextWidth(const QString& text) const
{
    double breite = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n')))
        breite = std::max(breite, m_surface->textWidth(zeile, m_font));
    return breite;
}

// Counts line breaks plus one: "a\nb" is two lines high, and an empty text is still one.
double Printer::TextHeight(const QString& text) const
{
    return m_surface->lineHeight(m_font) * double(text.count(QLatin1Char('\n')) + 1);
}

// An empty text makes no drawing call, so it does not begin a document.
void Printer::textZeichnen(const QString& text)
{
    if (!text.isEmpty())
        m_surface->drawText(m_x, m_y, text, m_font);
}

// An empty text therefore still moves down one line.
void Printer::Print(const QString& text)
{
    textZeichnen(text);
    m_x = 0;
    m_y += TextHeight(text);
}

// After a text of several lines, x moves by the widest of them and y stays on the first.
void Printer::PrintOn(const QString& text)
{
    textZeichnen(text);
    m_x += TextWidth(text);
}

void Printer::Line(double x1, double y1, double x2, double y2)
{
    m_surface->drawLine(x1, y1, x2, y2);
    m_x = x2;
    m_y = y2;
}

void Printer::Rectangle(double x1, double y1, double x2, double y2)
{
    m_surface->drawRectangle(x1, y1, x2, y2);
    m_x = x2;
    m_y = y2;
}

void Printer::NewPage()
{
    m_surface->newPage();
    ++m_page;
    m_x = 0;
    m_y = 0;
}

// The surface is asked for its file only after endDoc, which finishes the document; an empty name
// means there is nothing to tell.
void Printer::EndDoc()
{
    m_surface->endDoc();
    // A document the PDF printer filed: the user is told where it went.
    if (const QString datei = m_surface->writtenFile(); !datei.isEmpty())
        pdfFileWritten(datei);
    m_page = 1;
    m_x = 0;
    m_y = 0;
}

// Resets page and position as EndDoc does, but reports no file.
void Printer::KillDoc()
{
    m_surface->killDoc();
    m_page = 1;
    m_x = 0;
    m_y = 0;
}

} // namespace platform::print
