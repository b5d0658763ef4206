// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/variant.h"

#include <QDate>
#include <QString>

namespace framework::dialog::kalVORITesDialog
{

using platform::automation::Variant;

/// The amount rounded to whole cents, halves to the even cent, as a currency value. (Other
/// units of the system have routines of the same name that round differently.)
TESSARO_DIALOG_EXPORT Variant AufCentRunden(const Variant& betrag);

/// The number formatted with two decimals and the locale's decimal mark; empty for a blank text.
TESSARO_DIALOG_EXPORT QString BetragFormatieren(const QString& text);

/// A date typed in short form from today: a letter for the unit (H, N, T days, W weeks,
/// M months, J years), a sign and a number ("T+1", "W-2", "m-1"), in the given format
/// ("dd.mm.yyyy", "yyyymmdd", …); a date is only reformatted, other texts come back unchanged,
/// a blank text as an empty text. `heute` stands in for the current date in tests.
TESSARO_DIALOG_EXPORT QString DatumKurzeingabe(
    const QString& format, const QString& text, const QDate& heute = QDate::currentDate());

/// A stored date text for display ("JJJJMMTT" → "05. März 2024"); texts that do not fit the
/// format come back unchanged, unknown formats give an empty text. Month names in the locale.
TESSARO_DIALOG_EXPORT QString DatumAnzeigeFormatieren(
    const QString& text, const QString& format, const QDate& heute = QDate::currentDate());

/// The platform's date format ("dd.mm.yyyy", "yyyymmddhhnnss", "hhmm") as a Qt format.
TESSARO_DIALOG_EXPORT QString DatumsformatNachQt(const QString& format);

/// The trimmed path with one final separator ("\" for Windows paths, "/" for the others).
TESSARO_DIALOG_EXPORT void PfadAbschließen(QString& ergebnis, const QString& pfad);
/// Copies the value; Null becomes the target's empty value.
TESSARO_DIALOG_EXPORT void NullErsetzen(Variant& ziel, const Variant& wert);
/// The upper bound, -1 when the value is no array.
TESSARO_DIALOG_EXPORT qint32 ArrayObergrenze(const Variant& wert);
TESSARO_DIALOG_EXPORT void ElementAnhängen(Variant& feld, const Variant& wert);
/// Appends the elements 1 … n.
TESSARO_DIALOG_EXPORT void ArrayAnhängen(Variant& feld, const Variant& anhang);
/// Appends all elements, lower to upper bound.
TESSARO_DIALOG_EXPORT void AlleElementeAnhängen(Variant& feld, const Variant& anhang);
/// Appends "(" + count + ")" when the count is not 0 or `erzwingen`; else the text becomes two blanks.
TESSARO_DIALOG_EXPORT void AnzahlAnhängen(QString& text, qint16 anzahl, bool erzwingen);
/// Cuts the text before its last "(" when that stands at position 3 or later.
TESSARO_DIALOG_EXPORT void AnzahlEntfernen(QString& text);

} // namespace framework::dialog::kalVORITesDialog
