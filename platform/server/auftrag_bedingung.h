// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/server/bedingung.h"
#include "platform/server/server_export.h"

#include <optional>

namespace platform::server
{

/// What an order's condition selects: the messages of one user ("BEN:" + login, which is no SQL),
/// the messages sent by one hospital group (its bare nine-digit IK, the order's originator) or a
/// condition of the condition language, parsed.
struct TESSARO_SERVER_EXPORT Auftragsauswahl
{
    std::optional<QString> benutzer; ///< the login of the "BEN:" form
    std::optional<QString> absender; ///< the sending group's IK of the bare-IK form
    Bedingung bedingung; ///< the parsed condition otherwise
};

/// Reads an order's condition text; the "BEN:" and bare-IK forms are recognised before any parsing. Raises
/// -90000 with a German text for a condition outside the condition language.
TESSARO_SERVER_EXPORT Auftragsauswahl auftragsAuswahl(const QString& text);

/// Checks the condition texts of an order's parameters [Null, p] (p with the lower bound -2:
/// element 3 the message list, element 4 the condition) before the order is stored, so that no
/// service of the stand-in ever meets a condition it cannot parse.
TESSARO_SERVER_EXPORT void auftragsParameterPrüfen(const platform::automation::Variant& parameter);

} // namespace platform::server
