// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/messagelist/messagelist_export.h"
#include "platform/automation/variant.h"

#include <QString>

/// Finding a printer by its name: an installed printer of that name (in any letter case), else,
/// after the user agreed once per name, the default printer.
///
/// A printer record is an array 0 … 6: 0 kind (1 look up by name; 0 after the user declined the
/// default printer), 1 the printer found, 2 the printer asked for, 3 an empty text, 4 True,
/// 5 a trace text (starting "<Get>"), 6 0.
namespace framework::messagelist::DruckerErmittlungDialog
{

using platform::automation::Variant;

/// The record for a name; kind 1 is looked up at once, any other kind is returned unchanged.
TESSARO_MESSAGELIST_EXPORT Variant DruckerSatz(qint16 art, const QString& druckerName);
/// The record of kind 1 for the default printer; the arguments are not used.
TESSARO_MESSAGELIST_EXPORT Variant StandardDruckerSatz(const Variant& = {},
    const Variant& = {},
    const Variant& = {},
    const Variant& = {},
    const Variant& = {},
    const Variant& = {},
    const Variant& = {},
    const Variant& = {},
    const Variant& = {});
/// Completes a record of kind 1: the installed printer of the asked name, else the default
/// printer when the user agrees ("Drucker <…> nicht verfügbar! …"), else kind 0.
TESSARO_MESSAGELIST_EXPORT Variant DruckerErmitteln(const Variant& satz);
/// "<" + the found name (or the asked one) + "> (" + trace text + ")".
TESSARO_MESSAGELIST_EXPORT QString DruckerText(const Variant& satz);
/// Makes the installed printer of that name (or of element 1 of a record) the current printer;
/// an unknown name changes nothing.
TESSARO_MESSAGELIST_EXPORT void DruckerSetzen(const Variant& nameOderSatz);
/// Hands the record back unchanged (the label printing calls it between look-up and setting).
TESSARO_MESSAGELIST_EXPORT Variant DruckerSatzPrüfen(const Variant& satz);

/// Back to the state of a new process (tests).
TESSARO_MESSAGELIST_EXPORT void DruckerErmittlungZurücksetzen();

} // namespace framework::messagelist::DruckerErmittlungDialog
