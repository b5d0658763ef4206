// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/spalten_schaetzung.h"

#include "platform/ui/grid.h"
#include "platform/ui/screen.h"
#include "platform/ui/text_breiten.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform::ui
{

namespace
{
constexpr char16_t Lateinisch = SpaltenSchätzung::LateinischBis;
}

/// What the estimates know of one font: made for the first grid with it and kept while grids
/// with that font follow, for the advances are the font's alone.
struct SpaltenSchätzung::Tabellen
{
    explicit Tabellen(const QFont& f)
        : schrift(f)
        , maß(f)
        // The font's widest glyph bounds a text of its own letters (other scripts may come from
        // a wider fallback font).
        , breitestes(std::max(int(std::ceil(maß.maxWidth())), 1))
        , lateinisch(Lateinisch, -1)
    { }

    QFont schrift;
    QFontMetricsF maß;
    int breitestes;
    std::vector<qreal> lateinisch;
    QHash<char16_t, qreal> zeichen;
    int ziffernGleich = -1; // asked the first time two texts of one form meet: 0 no, 1 yes
};

namespace
{

std::shared_ptr<SpaltenSchätzung::Tabellen> tabellenFür(const QFont& schrift)
{
    // The tables of the font asked last: a form's grids share their font.
    static std::shared_ptr<SpaltenSchätzung::Tabellen> zuletzt;
    if (!zuletzt || zuletzt->schrift != schrift)
        zuletzt = std::make_shared<SpaltenSchätzung::Tabellen>(schrift);
    return zuletzt;
}

} // namespace

SpaltenSchätzung::SpaltenSchätzung(const Grid& grid, int randTwips)
    : m_tabellen(tabellenFür(grid.font()))
    , m_rand(randTwips)
    // Twips are pixels times a factor of the screen, asked for once.
    , m_twipsJePixel(pixelsToTwipsX(1))
{ }

SpaltenSchätzung::~SpaltenSchätzung() = default;

const QFont& SpaltenSchätzung::schrift() const
{
    return m_tabellen->schrift;
}

int SpaltenSchätzung::geschätzt(const QString& text)
{
    // The advances as the font has them, summed before rounding: rounded one by one, sixty
    // hyphens of 4.33 pixels came to 240 pixels where the text takes 260.
    Tabellen& t = *m_tabellen;
    qreal px = 0;
    for (const QChar c : text) {
        if (c.unicode() < Lateinisch) {
            qreal& b = t.lateinisch[c.unicode()];
            if (b < 0)
                b = t.maß.horizontalAdvance(c);
            px += b;
            continue;
        }
        auto z = t.zeichen.constFind(c.unicode());
        if (z == t.zeichen.constEnd())
            z = t.zeichen.insert(c.unicode(), t.maß.horizontalAdvance(c));
        px += *z;
    }
    return (int(std::ceil(px)) + 4) * m_twipsJePixel + m_rand;
}

int SpaltenSchätzung::sicherBis(int breite) const
{
    const int pixel = (breite - m_rand) / std::max(m_twipsJePixel, 1) - 4;
    return pixel < 0 ? -1 : pixel / m_tabellen->breitestes;
}

bool SpaltenSchätzung::könnteBreiterSein(const QString& text, int breite)
{
    if (breite != m_sicherFür) {
        m_sicherBis = sicherBis(breite);
        m_sicherFür = breite;
    }
    return !passtSicher(text, m_sicherBis) && geschätzt(text) > breite;
}

bool SpaltenSchätzung::gleicheTexteOderForm(const QString& vorher, const QString& text)
{
    // Of one length (asked by gleichBreit). Most texts of a fill's columns that meet here are
    // numbers, amounts and dates, many of them the text above again.
    if (text.isEmpty() || std::memcmp(vorher.constData(), text.constData(), size_t(text.size()) * sizeof(QChar)) == 0)
        return true;
    if (!TextBreiten::gleicheForm(vorher, text))
        return false;
    Tabellen& t = *m_tabellen;
    if (t.ziffernGleich < 0)
        t.ziffernGleich = TextBreiten::ziffernGleichBreit(t.schrift) ? 1 : 0;
    return t.ziffernGleich == 1;
}

} // namespace platform::ui
