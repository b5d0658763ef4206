// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace anzeige301
{

/// A German number: digits with at most one decimal comma and an optional sign, blanks
/// around allowed; the workstation's locale plays no part.
bool DeutscheZahl(const QString& text);
/// A percentage of one or two digits padded to three ("5" -> "005"); anything else unchanged.
QString ProzentAufbereiten(const QString& text);
/// A German number without "." with two decimals and a decimal comma ("12" -> "12,00",
/// "12,5" -> "12,50"); anything else unchanged.
QString BetragAufbereiten(const QString& text);

} // namespace anzeige301
