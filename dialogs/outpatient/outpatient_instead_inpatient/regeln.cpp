// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the questionable-discharge search.
#include "dialogs/outpatient/outpatient_instead_inpatient/regeln.h"

namespace ambustatt
{

// Blank parts are checked in the order year, day, month, and the first one found ends the check:
// with day and month both blank, the message names the day.
QString DatumPrüfen(const QString& jahr, const QString& monat, const QString& tag)
{
    if (jahr.trimmed().isEmpty())
        return QStringLiteral("Kein Jahr ausgewählt");
    if (tag.trimmed().isEmpty())
        return QStringLiteral("Kein Tag ausgewählt");
    if (monat.trimmed().isEmpty())
        return QStringLiteral("Kein Monat ausgewählt");
    const QString d = tag + QLatin1Char('.') + monat + QLatin1Char('.') + jahr;
    if (!QDate::fromString(d, QStringLiteral("dd.MM.yyyy")).isValid())
        return d + QStringLiteral(" ist kein gültiges Datum");
    return {};
}

std::optional<QDate> DatumAusJJJJMMTT(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() != 8)
        return std::nullopt;
    for (QChar c : t)
        if (!c.isDigit())
            return std::nullopt;
    const QDate d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    // Writing the date back and comparing it with the input accepts only a text that is exactly
    // the date's own eight-digit form.
    if (!d.isValid() || d.toString(QStringLiteral("yyyyMMdd")) != t)
        return std::nullopt;
    return d;
}

int AlterBerechnen(const QString& geburt, const QDate& bezug)
{
    const auto g = DatumAusJJJJMMTT(geburt);
    if (!g || !bezug.isValid())
        return 0;
    // The plain year difference is one too high until the birthday is reached: born 19950302, on 1
    // March 2013 it gives 18, and the comparison below lowers it to 17.
    int alter = bezug.year() - g->year();
    // The birthday of the reference year: a 29 February counts on 1 March in other years.
    QDate geburtstag(bezug.year(), g->month(), g->day());
    if (!geburtstag.isValid())
        geburtstag = QDate(bezug.year(), 3, 1);
    if (geburtstag > bezug)
        --alter;
    return alter;
}

// Position plays no part, since digits and other characters are collected separately: ">=18" gives
// ">=" and 18. Without a digit the number is 0.
std::pair<QString, qint64> OperatorUndZahl(const QString& rest)
{
    QString op, zahl;
    for (QChar c : rest) {
        if (c.isDigit())
            zahl += c;
        else
            op += c;
    }
    // Eighteen digits always fit into a qint64, so a longer run is cut instead of overflowing.
    return {op.trimmed(), zahl.left(18).toLongLong()};
}

int BedingungPrüfen(
    const std::optional<Eintrag>& eintrag, const QString& seite, const QDate& aufnahme, const QString& geburt)
{
    if (!eintrag)
        return 0;
    // The text in daten1 is not compared with the side; being non-blank is enough to exclude "B".
    if (!eintrag->daten1.trimmed().isEmpty() && seite.trimmed().toUpper() == QLatin1String("B"))
        return 0;
    const QString bedingung = eintrag->daten2.trimmed();
    if (bedingung.isEmpty())
        return 1;
    const QChar art = bedingung.at(0).toUpper();
    const auto [op, zahl] = OperatorUndZahl(bedingung.mid(1));
    if (art == QLatin1Char('A')) {
        if (geburt.trimmed().isEmpty())
            return 1;
        // A birth date that is filled but unreadable gives age 0 here, so "A>=18" is not met,
        // whereas a blank one has already counted as met above.
        const qint64 alter = AlterBerechnen(geburt, aufnahme);
        if (op == QLatin1String(">="))
            return alter >= zahl ? 1 : 0;
        if (op == QLatin1String("<="))
            return alter <= zahl ? 1 : 0;
        if (op == QLatin1String(">"))
            return alter > zahl ? 1 : 0;
        if (op == QLatin1String("<"))
            return alter < zahl ? 1 : 0;
        return 0;
    }
    if (art == QLatin1Char('T')) {
        // As a number, yyyymmdd sorts like the calendar: 20130801 > 20130630 meets "T>20130630".
        const qint64 tag = aufnahme.isValid() ? aufnahme.toString(QStringLiteral("yyyyMMdd")).toLongLong() : 0;
        if (op == QLatin1String(">"))
            return tag > zahl ? 1 : 0;
        if (op == QLatin1String("<"))
            return tag < zahl ? 1 : 0;
        return 0;
    }
    return 0;
}

QString ExportName(const QString& krankenhaus, const QString& jahr, const QString& monat, const QString& tag)
{
    const QString zeitraum = QStringLiteral("_Liste_01.01.") + jahr + QStringLiteral("_bis_") + tag + QLatin1Char('.')
        + monat + QLatin1Char('.') + jahr;
    // The hospital text goes into the name unchanged; characters unfit for a file name are not
    // replaced here.
    return krankenhaus.isEmpty() ? QStringLiteral("Fragliche_ENTL") + zeitraum
                                 : QStringLiteral("Fragliche_ENTL_IK") + krankenhaus + zeitraum;
}

} // namespace ambustatt
