// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/fall_krankenhaus/fall_datum.h"

#include "dialogs/shared/case_dates/fall_daten.h"
#include "platform/automation/oa_date.h"

#include <QDate>

namespace fallkh
{

using platform::automation::Variant;

// Converts case dates between OLE date values, in which 0 stands for no date, and eight-digit
// texts, and leaves the validity check to kalVORIFall.
QString DatumAlsText(const Variant& v)
{
    if (!v.isDate() || v.asDate() == 0)
        return {};
    return platform::automation::fromOADate(v.asDate()).date().toString(QStringLiteral("yyyyMMdd"));
}

Variant DatumAusText(const QString& t)
{
    const QDate d = QDate::fromString(t.trimmed(), QStringLiteral("yyyyMMdd"));
    // "20240230" does not parse and becomes the date value 0, which DatumAlsText turns back into
    // an empty text.
    return Variant::date(d.isValid() ? platform::automation::toOADate(d) : 0.0);
}

bool DatumGültig(const QString& t, bool nurJahr)
{
    return kalVORIFall::DatumGültig(t, QStringLiteral("JJJJMMTT"), nurJahr ? Variant(true) : Variant());
}

} // namespace fallkh
