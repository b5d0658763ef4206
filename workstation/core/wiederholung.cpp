// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/core/wiederholung.h"

#include "platform/automation/safe_array.h"
#include "platform/ipc/connection.h"
#include "platform/os/event_log.h"

namespace workstation
{

using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;

bool VerbindungsfehlerPrüfen(const AutomationError& fehler)
{
    if (fehler.number() == 0)
        return false;
    if (fehler.description().toUpper().startsWith(QLatin1String("CORBA SYSTEM EXCEPTION:")))
        return true;
    throw fehler;
}

namespace
{

/// Whether a failed call may be sent again after the reconnect: never a write that may have
/// arrived (a file would be read in twice), nor a commit of the lost session, which the new one
/// would answer with success.
bool wiederholbar(const AutomationError& fehler, Wiederholung wiederholung)
{
    if (wiederholung == Wiederholung::Immer || !platform::ipc::isConnectionLost(fehler))
        return true;
    if (wiederholung == Wiederholung::Nie)
        return false;
    return fehler.number() != platform::ipc::kConnectionLostNumber;
}

} // namespace

Variant weiterleiten(Familie familie,
    const Aufruf& aufruf,
    const Pruefung& verbindungPruefen,
    bool angemeldet,
    const Variant& fest,
    Wiederholung wiederholung)
{
    switch (familie) {
    case Familie::A:
        try {
            return aufruf();
        } catch (const AutomationError& fehler) {
            if (!wiederholbar(fehler, wiederholung))
                throw;
            verbindungPruefen();
            return aufruf();
        }
    case Familie::B:
        try {
            return aufruf();
        } catch (const AutomationError& fehler) {
            if (!VerbindungsfehlerPrüfen(fehler)) // raises every other error again
                throw;
            if (!wiederholbar(fehler, wiederholung))
                throw;
            verbindungPruefen();
            return aufruf();
        }
    case Familie::C:
    case Familie::E:
        if (!angemeldet)
            return fest;
        return aufruf();
    case Familie::D:
        if (!angemeldet)
            return fest;
        try {
            return aufruf();
        } catch (const AutomationError& fehler) {
            platform::os::fehlerProtokollieren(QStringLiteral("Aufruf an den Server"), fehler);
            return fest;
        }
    }
    return fest;
}

Variant arrayMitNull()
{
    return Variant(SafeArray::of({Variant::null()}));
}

} // namespace workstation
