// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/print/recording_surface.h"

#include <QStringList>

namespace platform::print
{

// Records drawing calls in order instead of printing them, with measures computed from font size
// alone. Drawing and page breaks mark the document as begun; `endDoc` and `killDoc` reset page and
// mark, but the recorded calls stay until `clear`.
RecordingSurface::RecordingSurface(QSizeF portraitSize)
    : m_portrait(portraitSize)
{ }

QSizeF RecordingSurface::pageSize() const
{
    return m_orientation == 2 ? m_portrait.transposed() : m_portrait;
}

double RecordingSurface::textWidth(const QString& text, const PrintFont& font) const
{
    // Two characters at 10 points measure 200 twips, whatever the letters, font name or weight.
    return double(text.size()) * font.size * 10;
}

double RecordingSurface::lineHeight(const PrintFont& font) const
{
    return font.size * 24;
}

void RecordingSurface::add(DrawingCall call)
{
    // The page is stamped here, so callers leave it out.
    call.page = m_page;
    m_calls.push_back(std::move(call));
}

void RecordingSurface::drawText(double x, double y, const QString& text, const PrintFont& font)
{
    m_drawn = true;
    add({DrawingCall::Kind::Text, x, y, x, y, text, font});
}

void RecordingSurface::drawLine(double x1, double y1, double x2, double y2)
{
    m_drawn = true;
    add({DrawingCall::Kind::Line, x1, y1, x2, y2});
}

void RecordingSurface::drawRectangle(double x1, double y1, double x2, double y2)
{
    m_drawn = true;
    add({DrawingCall::Kind::Rectangle, x1, y1, x2, y2});
}

void RecordingSurface::newPage()
{
    m_drawn = true;
    // Recorded before the counter rises, so the break belongs to the page it ends.
    add({DrawingCall::Kind::NewPage});
    ++m_page;
}

void RecordingSurface::endDoc()
{
    // Recorded even for an empty document, which adds nothing to `documents()`.
    add({DrawingCall::Kind::EndDoc});
    // Like a real printer, ending a document with nothing drawn hands nothing on.
    if (m_drawn)
        m_documents.push_back(m_page);
    m_page = 1;
    m_drawn = false;
}

void RecordingSurface::killDoc()
{
    add({DrawingCall::Kind::KillDoc});
    m_page = 1;
    m_drawn = false;
}

QStringList RecordingSurface::texts() const
{
    QStringList t;
    for (const DrawingCall& c : m_calls)
        if (c.kind == DrawingCall::Kind::Text)
            t << c.text;
    return t;
}

void RecordingSurface::clear()
{
    // The orientation is kept.
    m_calls.clear();
    m_documents.clear();
    m_page = 1;
    m_drawn = false;
}

} // namespace platform::print
