// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QFont>
#include <QHash>
#include <QString>

namespace platform::ui
{

/// Widths of texts in pixels, exactly as QFontMetrics::horizontalAdvance gives them, kept per font
/// (the last one asked) and text. Shaping a text is the dear part of its width, and lists measure
/// many texts that differ in their digits alone (row numbers, dates, amounts): where the font
/// gives every digit one advance, and no digit or figure sign (". , : -") a kerning, a
/// substitution or an advance of its own beside another, such texts of one form (digits at the
/// same places, the same signs between) have one width, measured once for the form. On the GUI
/// thread only.
class TESSARO_UI_EXPORT TextBreiten
{
public:
    int pixel(const QFont& schrift, const QString& text);

    /// True when the font sets the digits and figure signs as described above, checked by laying
    /// out every pair of them once.
    static bool ziffernGleichBreit(const QFont& schrift);
    /// True when `a` and `b` are texts of one form as described above (digits and figure signs
    /// alone, the same signs at the same places, digits where the other has digits): in a font
    /// for which `ziffernGleichBreit` holds, they have one width.
    static bool gleicheForm(const QString& a, const QString& b);

private:
    QFont m_schrift;
    bool m_schriftGesetzt = false;
    bool m_ziffernGeprüft = false; ///< asked once per font, with its first text of digits
    bool m_ziffernGleich = false;
    QHash<QString, int> m_texte;
    QHash<QString, int> m_formen; ///< digits as '0'
};

} // namespace platform::ui
