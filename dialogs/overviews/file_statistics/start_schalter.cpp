// SPDX-License-Identifier: GPL-3.0-or-later
// The start switches of the file statistics.
#include "dialogs/overviews/file_statistics/start_schalter.h"

#include <QRegularExpression>

namespace dateistatistik
{

namespace
{

/// Upper case character by character, so that positions stay those of the text ("ß" stays).
QString großOhneVerschiebung(const QString& t)
{
    QString g = t;
    for (QChar& c : g)
        c = c.toUpper();
    return g;
}

// The switch is found in the upper-cased copy, but the value is cut from the original text at the
// same position, so it keeps its own case.
std::optional<QString> wert(const QString& text, const QString& groß, const QString& schalter)
{
    const qsizetype p = groß.indexOf(schalter);
    if (p < 0)
        return std::nullopt;
    const qsizetype anfang = p + schalter.size();
    const qsizetype ende = text.indexOf(QLatin1Char('-'), anfang);
    return text.mid(anfang, ende < 0 ? -1 : ende - anfang).trimmed();
}

} // namespace

StartSchalter StartSchalterLesen(const QString& parameter)
{
    StartSchalter s;
    if (parameter.isEmpty())
        return s;
    if (const qsizetype f = parameter.indexOf(QLatin1String("-F(")); f >= 0) {
        const QString rest = parameter.mid(f + 2);
        const qsizetype zu = rest.indexOf(QLatin1Char(')'));
        // `rest` begins at the "(", so "-F(4711, 4712) " gives "(4711, 4712) " with the character
        // behind the bracket.
        s.fehlSuche = zu < 0 ? rest : rest.left(zu + 2);
        // The whole rest is checked, not the cut text: "(1) OR 2" is cut to "(1) " but still
        // refused.
        s.fehlSucheGültig = NummernlisteGültig(rest);
        return s;
    }
    const QString groß = großOhneVerschiebung(parameter);
    if (!groß.contains(QStringLiteral("-LÜCKE:")))
        return s;
    s.lücke = true;
    // Takes everything that follows, so this switch has to stand last: "-Tage:30-IP:1" would give
    // "30-IP:1".
    if (const qsizetype t = groß.indexOf(QLatin1String("-TAGE:")); t >= 0)
        s.tage = parameter.mid(t + 6).trimmed();
    s.verfahren = wert(parameter, groß, QStringLiteral("-GV:"));
    s.mandant = wert(parameter, groß, QStringLiteral("-IP:"));
    s.gruppe = wert(parameter, groß, QStringLiteral("-KP:"));
    s.lückenIK = wert(parameter, groß, QStringLiteral("-IK:"));
    s.nurIntern = groß.contains(QLatin1String("-INTERN:"));
    s.nurExtern = groß.contains(QLatin1String("-EXTERN:"));
    return s;
}

bool NummernlisteGültig(const QString& vorgabe)
{
    // A list needs at least one number, and each has one to ten digits: "()" and "(1,)" do not
    // match.
    static const QRegularExpression liste(QStringLiteral("^\\s*\\(\\s*\\d{1,10}(\\s*,\\s*\\d{1,10})*\\s*\\)\\s*$"));
    return liste.match(vorgabe).hasMatch();
}

} // namespace dateistatistik
