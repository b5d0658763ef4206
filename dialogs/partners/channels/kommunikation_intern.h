// SPDX-License-Identifier: GPL-3.0-or-later
// Value tests and conversions the channel table's files share.
#pragma once

#include "platform/automation/coerce.h"
#include "platform/automation/variant.h"

#include <QHash>
#include <QString>

namespace kanal_intern
{

using platform::automation::Variant;

/// The channel families and their numbers of parameters; 0 for a name that is no family.
inline int parameterAnzahl(const QString& familie)
{
    static const QHash<QString, int> anzahl {{QStringLiteral("FTAM"), 15},
        {QStringLiteral("FILE"), 3},
        {QStringLiteral("FTP"), 7},
        {QStringLiteral("SFTP"), 7},
        {QStringLiteral("MAIL"), 9},
        {QStringLiteral("D2D"), 2},
        {QStringLiteral("KVSN"), 4},
        {QStringLiteral("CSSL"), 5},
        {QStringLiteral("DAV"), 5},
        {QStringLiteral("XTRA"), 8},
        {QStringLiteral("MQS"), 3}};
    return anzahl.value(familie.toUpper(), 0);
}

/// Not set: what compares equal to the empty value, that is the empty text, the number 0,
/// False or the empty value itself (Null does not).
inline bool istLeer(const Variant& v)
{
    if (v.isEmpty() || v.isMissing())
        return true;
    if (v.isString())
        return v.asString().isEmpty();
    if (v.isNumeric() || v.isBoolean())
        return platform::automation::toDouble(v) == 0;
    return false;
}

/// Texts compare with texts, numbers with numbers.
inline bool istGleich(const Variant& a, const Variant& b)
{
    if (a.isString() || b.isString())
        return platform::automation::toText(a) == platform::automation::toText(b);
    if (a.isNumeric() && b.isNumeric())
        return platform::automation::toDouble(a) == platform::automation::toDouble(b);
    return a == b;
}

inline QString alsText(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() ? QString() : platform::automation::toText(v);
}

inline qint32 alsZahl(const Variant& v)
{
    return istLeer(v) || v.isNull() ? 0 : qint32(platform::automation::toLong(v));
}

inline bool alsBoolean(const Variant& v)
{
    return !istLeer(v) && !v.isNull() && platform::automation::toBoolean(v);
}

} // namespace kanal_intern
