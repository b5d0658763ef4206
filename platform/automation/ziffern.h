// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <QtGlobal>

namespace platform::automation
{

/// Room for the decimal digits of any 32-bit whole number with its sign.
inline constexpr qsizetype ZiffernPlatz = 12;

/// Writes the decimal digits of `zahl` (with "-" before a negative one) to the end of `puffer`
/// and gives them as a view into it: a number goes into a longer text, or becomes one, without
/// a text made for it on the way.
inline QStringView ziffernSchreiben(qint32 zahl, char16_t (&puffer)[ZiffernPlatz])
{
    qsizetype anfang = ZiffernPlatz;
    // The magnitude of the smallest number fits the unsigned type.
    quint32 rest = zahl < 0 ? 0u - quint32(zahl) : quint32(zahl);
    do {
        puffer[--anfang] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (zahl < 0)
        puffer[--anfang] = u'-';
    return QStringView(puffer + anfang, ZiffernPlatz - anfang);
}

} // namespace platform::automation
