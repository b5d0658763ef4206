// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a text might widen a grid's column, decided without shaping it where it surely does not.
#pragma once

#include "platform/ui/ui_export.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace platform::ui
{

class Grid;

/// A fill sizing a grid's columns to their texts measures a text exactly (`Grid::TextWidth`)
/// only when this cannot rule out that it is wider than its column: a text of Latin characters
/// no longer than the column holds of the font's widest glyph fits; else the widths of its
/// single characters (a few pixels kept for kerning) decide. The Latin letters, nearly every
/// character of a fill, have their widths in a table. For one grid and its font; the tables of
/// a font are made once and shared by the estimates of every grid with that font (GUI thread only).
class TESSARO_UI_EXPORT SpaltenSchätzung
{
public:
    /// `randTwips`: what the fill adds to a text's width for the column's margins.
    SpaltenSchätzung(const Grid& grid, int randTwips);
    ~SpaltenSchätzung();
    SpaltenSchätzung(const SpaltenSchätzung&) = delete;
    SpaltenSchätzung& operator=(const SpaltenSchätzung&) = delete;

    /// Whether `text` with the margin might need more than `breite` twips.
    bool könnteBreiterSein(const QString& text, int breite);
    /// The steps of `könnteBreiterSein` for a fill that keeps them per column: the longest text
    /// of Latin characters that surely fits `breite` (-1: none), whether `text` is one that
    /// surely fits by that, and the estimate of the characters' widths.
    int sicherBis(int breite) const;
    static bool passtSicher(const QString& text, int sicherBis)
    {
        if (text.size() > sicherBis)
            return false;
        for (const QChar c : text)
            if (c.unicode() >= LateinischBis)
                return false;
        return true;
    }
    bool geschätztBreiter(const QString& text, int breite) { return geschätzt(text) > breite; }
    /// Whether `text` is surely as wide as `vorher` in the grid's font: the same text, or one of
    /// the same form of digits and figure signs (`TextBreiten::gleicheForm`) in a font that sets
    /// them alike (`TextBreiten::ziffernGleichBreit`, asked once per font).
    bool gleichBreit(const QString& vorher, const QString& text)
    {
        // Inline for the cells of a fill: most repeat the text above them, or are empty.
        if (vorher.size() != text.size() || vorher.isNull())
            return false;
        return vorher.constData() == text.constData() || gleicheTexteOderForm(vorher, text);
    }
    /// The font the estimate was made for.
    const QFont& schrift() const;

    struct Tabellen;
    /// The characters below this have their widths in a table, and the font's widest glyph
    /// bounds them.
    static constexpr char16_t LateinischBis = 0x0250;

private:
    int geschätzt(const QString& text);
    bool gleicheTexteOderForm(const QString& vorher, const QString& text);

    std::shared_ptr<Tabellen> m_tabellen;
    int m_rand;
    int m_twipsJePixel;
    // The longest Latin text that surely fits the width asked last.
    int m_sicherFür = -1;
    int m_sicherBis = -1;
};

} // namespace platform::ui
