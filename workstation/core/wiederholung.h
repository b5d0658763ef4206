// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_error.h"
#include "platform/automation/variant.h"
#include "workstation/core/core_export.h"

#include <functional>

namespace workstation
{

/// The five rules by which LocalSession forwards a call to the server session.
enum class Familie {
    A, ///< errors suppressed; after an error the connection check and one more call
    B, ///< only a connection error ("CORBA SYSTEM EXCEPTION:") is repeated after the check
    C, ///< only while logged in, else the fixed answer; no repeat
    D, ///< as C, errors of the server call give the fixed answer
    E, ///< as C, answered from the structure-table caches
};

/// `LocalSession.VerbindungsfehlerPrüfen`: true for an error whose text, in upper case, begins
/// with "CORBA SYSTEM EXCEPTION:"; any other error is raised again unchanged.
TESSARO_WORKSTATION_CORE_EXPORT bool VerbindungsfehlerPrüfen(const platform::automation::AutomationError& fehler);

/// Whether a member that writes is called once more after a lost connection.
enum class Wiederholung {
    Immer, ///< by the family's rule (the members that read)
    NichtUnterwegs, ///< not after a request lost on its way: it may have been carried out
    Nie, ///< never after a lost connection: its work went with the lost server session
};

using Aufruf = std::function<platform::automation::Variant()>;
using Pruefung = std::function<void()>;

/// Runs `aufruf` by the rule of its family. `angemeldet` and `fest` matter for C, D and E only;
/// `wiederholung` limits the repeat of A and B after a lost connection, whose error then goes to
/// the caller.
TESSARO_WORKSTATION_CORE_EXPORT platform::automation::Variant weiterleiten(Familie familie,
    const Aufruf& aufruf,
    const Pruefung& verbindungPruefen,
    bool angemeldet,
    const platform::automation::Variant& fest = {},
    Wiederholung wiederholung = Wiederholung::Immer);

/// A one-element array holding Null, the fixed answer of many members.
TESSARO_WORKSTATION_CORE_EXPORT platform::automation::Variant arrayMitNull();

} // namespace workstation
