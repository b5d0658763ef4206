// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/hospital_groups_302/gesamtabrechnung_regeln.h"

#include "platform/automation/mandanten_recht.h"

#include <QRegularExpression>
#include <QStringList>

namespace gesamtabrechnung
{

std::optional<std::vector<qint32>> MandantenNummern(const QString& berechtigung)
{
    const platform::automation::MandantenRecht recht = platform::automation::MandantenRechtLesen(berechtigung);
    if (recht.alle)
        return std::nullopt;
    return recht.nummern;
}

// The brackets are written even for an empty list, because SQL's "IN ()" is a syntax error in many
// databases, while "IN (0)" is well formed.
QString NummernListe(const std::vector<qint32>& nummern)
{
    QStringList l;
    for (qint32 n : nummern)
        l << QString::number(n);
    return QLatin1Char('(') + (l.isEmpty() ? QStringLiteral("0") : l.join(QStringLiteral(", "))) + QLatin1Char(')');
}

std::pair<QString, QString> StandardZeitraum(const QDate& heute)
{
    const QString format = QStringLiteral("dd.MM yyyy");
    // Both bounds count whole days, as the times are fixed text. On 10.03 2026 the start is "07.02
    // 2026 00:00:00".
    return {heute.addDays(-31).toString(format) + QStringLiteral(" 00:00:00"),
        heute.toString(format) + QStringLiteral(" 23:59:59")};
}

std::optional<QDateTime> ZeitpunktLesen(const QString& text)
{
    // Groups 1 to 3 hold day, month, year of the dotted form, 4 to 6 year, month, day of the
    // dashed one, 7 to 9 the time. The anchors reject trailing text.
    static const QRegularExpression muster(
        QStringLiteral("^\\s*(?:(\\d{1,2})\\.(\\d{1,2})[. "
                       "](\\d{4})|(\\d{4})-(\\d{1,2})-(\\d{1,2}))(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?\\s*$"));
    const QRegularExpressionMatch m = muster.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // A group that took no part in the match is captured as empty, so group 4 tells which order
    // applies.
    const bool iso = !m.captured(4).isEmpty();
    const QDate d = iso ? QDate(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt())
                        : QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    // The pattern checks digit counts alone; "31.02.2026" matches it and is rejected here.
    if (!d.isValid())
        return std::nullopt;
    // A date without a time means its first second, also when it ends a period.
    QTime t(0, 0, 0);
    if (!m.captured(7).isEmpty()) {
        t = QTime(m.captured(7).toInt(), m.captured(8).toInt(), m.captured(9).isEmpty() ? 0 : m.captured(9).toInt());
        if (!t.isValid())
            return std::nullopt;
    }
    return QDateTime(d, t);
}

QString RechnungsArtAnzeige(const QString& wert)
{
    static const std::pair<const char*, const char*> arten[]
        = {{"0", "0 - Rechnung bereits bezahlt (z.B. durch eine Clearingstelle)"},
            {"1", "1 - Abrechnung von und Zahlung an Leistungserbringer"},
            {"2", "2 - Abrechnung über Abrechnungsstelle und Zahlung an Leistungserbringer"},
            {"3", "3 - Abrechnung über und Zahlung an Abrechnungsstelle"},
            {"5", "5 - Abrechnung von und Zahlung an Leistungserbringer mit Zahlsatz"},
            {"6", "6 - Abrechnung über Abrechnungsstelle und Zahlung an Leistungserbringer mit Zahlsatz"},
            {"7", "7 - Abrechnung über und Zahlung an Abrechnungsstelle mit Zahlsatz"}};
    // Only the whole text matches: "4" has no entry and comes back bare.
    for (const auto& [code, text] : arten)
        if (wert == QLatin1String(code))
            return QString::fromUtf8(text);
    return wert;
}

QString RechnungsDatumAnzeige(const QString& jjjjmmtt)
{
    if (jjjjmmtt.size() != 8)
        return jjjjmmtt;
    // "20260131" is cut into "31", "01" and "2026".
    return jjjjmmtt.mid(6, 2) + QLatin1Char('.') + jjjjmmtt.mid(4, 2) + QLatin1Char('.') + jjjjmmtt.left(4);
}

QString DialogSchlüssel(const QString& typ)
{
    return typ == QLatin1String("FEHL") ? QStringLiteral("FEHL302") : typ;
}

} // namespace gesamtabrechnung
