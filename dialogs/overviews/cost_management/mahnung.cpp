// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/cost_management/mahnung.h"

#include "platform/automation/coerce.h"

namespace kosten
{

namespace
{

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
    for (qsizetype i = 0; i < text.size(); i += Zeilenlänge)
        zeilen << text.mid(i, Zeilenlänge);
    return zeilen;
}

QString MahnEintrag(const Fallzeile& fall)
{
    return text(fall.value(3)) + QStringLiteral("; ") + text(fall.value(5)) + QStringLiteral(", ") + text(fall.value(4))
        + QStringLiteral("   Geb: ") + text(fall.value(15));
}

} // namespace kosten
