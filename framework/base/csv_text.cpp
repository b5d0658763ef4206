// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/csv_text.h"

#include "framework/base/helfer_verzeichnis_datei.h"

#include <QRegularExpression>

namespace framework::base::CsvText
{

namespace
{
/// A number as the dialogs show amounts and counts: a sign, digits, "." and "," between them.
bool istZahl(const QString& text)
{
    // Separators must stand between digits: "+1.234,5" matches, while "5," and "1,,2" do not, so
    // istFormel treats "-5," as a formula.
    static const QRegularExpression zahl(QStringLiteral(R"(^[+-]?[0-9]+([.,][0-9]+)*$)"));
    return zahl.match(text).hasMatch();
}

/// A text a spreadsheet would evaluate as a formula.
bool istFormel(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar erstes = text.at(0);
    if (erstes == QLatin1Char('=') || erstes == QLatin1Char('@') || erstes == QLatin1Char('\t')
        || erstes == QLatin1Char('\r'))
        return true;
    // A sign alone is no formula; a signed number is a number.
    return (erstes == QLatin1Char('+') || erstes == QLatin1Char('-')) && text.size() > 1 && !istZahl(text);
}
} // namespace

QString Zelle(const QString& text, QChar trenner)
{
    QString t = text;
    // The apostrophe is added before the quoting test, so in a quoted cell it lands inside the
    // quotes: `=A;B` becomes `"'=A;B"`.
    if (istFormel(t))
        t.prepend(QLatin1Char('\''));
    if (!t.contains(trenner) && !t.contains(QLatin1Char('"')) && !t.contains(QLatin1Char('\r'))
        && !t.contains(QLatin1Char('\n')))
        return t;
    // Inner quotes are doubled before the enclosing pair is added, otherwise that pair would be
    // doubled too.
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString Zeile(const QStringList& zellen, QChar trenner)
{
    QStringList z;
    z.reserve(zellen.size());
    for (const QString& c : zellen)
        z << Zelle(c, trenner);
    return z.join(trenner);
}

QString ZeileMitBlank(const QStringList& zellen, const QString& ende, QChar trenner)
{
    QString zeile;
    for (qsizetype i = 0; i < zellen.size(); ++i) {
        const QString z = Zelle(zellen.at(i), trenner);
        // Zelle encloses every cell that contains a quote, so a leading quote here marks an
        // enclosed cell. Its opening quote is cut off and set again in front of the blank.
        if (i > 0)
            zeile += z.startsWith(QLatin1Char('"')) ? trenner + QStringLiteral("\" ") + z.mid(1)
                                                    : trenner + QStringLiteral(" ") + z;
        else
            zeile += z;
    }
    return zellen.isEmpty() ? zeile : zeile + ende;
}

QString ZelleOhne(const QString& text, const QString& entfernen, QChar trenner)
{
    QString t = text;
    // Removal comes before Zelle, so a formula sign it uncovers is still caught: with ";" removed,
    // ";=1" becomes "=1" and then "'=1".
    t.removeIf([&entfernen](QChar c) { return entfernen.contains(c); });
    return Zelle(t, trenner);
}

QString Dateiname(const QString& text)
{
    QString n = HelferVerzeichnisDatei::DateiNameBereinigen(text);
    for (QChar& c : n)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QLatin1Char('_');
    // Trimming works on the replaced text, so a control character at an end stays as "_". A name
    // of dots only shrinks to the empty text.
    qsizetype anfang = 0, ende = n.size();
    const auto rand = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('.'); };
    while (anfang < ende && rand(n.at(anfang)))
        ++anfang;
    while (ende > anfang && rand(n.at(ende - 1)))
        --ende;
    return n.mid(anfang, ende - anfang);
}

} // namespace framework::base::CsvText
