// SPDX-License-Identifier: GPL-3.0-or-later
// Several rows of one structure table in one call, for the clients that need them together.
#include "platform/automation/automation_error.h"
#include "platform/automation/safe_array.h"
#include "platform/server/schema.h"
#include "platform/server/session.h"
#include "platform/server/session_intern.h"

namespace platform::server
{

using namespace platform::automation;

Variant Session::StrukturZeilenLesen(const Variant& tabelle, const Variant& schlüssel)
{
    angemeldet();
    const QString name = intern::text(tabelle);
    const auto& tabellen = Schema::instance().strukturTabellen();
    int index = -1;
    for (size_t i = 0; i < tabellen.size() && index < 0; ++i)
        if (tabellen[i] && tabellen[i]->name == name)
            index = int(i);
    if (index < 0)
        throw AutomationError(-90000,
            QStringLiteral("Die Strukturtabelle ") + name + QStringLiteral(" ist nicht bekannt."),
            QStringLiteral("kalVORITesServer.Session"));
    if (!schlüssel.isArray() || schlüssel.asArray().dimensions() != 1)
        throw AutomationError(-90000,
            QStringLiteral("Die Schlüssel der Strukturtabelle ") + name + QStringLiteral(" sind keine Liste."),
            QStringLiteral("kalVORITesServer.Session"));
    // Each row as the table's own member answers for its key, at the key's place.
    return strukturZeilen(index, schlüssel.asArray());
}

} // namespace platform::server
