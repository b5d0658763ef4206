// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the Session's source files.
#pragma once

#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/automation/variant.h"
#include "platform/os/event_log.h"

#include <QString>

namespace platform::server::intern
{

inline bool fehlt(const platform::automation::Variant& v)
{
    return v.isMissing() || v.isEmpty();
}

/// No value at all: missing, empty or Null.
inline bool leer(const platform::automation::Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing();
}

/// A flag field as the programs send it: nothing, a list or a value that is no truth value
/// counts as False.
inline bool wahr(const platform::automation::Variant& v)
{
    if (leer(v) || v.isArray())
        return false;
    try {
        return platform::automation::toBoolean(v);
    } catch (const platform::automation::AutomationError& fehler) {
        platform::os::umwandlungOderProtokollieren(QStringLiteral("Wert als Schalter"), fehler);
        return false;
    }
}

inline QString text(const platform::automation::Variant& v)
{
    if (v.isMissing() || v.isEmpty() || v.isNull())
        return {};
    return v.isString() ? v.asString() : platform::automation::toText(v);
}

/// A list in the programs' shape: element 0 a placeholder, entries from 1.
inline platform::automation::SafeArray liste(qint32 anzahl)
{
    return platform::automation::SafeArray(0, anzahl);
}

/// The one-element array holding Null that several members answer for "nothing".
inline platform::automation::Variant nullListe()
{
    return platform::automation::SafeArray::of({platform::automation::Variant::null()});
}

} // namespace platform::server::intern
