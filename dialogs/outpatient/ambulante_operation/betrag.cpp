// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/outpatient/ambulante_operation/betrag.h"

#include <QRegularExpression>

#include <cmath>

namespace ambo
{

// Turns the amount texts of the invoice form into numbers and back. Reading trims the text and
// tests it against a strict pattern before converting; writing rounds first, then formats with a
// decimal comma. zweiStellen joins both directions by reading a text with betrag and writing it
// with betragText.
std::optional<double> betrag(const QString& text)
{
    static const QRegularExpression zahl(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    const QString t = text.trimmed();
    if (!zahl.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double w = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<double>(w) : std::nullopt;
}

std::optional<qint64> ganzzahl(const QString& text)
{
    static const QRegularExpression zahl(QStringLiteral("^[+-]?\\d+$"));
    const QString t = text.trimmed();
    if (!zahl.match(t).hasMatch())
        return std::nullopt;
    return t.toLongLong();
}

double betragOderNull(const QString& text)
{
    return betrag(text).value_or(0.0);
}

double währung(double wert)
{
    return std::round(wert * 10000.0) / 10000.0;
}

QString betragText(double wert)
{
    // The magnitude is rounded and the sign kept.
    const double gerundet = std::round(std::fabs(wert) * 100.0) / 100.0;
    QString t = QString::number(gerundet, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    // The second test keeps a small negative value from showing a sign: -0.004 rounds to 0 and
    // gives "0,00".
    return wert < 0 && gerundet != 0 ? QLatin1Char('-') + t : t;
}

QString währungText(double wert)
{
    QString t = QString::number(währung(wert), 'f', 4);
    // The decimal point stops the loop, so zeros before it survive: "100.0000" becomes "100." and
    // then "100".
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    // A value such as -0.00001 rounds to a negative zero.
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString zweiStellen(const QString& text)
{
    const auto w = betrag(text);
    return w ? betragText(*w) : text;
}

QString ohneVorzeichenMarke(const QString& text)
{
    return text.startsWith(QLatin1String("(+)")) || text.startsWith(QLatin1String("(-)")) ? text.mid(3) : text;
}

} // namespace ambo
