// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/variant.h"

#include <QString>

/// The values of the server's records as the group form shows them: no value (Empty, Null, a
/// left-out argument) and values that do not convert read as "", 0 or false.
namespace gruppenwerte
{

inline bool leer(const platform::automation::Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray();
}

inline QString text(const platform::automation::Variant& v)
{
    return leer(v) ? QString() : platform::automation::toText(v);
}

inline qint32 zahl(const platform::automation::Variant& v)
{
    try {
        return leer(v) ? 0 : platform::automation::toLong(v);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Gruppenwert als Zahl"));
        return 0;
    }
}

inline bool wahr(const platform::automation::Variant& v)
{
    try {
        return !leer(v) && platform::automation::toBoolean(v);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Gruppenwert als Kennzeichen"));
        return false;
    }
}

} // namespace gruppenwerte
