// SPDX-License-Identifier: GPL-3.0-or-later
// The factory of the system-status and server-status classes.
#include "platform/server/status_klassen.h"

namespace platform::server
{

using platform::automation::ObjectRef;

// These three functions are declared here and not in the header, so a parameter list that differs
// from the definition shows up only when linking.
ObjectRef verarbeitungsStatusObjekt(const Klasse& k);
ObjectRef prozesseObjekt(const Klasse& k);
ObjectRef serviceObjekt(const Klasse& k);

ObjectRef statusObjektErzeugen(const Klasse& k)
{
    // The comparison is exact and case-sensitive: "service" gives null.
    if (k.name == QLatin1String("VerarbeitungsStatus"))
        return verarbeitungsStatusObjekt(k);
    if (k.name == QLatin1String("Prozesse"))
        return prozesseObjekt(k);
    if (k.name == QLatin1String("Service"))
        return serviceObjekt(k);
    return nullptr;
}

} // namespace platform::server
