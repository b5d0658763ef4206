// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/spalten_schaetzung.h"

#include "platform/ui/grid.h"
#include "platform/ui/screen.h"

#include <algorithm>
#include <cmath>

namespace platform::ui
{

namespace
{
constexpr char16_t Lateinisch = 0x0250;
}

SpaltenSchätzung::SpaltenSchätzung(const Grid& grid, int randTwips)
    : m_schrift(grid.font())
    , m_maß(grid.fontMetrics())
    , m_rand(randTwips)
    // Twips are pixels times a factor of the screen, asked for once.
    , m_twipsJePixel(pixelsToTwipsX(1))
    // The font's widest glyph bounds a text of its own letters (other scripts may come from a
    // wider fallback font).
    , m_breitestes(std::max(int(std::ceil(m_maß.maxWidth())), 1))
    , m_lateinisch(Lateinisch, -1)
{ }

int SpaltenSchätzung::geschätzt(const QString& text)
{
    // The advances as the font has them, summed before rounding: rounded one by one, sixty
    // hyphens of 4.33 pixels came to 240 pixels where the text takes 260.
    qreal px = 0;
    for (const QChar c : text) {
        if (c.unicode() < Lateinisch) {
            qreal& b = m_lateinisch[c.unicode()];
            if (b < 0)
                b = m_maß.horizontalAdvance(c);
            px += b;
            continue;
        }
        auto z = m_zeichen.constFind(c.unicode());
        if (z == m_zeichen.constEnd())
            z = m_zeichen.insert(c.unicode(), m_maß.horizontalAdvance(c));
        px += *z;
    }
    return (int(std::ceil(px)) + 4) * m_twipsJePixel + m_rand;
}

bool SpaltenSchätzung::passtSicher(const QString& text, int breite)
{
    if (breite != m_sicherFür) {
        const int pixel = (breite - m_rand) / std::max(m_twipsJePixel, 1) - 4;
        m_sicherBis = pixel < 0 ? -1 : pixel / m_breitestes;
        m_sicherFür = breite;
    }
    if (text.size() > m_sicherBis)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < Lateinisch; });
}

bool SpaltenSchätzung::könnteBreiterSein(const QString& text, int breite)
{
    return !passtSicher(text, breite) && geschätzt(text) > breite;
}

} // namespace platform::ui
