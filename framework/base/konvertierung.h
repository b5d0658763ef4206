// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"
#include "platform/automation/var_type.h"
#include "platform/automation/variant.h"

#include <QString>

#include <optional>

/// Locale-independent conversions: typed conversions under a chosen Windows locale (1024 the
/// user's, 127 invariant, 1031 German), each as a try form that reports success and a raising
/// form that fails with -90000 "Fehler bei Typumwandlung: >" + value + "< in Typ " + code;
/// the invariant shortcuts the programs call; free-text amounts and date arithmetic.
///
/// Date texts: under the invariant locale a slashed text is month-first (1/2/2023 is 2 January)
/// and a dotted text day-first (05.02.2023 is 5 February); under German both are day-first.
/// Of two successful readings (the given locale and German) the later date wins.
namespace framework::base::kalVORITesKonvertierung
{
using platform::automation::Variant;
using platform::automation::VarType;

/// 1024 when the argument is missing or Empty, else the argument as a long.
TESSARO_BASE_EXPORT qint32 SprachKennung(const Variant& locale = Variant::missing());
/// Converts under the locale; never raises.
TESSARO_BASE_EXPORT bool TypUmwandeln(const Variant& value, VarType type, qint32 locale, Variant& destination);
/// Converts under the locale; raises -90000 on failure.
TESSARO_BASE_EXPORT Variant WertUmwandeln(const Variant& value, VarType type, qint32 locale);
/// Every "." and "," replaced by the locale's decimal separator; unchanged for unknown locales.
TESSARO_BASE_EXPORT QString DezimalzeichenAnpassen(const QString& text, qint32 locale);

TESSARO_BASE_EXPORT bool TextVersuchen(const Variant& v, QString& out, const Variant& locale = Variant::missing());
TESSARO_BASE_EXPORT QString TextWandeln(const Variant& v, const Variant& locale = Variant::missing());
/// Texts by the letter rule (first character, trimmed, in "JWE1TYX"), never failing.
TESSARO_BASE_EXPORT bool BooleanVersuchen(const Variant& v, bool& out, const Variant& locale = Variant::missing());
TESSARO_BASE_EXPORT bool BooleanWandeln(const Variant& v, const Variant& locale = Variant::missing());
TESSARO_BASE_EXPORT bool ByteVersuchen(const Variant& v, quint8& out, const Variant& locale = Variant::missing());
TESSARO_BASE_EXPORT quint8 ByteWandeln(const Variant& v, const Variant& locale = Variant::missing());
TESSARO_BASE_EXPORT bool IntegerVersuchen(const Variant& v, qint16& out, const Variant& locale = Variant::missing());
TESSARO_BASE_EXPORT qint16 IntegerWandeln(const Variant& v, const Variant& locale = Variant::missing());
TESSARO_BASE_EXPORT bool LongVersuchen(const Variant& v, qint32& out, const Variant& locale = Variant::missing());
TESSARO_BASE_EXPORT qint32 LongWandeln(const Variant& v, const Variant& locale = Variant::missing());
TESSARO_BASE_EXPORT bool Int64Versuchen(const Variant& v, Variant& out, const Variant& locale = Variant::missing());
TESSARO_BASE_EXPORT Variant Int64Wandeln(const Variant& v, const Variant& locale = Variant::missing());
TESSARO_BASE_EXPORT bool SingleVersuchen(const Variant& v, float& out, const Variant& locale = Variant::missing());
TESSARO_BASE_EXPORT float SingleWandeln(const Variant& v, const Variant& locale = Variant::missing());
TESSARO_BASE_EXPORT bool DoubleVersuchen(const Variant& v, double& out, const Variant& locale = Variant::missing());
TESSARO_BASE_EXPORT double DoubleWandeln(const Variant& v, const Variant& locale = Variant::missing());
/// Currency values travel as Variants of subtype Currency.
TESSARO_BASE_EXPORT bool WährungVersuchen(const Variant& v, Variant& out, const Variant& locale = Variant::missing());
TESSARO_BASE_EXPORT Variant WährungWandeln(const Variant& v, const Variant& locale = Variant::missing());
/// Dates travel as Variants of subtype Date.
TESSARO_BASE_EXPORT bool DatumVersuchen(const Variant& v, Variant& out, const Variant& locale = Variant::missing());
TESSARO_BASE_EXPORT Variant DatumWandeln(const Variant& v, const Variant& locale = Variant::missing());

/// Invariant shortcuts.
TESSARO_BASE_EXPORT double DoubleAusWert(const Variant& value);
TESSARO_BASE_EXPORT Variant WährungAusWert(const Variant& value);
TESSARO_BASE_EXPORT Variant DatumAusWert(const Variant& value);
TESSARO_BASE_EXPORT bool IstDatum(const Variant& value);

/// Adds a number of intervals ("yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s", any case)
/// to DatumAusWert of the date; months keep the day or drop to the month's last day. Raises
/// -90000 for an unknown interval.
TESSARO_BASE_EXPORT Variant DatumAddieren(const QString& interval, double number, const Variant& date);
/// The number of interval boundaries from date 1 to date 2 (negative when date 2 is earlier);
/// weeks ("ww") begin on the given first day (1 Sunday … 7 Saturday).
TESSARO_BASE_EXPORT Variant DatumDifferenz(const QString& interval,
    const Variant& date1,
    const Variant& date2,
    const Variant& ersterWochentag = Variant::missing(),
    const Variant& ersteWoche = Variant::missing());

/// Reads a number from free text without any locale (the thousands separator is chosen from
/// the marks' count and order; "&H" and "&O" prefixes; stops at the first character it cannot
/// use). Answers a Currency; raises 6 only on overflow.
TESSARO_BASE_EXPORT Variant ZahlAusText(const QString& text);
/// ZahlAusText of the value's text formatted with the number pattern ("0.00", "###0.00", …)
/// and a decimal comma; an empty text or Null gives the empty text. The amount is rounded to
/// the pattern's decimals half away from zero (kaufmännisch runden).
TESSARO_BASE_EXPORT QString BetragFormatieren(const Variant& value,
    const QString& format,
    const Variant& ersterWochentag = Variant::missing(),
    const Variant& ersteWoche = Variant::missing());

/// Reads a date text under a locale; nullopt when it is no date. Exposed for the fuzz target.
TESSARO_BASE_EXPORT std::optional<double> DatumAusTextLesen(const QString& text, qint32 locale);

} // namespace framework::base::kalVORITesKonvertierung
