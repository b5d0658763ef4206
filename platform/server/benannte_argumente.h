// SPDX-License-Identifier: GPL-3.0-or-later
// Members whose many fields come by name or by position (BenutzerLesen, DruckerSchreiben, …).
#pragma once

#include "platform/automation/object.h"

#include <QStringList>

namespace platform::server::intern
{

/// The argument slot of a field: the named argument of that name, else the positional slot at
/// the field's place in the call's order; null when the caller left the field out.
inline platform::automation::Variant* argumentSlot(
    platform::automation::Args& args, const QStringList& reihenfolge, const QString& name)
{
    for (platform::automation::NamedArgument& n : args.named)
        if (platform::automation::memberKey(n.name) == platform::automation::memberKey(name))
            return &n.value;
    const qsizetype i = reihenfolge.indexOf(name);
    if (i >= 0 && size_t(i) < args.positional.size())
        return &args.positional[size_t(i)];
    return nullptr;
}

} // namespace platform::server::intern
