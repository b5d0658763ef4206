// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Amounts of the invoice form: texts with "," or "." as decimal separator, Currency values
// with four decimals, shown with two.

#include <QString>

#include <optional>

namespace ambo
{

/// The amount of a text ("12,50", "-3.2", " 7 "); nothing when it is no number.
std::optional<double> betrag(const QString& text);
/// A whole number; nothing when the text is none.
std::optional<qint64> ganzzahl(const QString& text);
/// The amount, 0 when the text is no number.
double betragOderNull(const QString& text);
/// The value rounded to a Currency's four decimals.
double währung(double wert);
/// Format "###0.00" with the decimal comma ("-12,35").
QString betragText(double wert);
/// A Currency as plain text: up to four decimals, no trailing zeros ("99,99", "-100", "0").
QString währungText(double wert);
/// A text that is a number with two decimals ("0.00" on leaving an amount box); any other
/// text unchanged.
QString zweiStellen(const QString& text);
/// The amount text without a leading "(+)" or "(-)".
QString ohneVorzeichenMarke(const QString& text);

} // namespace ambo
