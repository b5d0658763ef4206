// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The rules of the data-centre dialog that need no form.
namespace rechenzentrum
{

/// The search condition for the start parameter: the text behind its first "N" as a whole IK
/// ("IK = "…"") or a part of one ("IK LIKE "%…%""); empty for a parameter of fewer than 4
/// characters or a text that is not digits.
QString StartBedingung(const QString& parameter);

/// Umlauts and "ß" written out, "&" as "u", the result trimmed.
QString UmlauteUmschreiben(const QString& text);

/// The client numbers of a permission as a bracket list "(12, 34)": "ALL" gives an empty text
/// (no restriction), a permission without digits "(0)".
QString MandantenListe(const QString& berechtigung);

} // namespace rechenzentrum
