// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a text might widen a grid's column, decided without shaping it where it surely does not.
#pragma once

#include "platform/ui/ui_export.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <vector>

namespace platform::ui
{

class Grid;

/// A fill sizing a grid's columns to their texts measures a text exactly (`Grid::TextWidth`)
/// only when this cannot rule out that it is wider than its column: a text of Latin characters
/// no longer than the column holds of the font's widest glyph fits; else the widths of its
/// single characters (a few pixels kept for kerning) decide. The Latin letters, nearly every
/// character of a fill, have their widths in a table. For one grid and its font.
class TESSARO_UI_EXPORT SpaltenSchätzung
{
public:
    /// `randTwips`: what the fill adds to a text's width for the column's margins.
    SpaltenSchätzung(const Grid& grid, int randTwips);

    /// Whether `text` with the margin might need more than `breite` twips.
    bool könnteBreiterSein(const QString& text, int breite);
    /// The font the estimate was made for.
    const QFont& schrift() const { return m_schrift; }

private:
    int geschätzt(const QString& text);
    bool passtSicher(const QString& text, int breite);

    QFont m_schrift;
    QFontMetricsF m_maß;
    int m_rand;
    int m_twipsJePixel;
    int m_breitestes;
    std::vector<qreal> m_lateinisch;
    QHash<char16_t, qreal> m_zeichen;
    // The longest Latin text that surely fits the width asked last.
    int m_sicherFür = -1;
    int m_sicherBis = -1;
};

} // namespace platform::ui
