// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Amounts, numbers and dates of a stored message that a form's boxes show in a format of their
// own ("1.234,50", "05. März 2024"): under which key a shown text and a stored value count as the
// same value, and the values at the edges of what the catalogue allows that a save must keep.

#include "framework/message/mainform/tests/katalog_werte.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

namespace messagetest
{

/// Which value of the kind the save audit stores in place of the demo's.
enum class Formatfall {
    /// An amount with as many integer digits as the catalogue's length leaves beside its decimals.
    BetragStellen,
    /// The amount negative.
    BetragNegativ,
    /// A number of digits as long as the catalogue allows.
    ZahlStellen,
    /// A date on a leap day.
    DatumSchalttag,
    /// A date of the last century, which a two-digit year would move.
    DatumJahrhundert,
};

inline const char* formatfallName(Formatfall fall)
{
    switch (fall) {
    case Formatfall::BetragStellen:
        return "BetragStellen";
    case Formatfall::BetragNegativ:
        return "BetragNegativ";
    case Formatfall::ZahlStellen:
        return "ZahlStellen";
    case Formatfall::DatumSchalttag:
        return "DatumSchalttag";
    case Formatfall::DatumJahrhundert:
        return "DatumJahrhundert";
    }
    return "";
}

inline constexpr Formatfall alleFormatfälle[] = {Formatfall::BetragStellen,
    Formatfall::BetragNegativ,
    Formatfall::ZahlStellen,
    Formatfall::DatumSchalttag,
    Formatfall::DatumJahrhundert};

namespace formatwerte
{

/// "B:" + an amount without leading zeros of its integer part nor trailing zeros of its decimals.
inline QString betragSchlüssel(const QString& vorzeichen, QString ganz, QString dezimal)
{
    while (ganz.size() > 1 && ganz.startsWith(QLatin1Char('0')))
        ganz.remove(0, 1);
    while (dezimal.endsWith(QLatin1Char('0')))
        dezimal.chop(1);
    const bool null = ganz == QLatin1String("0") && dezimal.isEmpty();
    return QStringLiteral("B:") + (null ? QString() : vorzeichen) + ganz
        + (dezimal.isEmpty() ? QString() : QLatin1Char(',') + dezimal);
}

/// A date of the calendar, as "yyyyMMdd" reads it.
inline std::optional<QDate> tagDatum(const QString& text)
{
    static const QRegularExpression acht(QStringLiteral("^[0-9]{8}$"));
    if (!acht.match(text).hasMatch())
        return std::nullopt;
    const QDate d = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
    if (!d.isValid() || d.year() < 1800 || d.year() > 2200)
        return std::nullopt;
    return d;
}

} // namespace formatwerte

/// The keys of the values a shown text (a box or grid cell) may stand for: "B:" an amount in
/// German or English writing, with or without group separators and currency, "Z:" its digits,
/// "D:" a date as "yyyyMMdd" (written as digits, "dd.MM.yyyy", "dd.MM.yy", "yyyy-MM-dd" or with
/// the German month name).
inline QStringList gezeigteSchlüssel(const QString& gezeigt)
{
    QStringList schlüssel;
    QString t = gezeigt.trimmed();
    t.remove(QStringLiteral("EUR")).remove(QChar(0x20AC)).replace(QChar(0xA0), QLatin1Char(' '));
    t = t.trimmed();
    static const QRegularExpression ziffern(QStringLiteral("^[0-9]+$"));
    if (ziffern.match(t).hasMatch())
        schlüssel << QStringLiteral("Z:") + t;
    // An amount: the last separator followed by other than three digits is the decimal mark; one
    // followed by three may be either.
    static const QRegularExpression zahl(QStringLiteral("^([-+]?)\\s*([0-9][0-9., ]*)$"));
    if (const auto m = zahl.match(t); m.hasMatch()) {
        const QString vorzeichen = m.captured(1) == QLatin1String("-") ? QStringLiteral("-") : QString();
        const QString körper = m.captured(2);
        for (const QChar dezimalzeichen : {QLatin1Char(','), QLatin1Char('.')}) {
            const QChar gruppe = dezimalzeichen == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
            const qsizetype p = körper.lastIndexOf(dezimalzeichen);
            if (körper.count(dezimalzeichen) > 1)
                continue;
            QString ganz = p < 0 ? körper : körper.left(p);
            const QString dezimal = p < 0 ? QString() : körper.mid(p + 1);
            ganz.remove(gruppe).remove(QLatin1Char(' '));
            if (ganz.isEmpty() || !ziffern.match(ganz).hasMatch()
                || (!dezimal.isEmpty() && !ziffern.match(dezimal).hasMatch()))
                continue;
            const QString s = formatwerte::betragSchlüssel(vorzeichen, ganz, dezimal);
            if (!schlüssel.contains(s))
                schlüssel << s;
        }
    }
    if (const auto d = formatwerte::tagDatum(t))
        schlüssel << QStringLiteral("D:") + d->toString(QStringLiteral("yyyyMMdd"));
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    for (const char* format : {"dd.MM.yyyy", "d.M.yyyy", "dd.MM.yy", "yyyy-MM-dd", "dd. MMMM yyyy", "d. MMMM yyyy"}) {
        QDate d = deutsch.toDate(t, QString::fromLatin1(format));
        if (d.isValid() && QString::fromLatin1(format).endsWith(QLatin1String(".yy")) && d.year() < 1950)
            d = d.addYears(100);
        if (d.isValid() && !schlüssel.contains(QStringLiteral("D:") + d.toString(QStringLiteral("yyyyMMdd"))))
            schlüssel << QStringLiteral("D:") + d.toString(QStringLiteral("yyyyMMdd"));
    }
    return schlüssel;
}

/// The key of a stored value that the audit may replace: a date ("D:", "JJJJMMTT"), an amount with decimals ("B:"), the
/// digits of an element of format "n" ("Z:"); nothing for other values.
inline std::optional<QString> gespeicherterSchlüssel(const KatalogWert& k)
{
    // Dates of elements the catalogue names no format for are held as "JJJJMMTT" all the same.
    if (formatwerte::tagDatum(k.wert))
        return QStringLiteral("D:") + k.wert;
    if (k.feld.format == QLatin1String("d"))
        return std::nullopt;
    static const QRegularExpression betrag(QStringLiteral("^(-?)([0-9]+)[,.]([0-9]+)$"));
    if (const auto m = betrag.match(k.wert); m.hasMatch())
        return formatwerte::betragSchlüssel(m.captured(1), m.captured(2), m.captured(3));
    static const QRegularExpression ziffern(QStringLiteral("^[0-9]+$"));
    if (k.feld.format == QLatin1String("n") && ziffern.match(k.wert).hasMatch())
        return QStringLiteral("Z:") + k.wert;
    return std::nullopt;
}

/// The value the audit stores in place of `k` for `fall`; nothing where the case does not
/// apply to the value or the catalogue leaves it no room.
inline std::optional<QString> formatWert(Formatfall fall, const KatalogWert& k)
{
    const std::optional<QString> schlüssel = gespeicherterSchlüssel(k);
    if (!schlüssel)
        return std::nullopt;
    const int grenze = k.feld.maxLänge;
    // Digits to fill up with, as they follow each other: a cut or a reordering shows.
    const auto auffüllen = [](QString ziffern, int bis) {
        for (int i = 0; ziffern.size() < bis; ++i)
            ziffern += QLatin1Char(char('0' + (i + 1) % 10));
        return ziffern;
    };
    const bool betrag = schlüssel->startsWith(QLatin1String("B:"));
    switch (fall) {
    case Formatfall::BetragStellen: {
        if (!betrag || grenze <= k.wert.size())
            return std::nullopt;
        static const QRegularExpression teile(QStringLiteral("^(-?)([0-9]+)([,.][0-9]+)$"));
        const auto m = teile.match(k.wert);
        QString ganz = m.captured(2);
        while (ganz.startsWith(QLatin1Char('0')))
            ganz.remove(0, 1);
        const int stellen = grenze - int(m.captured(1).size() + m.captured(3).size());
        return m.captured(1) + auffüllen(ganz, stellen) + m.captured(3);
    }
    case Formatfall::BetragNegativ:
        if (!betrag || k.wert.startsWith(QLatin1Char('-')) || (grenze > 0 && k.wert.size() + 1 > grenze))
            return std::nullopt;
        return QLatin1Char('-') + k.wert;
    case Formatfall::ZahlStellen:
        if (!schlüssel->startsWith(QLatin1String("Z:")) || grenze <= k.wert.size())
            return std::nullopt;
        return auffüllen(k.wert, grenze);
    case Formatfall::DatumSchalttag:
        return schlüssel->startsWith(QLatin1String("D:")) ? std::optional<QString>(QStringLiteral("20280229"))
                                                          : std::nullopt;
    case Formatfall::DatumJahrhundert:
        return schlüssel->startsWith(QLatin1String("D:")) ? std::optional<QString>(QStringLiteral("19291231"))
                                                          : std::nullopt;
    }
    return std::nullopt;
}

} // namespace messagetest
