// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/csv_text.h"

#include "framework/base/helfer_verzeichnis_datei.h"

namespace framework::base::CsvText
{

QString Zelle(const QString& text, QChar trenner)
{
    QString t = text;
    if (!t.isEmpty()) {
        const QChar erstes = t.at(0);
        if (erstes == QLatin1Char('=') || erstes == QLatin1Char('+') || erstes == QLatin1Char('-')
            || erstes == QLatin1Char('@') || erstes == QLatin1Char('\t') || erstes == QLatin1Char('\r'))
            t.prepend(QLatin1Char('\''));
    }
    if (!t.contains(trenner) && !t.contains(QLatin1Char('"')) && !t.contains(QLatin1Char('\r'))
        && !t.contains(QLatin1Char('\n')))
        return t;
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

QString Dateiname(const QString& text)
{
    QString n = HelferVerzeichnisDatei::DateiNameBereinigen(text);
    for (QChar& c : n)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QLatin1Char('_');
    qsizetype anfang = 0, ende = n.size();
    const auto rand = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('.'); };
    while (anfang < ende && rand(n.at(anfang)))
        ++anfang;
    while (ende > anfang && rand(n.at(ende - 1)))
        --ende;
    return n.mid(anfang, ende - anfang);
}

} // namespace framework::base::CsvText
