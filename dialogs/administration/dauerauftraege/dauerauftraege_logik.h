// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>

/// The rules of the standing-order dialog that need no form.
namespace DauerauftraegeLogik
{

/// The search text with the hidden part of the check box "aktive": cleared, the first
/// "SperrKennzeichen = False" (else the first " AND NOT SperrKennzeichen") is cut out; set, a
/// text that does not mention "SperrKennzeichen" becomes "SperrKennzeichen = False" when empty
/// and gets " AND NOT SperrKennzeichen" appended otherwise.
QString SuchtextAktivAnpassen(const QString& suchtext, bool aktiv);

/// The parameter line of the printer chosen: the combo text up to "  --  (", with "DR:" before it
/// for the services "FORMULARE_3011" and "IP_KP_SENDEPROTOKOLL_DRUCKEN" (compared in upper case).
QString DruckerParameter(const QString& druckerText, const QString& serviceKennung);

/// The parameters with which "&Jetzt ausführen" starts an order: the lines of the parameter
/// text in elements 1 … n (element 0 unused); the lines stop where only blanks and a last line
/// end remain, so that trailing empty lines are no parameters.
platform::automation::Variant JetztParameter(const QString& text);

} // namespace DauerauftraegeLogik
