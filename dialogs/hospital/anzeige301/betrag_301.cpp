// SPDX-License-Identifier: GPL-3.0-or-later
// The German number texts of the private cost coverage: percentages and amounts.
#include "dialogs/hospital/anzeige301/betrag_301.h"

#include <QRegularExpression>

namespace anzeige301
{

bool DeutscheZahl(const QString& text)
{
    // A digit is needed on at least one side of the comma: "12," and ",5" match, "," and
    // "1.234,50" do not.
    static const QRegularExpression muster(QStringLiteral("^\\s*[+-]?(\\d+(,\\d*)?|,\\d+)\\s*$"));
    return muster.match(text).hasMatch();
}

QString ProzentAufbereiten(const QString& text)
{
    // The length counts the comma too, so "1,5" stays as it is.
    if (text.isEmpty() || !DeutscheZahl(text) || text.size() >= 3)
        return text;
    return text.rightJustified(3, QLatin1Char('0'));
}

QString BetragAufbereiten(const QString& text)
{
    if (!DeutscheZahl(text) || text.contains(QLatin1Char('.')))
        return text;
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double wert = t.toDouble(&ok);
    if (!ok)
        return text;
    // QString::number also writes a point: ",5" becomes 0.5, "0.50", then "0,50".
    return QString::number(wert, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace anzeige301
