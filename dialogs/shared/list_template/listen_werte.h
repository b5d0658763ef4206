// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/automation/variant.h"

#include <QString>

/// How the list dialogs read the values of server answers: a value as text, number or truth
/// value, and an element of a list, each with a plain answer for what is not there.
namespace listenvorlage
{

/// A value as text; Null, Empty, Missing and arrays as "".
inline QString text(const platform::automation::Variant& v)
{
    // Most values are texts already: no conversion.
    if (v.isString())
        return v.asString();
    if (v.isNull() || v.isEmpty() || v.isMissing() || v.isArray())
        return {};
    return platform::automation::toText(v);
}

/// A session or record value as a number; 0 for what is none.
inline qint32 zahlVon(const platform::automation::Variant& v)
{
    // Record sets hand back most numbers as Long already.
    if (v.type() == platform::automation::VarType::Long)
        return v.asLong();
    try {
        return v.isNull() || v.isEmpty() || v.isMissing() ? 0 : platform::automation::toLong(v);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Wert als Zahl"));
        return 0;
    }
}

/// A session or record value as a truth value; false for what is none.
inline bool wahrVon(const platform::automation::Variant& v)
{
    try {
        return !v.isNull() && !v.isEmpty() && !v.isMissing() && platform::automation::toBoolean(v);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Wert als Kennzeichen"));
        return false;
    }
}

/// Element i of a list value; Empty outside it.
inline platform::automation::Variant element(const platform::automation::Variant& liste, qint32 i)
{
    if (!liste.isArray())
        return {};
    const platform::automation::SafeArray& a = liste.asArray();
    return i >= a.lowerBound() && i <= a.upperBound() ? a.at(i) : platform::automation::Variant();
}

/// Element i of a list value as it stands in the list, for reading it at once (no copy); Empty
/// outside it.
inline const platform::automation::Variant& elementAn(const platform::automation::Variant& liste, qint32 i)
{
    static const platform::automation::Variant leer;
    if (!liste.isArray())
        return leer;
    const platform::automation::SafeArray& a = liste.asArray();
    return i >= a.lowerBound() && i <= a.upperBound() ? a.at(i) : leer;
}

} // namespace listenvorlage
