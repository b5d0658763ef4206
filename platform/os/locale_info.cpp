// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/locale_info.h"

namespace platform::os
{
namespace
{
// Turns a Windows locale number into separators, date order and the German flag. localeInfo picks
// a QLocale for the number and fromQLocale reads the conventions out of it; the invariant locale
// keeps the defaults of LocaleInfo, and an unknown number gives nullopt.
LocaleInfo fromQLocale(qint32 id, const QLocale& locale)
{
    LocaleInfo info;
    info.id = id;
    const QString dec = locale.decimalPoint();
    info.decimalSeparator = dec.isEmpty() ? QLatin1Char('.') : dec.at(0);
    const QString group = locale.groupSeparator();
    info.groupSeparator = group.isEmpty() ? QLatin1Char(',') : group.at(0);
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype d = format.indexOf(QLatin1Char('d'));
    const qsizetype m = format.indexOf(QLatin1Char('M'));
    const qsizetype y = format.indexOf(QLatin1Char('y'));
    // The order follows from where the letters first stand: "dd.MM.yy" has d at 0 and M at 3, so
    // day first; "yyyy-MM-dd" has y before M, so year first; "M/d/yy" fits neither test and is
    // month first.
    if (y >= 0 && y < m)
        info.dateOrder = LocaleInfo::DateOrder::YearMonthDay;
    else if (d >= 0 && d < m)
        info.dateOrder = LocaleInfo::DateOrder::DayMonthYear;
    else
        info.dateOrder = LocaleInfo::DateOrder::MonthDayYear;
    // The first character that is no letter separates the parts, "." in "dd.MM.yy"; without one
    // the default "/" stays.
    for (const QChar c : format) {
        if (!c.isLetter()) {
            info.dateSeparator = c;
            break;
        }
    }
    info.german = locale.language() == QLocale::German;
    return info;
}
} // namespace

// The user's locale is the program's default locale: the machine's, unless the program has set
// its own (the dialog programs work in German whatever the machine's locale is).
qint32 userLocaleId()
{
    return QLocale().language() == QLocale::German ? LocaleId::German : LocaleId::EnglishUS;
}

std::optional<LocaleInfo> localeInfo(qint32 localeId)
{
    switch (localeId) {
    case LocaleId::Invariant: {
        LocaleInfo info;
        info.id = LocaleId::Invariant;
        return info;
    }
    case LocaleId::Neutral:
    case LocaleId::UserDefault:
    case LocaleId::SystemDefault: {
        const QLocale benutzer;
        // The C locale has no user conventions: it reads like the invariant locale.
        if (benutzer.language() == QLocale::C)
            return localeInfo(LocaleId::Invariant);
        // Number and conventions can differ: a French default locale is reported as 1033 but keeps
        // its French separators and date order.
        return fromQLocale(userLocaleId(), benutzer);
    }
    case LocaleId::German:
        return fromQLocale(localeId, QLocale(QLocale::German, QLocale::Germany));
    case 3079:
        return fromQLocale(localeId, QLocale(QLocale::German, QLocale::Austria));
    case 2055:
        return fromQLocale(localeId, QLocale(QLocale::German, QLocale::Switzerland));
    case LocaleId::EnglishUS:
        return fromQLocale(localeId, QLocale(QLocale::English, QLocale::UnitedStates));
    case 2057:
        return fromQLocale(localeId, QLocale(QLocale::English, QLocale::UnitedKingdom));
    case 1036:
        return fromQLocale(localeId, QLocale(QLocale::French, QLocale::France));
    default:
        return std::nullopt;
    }
}

} // namespace platform::os
