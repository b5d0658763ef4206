// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/cost_management/mahnung.h"

#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <algorithm>

namespace kosten
{

namespace
{

// Prepares the texts of the reminder tab. Free text is cut into pieces of fixed length, a
// maintained text is split at its own line ends, and a case row becomes one list entry. Values
// from the server pass through one helper that turns empty, null, missing and array values into an
// empty string.
constexpr qsizetype Zeilenlänge = 70;

QString text(const Variant& v)
{
    if (v.isEmpty() || v.isNull() || v.isMissing() || v.isArray())
        return {};
    return platform::automation::toText(v);
}

} // namespace

QStringList MahnzeilenAusText(const QString& text)
{
    QStringList zeilen;
    // 150 characters give pieces from 0, 70 and 140, the last holding 10.
    for (qsizetype i = 0; i < text.size(); i += Zeilenlänge)
        zeilen << text.mid(i, Zeilenlänge);
    return zeilen;
}

QStringList MahntextZeilen(const Variant& langtext)
{
    QStringList zeilen;
    if (langtext.isArray()) {
        const platform::automation::SafeArray& a = langtext.asArray();
        // An element 0 holds no line, so reading starts at 1 at the earliest.
        for (qint32 j = std::max(1, a.lowerBound()); j <= a.upperBound(); ++j)
            zeilen << text(a.at(j));
        return zeilen;
    }
    const QString ganz = text(langtext);
    if (ganz.isEmpty())
        return zeilen;
    zeilen = ganz.split(QStringLiteral("\r\n"));
    if (zeilen.last().isEmpty())
        zeilen.removeLast(); // the line break that ends the last line
    return zeilen;
}

QString MahnEintrag(const Fallzeile& fall)
{
    return text(fall.value(3)) + QStringLiteral("; ") + text(fall.value(5)) + QStringLiteral(", ") + text(fall.value(4))
        + QStringLiteral("   Geb: ") + text(fall.value(15));
}

} // namespace kosten
