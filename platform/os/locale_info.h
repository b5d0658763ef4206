// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QChar>
#include <QLocale>
#include <QString>

#include <optional>

namespace platform::os
{
/// The Windows locale numbers the programs pass.
namespace LocaleId
{
constexpr qint32 Neutral = 0; ///< language neutral: the user's locale
constexpr qint32 Invariant = 127;
constexpr qint32 UserDefault = 1024;
constexpr qint32 SystemDefault = 2048;
constexpr qint32 German = 1031;
constexpr qint32 EnglishUS = 1033;
} // namespace LocaleId

/// The parts of a locale that the value conversions need.
struct LocaleInfo
{
    enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };
    qint32 id = LocaleId::Invariant;
    QChar decimalSeparator = QLatin1Char('.');
    QChar groupSeparator = QLatin1Char(',');
    DateOrder dateOrder = DateOrder::MonthDayYear;
    QChar dateSeparator = QLatin1Char('/');
    bool german = false; ///< Boolean words "Wahr"/"Falsch" besides "True"/"False"
};

/// The locale information of a Windows locale number; the user's defaults (0, 1024, 2048) come
/// from the desktop's locale. nullopt for a number this platform does not know.
TESSARO_OS_EXPORT std::optional<LocaleInfo> localeInfo(qint32 localeId);

/// The Windows locale number that stands for the desktop's locale (1031 for German, 1033 else).
TESSARO_OS_EXPORT qint32 userLocaleId();

} // namespace platform::os
