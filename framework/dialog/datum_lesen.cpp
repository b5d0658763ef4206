// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/datum_lesen.h"

#include "framework/base/konvertierung.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/os/locale_info.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace framework::dialog
{

using platform::automation::Variant;
using platform::automation::VarType;

std::optional<QDateTime> DatumLesen(const Variant& wert)
{
    if (wert.isDate())
        return platform::automation::fromOADate(wert.asDate());
    if (!wert.isString())
        return std::nullopt;
    const QString text = wert.asString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // A bare number is no date for a search ("1.2" or "2020" must never become one).
    static const QRegularExpression nurZiffern(QStringLiteral("^[+-]?[0-9.,]+$"));
    const bool nurZahl = nurZiffern.match(text).hasMatch();
    // German forms first, as users type them, through the basic services' date reading.
    Variant datum;
    if (!nurZahl || text.count(QLatin1Char('.')) == 2) {
        if (framework::base::kalVORITesKonvertierung::DatumVersuchen(
                Variant(text), datum, Variant(platform::os::LocaleId::German)))
            return platform::automation::fromOADate(datum.asDate());
    }
    // The invariant forms of the conversion layer (ISO dates, M/d/yyyy, times); a bare number is
    // no date for a search.
    if (nurZahl)
        return std::nullopt;
    try {
        datum = platform::automation::coerce(wert, VarType::Date);
        return platform::automation::fromOADate(datum.asDate());
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Datum lesen"));
        return std::nullopt;
    }
}

namespace
{

/// A display form with a month name ("15. März 1940", "Dezember 2026" for its first day), in
/// German and in the locale's names.
std::optional<QDateTime> mitMonatsnamenLesen(const QString& text)
{
    static const QRegularExpression mitMonatsnamen(QStringLiteral(R"(^(?:(\d{1,2})\.?\s+)?(\p{L}+)\.?\s+(\d{4})$)"),
        QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = mitMonatsnamen.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    static const char* const deutsch[] = {"januar",
        "februar",
        "märz",
        "april",
        "mai",
        "juni",
        "juli",
        "august",
        "september",
        "oktober",
        "november",
        "dezember"};
    const QString name = m.captured(2).toLower();
    const QLocale locale;
    int monat = 0;
    for (int i = 1; i <= 12 && monat == 0; ++i)
        if (name == QString::fromUtf8(deutsch[i - 1]) || name == locale.monthName(i, QLocale::LongFormat).toLower()
            || name == locale.monthName(i, QLocale::ShortFormat).toLower().remove(QLatin1Char('.')))
            monat = i;
    const QDate datum(m.captured(3).toInt(), monat, m.captured(1).isEmpty() ? 1 : m.captured(1).toInt());
    if (monat == 0 || !datum.isValid())
        return std::nullopt;
    return QDateTime(datum, QTime(0, 0));
}

} // namespace

std::optional<QDateTime> DatumEingabeLesen(const Variant& wert)
{
    // The date fields show their dates with the month's name: such a text is read as that date
    // first (DatumLesen gives the same day for it, after trying its other forms).
    if (wert.isString() && !wert.asString().isEmpty()) {
        const QString& text = wert.asString();
        if (std::any_of(text.cbegin(), text.cend(), [](QChar z) { return z.isLetter(); }))
            if (auto datum = mitMonatsnamenLesen(text))
                return datum;
    }
    if (auto datum = DatumLesen(wert))
        return datum;
    if (!wert.isString())
        return std::nullopt;
    return mitMonatsnamenLesen(wert.asString());
}

QString ZeitstempelLiteral(const QDateTime& zeitpunkt)
{
    return QStringLiteral("{ts '") + zeitpunkt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral("'}");
}

} // namespace framework::dialog
