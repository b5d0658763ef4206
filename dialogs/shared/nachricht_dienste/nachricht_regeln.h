// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>

namespace nachricht_dienste
{

using platform::automation::Variant;

/// The side a billing message of the kind is sent to: "KH" for the provider's billing and
/// summary kinds, "KK" for the insurer's payment, "FEHL" for "FEHL" and the procedure's own
/// error kind `fehlerKennung`, "" for every other kind (compared exactly).
QString AbrechnungsSeite(const QString& kennung, const QString& fehlerKennung);

/// True unless the status holds "S" or "V" (any case); then the warning that such a message
/// can only be archived.
bool LöschenErlaubt(const QString& status);

/// Provider and insurer IK must be filled: the first empty one is reported under
/// "<titel> prüfen".
bool PflichtIKsGefüllt(const QString& leistungserbringerIK, const QString& kostenträgerIK, const QString& titel);

/// The text of a totals status code; "" for an unknown code.
QString SummenStatusText(const QString& code);

/// The partner bindings of a message header: element 0 the head, then [Null, type, text] per
/// binding. The empty list holds the head only.
Variant LeereBindungsliste();
/// The binding of the type with the text, in place of any earlier one of the type.
void BindungSetzen(qint32 typ, const QString& text, Variant& liste);
/// Every binding of the type removed; a list that is none becomes the empty list.
void BindungEntfernen(qint32 typ, Variant& liste);

} // namespace nachricht_dienste
