// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/datum_lesen.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"

#include <QRegularExpression>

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
    // German forms first: users type them, and "1.2.2020" must never be read as a number.
    static const char* const formate[] = {
        "d.M.yyyy H:mm:ss",
        "d.M.yyyy H:mm",
        "d.M.yyyy",
        "d.M.yy H:mm:ss",
        "d.M.yy H:mm",
        "d.M.yy",
    };
    for (const char* format : formate) {
        QDateTime zeitpunkt = QDateTime::fromString(text, QString::fromLatin1(format));
        if (zeitpunkt.isValid()) {
            // Two-digit years: 00 … 29 are this century, as the platform reads them.
            if (!QString::fromLatin1(format).contains(QLatin1String("yyyy")) && zeitpunkt.date().year() < 1930)
                zeitpunkt = zeitpunkt.addYears(100);
            return zeitpunkt;
        }
    }
    // The invariant forms of the conversion layer (ISO dates, M/d/yyyy, times); a bare number is
    // no date for a search.
    static const QRegularExpression nurZiffern(QStringLiteral("^[+-]?[0-9.,]+$"));
    if (nurZiffern.match(text).hasMatch())
        return std::nullopt;
    try {
        const Variant datum = platform::automation::coerce(wert, VarType::Date);
        return platform::automation::fromOADate(datum.asDate());
    } catch (const platform::automation::AutomationError&) {
        return std::nullopt;
    }
}

QString ZeitstempelLiteral(const QDateTime& zeitpunkt)
{
    return QStringLiteral("{ts '") + zeitpunkt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral("'}");
}

} // namespace framework::dialog
