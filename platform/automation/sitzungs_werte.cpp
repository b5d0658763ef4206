// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/sitzungs_werte.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/declared_object.h"
#include "platform/automation/safe_array.h"

namespace platform::automation
{

// Checks requested names against a fixed set of session values and reads the accepted ones through
// a callback. sitzungsWerteLesen tests a name with sitzungsWertErlaubt right before reading it, so
// an unknown name ends the whole call by exception and no partial list comes back, though the
// callback has already run for the names before it.
bool sitzungsWertErlaubt(const QString& name)
{
    const QString schlüssel = memberKey(name);
    return schlüssel == memberKey(QStringLiteral("BenutzerKennung"))
        || schlüssel == memberKey(QStringLiteral("BenutzerNummer"))
        || (schlüssel.startsWith(memberKey(QStringLiteral("Berechtigung")))
            && schlüssel != memberKey(QStringLiteral("BerechtigungPrüfen")));
}

Variant sitzungsWerteLesen(
    const Variant& namen, const QString& quelle, const std::function<Variant(const QString&)>& lesen)
{
    // The array test must come first, since asArray() is only meant for a value that is an array.
    if (!namen.isArray() || namen.asArray().dimensions() != 1)
        throw AutomationError(-90000, QStringLiteral("Die Namen der Sitzungswerte sind keine Liste."), quelle);
    const SafeArray& liste = namen.asArray();
    // The result takes over the bounds of the name list: names at 1 to 3 give values at 1 to 3, so
    // a value is found under the index of its name.
    SafeArray werte(liste.lowerBound(), liste.upperBound());
    for (qint32 i = liste.lowerBound(); i <= liste.upperBound(); ++i) {
        const QString name = toText(liste.at(i));
        if (!sitzungsWertErlaubt(name))
            throw AutomationError(
                -90000, QStringLiteral("Der Sitzungswert ") + name + QStringLiteral(" ist nicht bekannt."), quelle);
        werte(i) = lesen(name);
    }
    return Variant(std::move(werte));
}

} // namespace platform::automation
