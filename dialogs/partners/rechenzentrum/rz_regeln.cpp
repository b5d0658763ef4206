// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/rechenzentrum/rz_regeln.h"

#include <QStringList>

namespace rechenzentrum
{

QString StartBedingung(const QString& parameter)
{
    if (parameter.size() <= 3)
        return {};
    const qsizetype n = parameter.indexOf(QLatin1Char('N'));
    const QString ik = (n >= 0 ? parameter.mid(n + 1) : parameter).trimmed();
    // Mended: the parameter went into the search as it stood; only digits of an IK are taken.
    if (ik.isEmpty() || ik.size() > 9)
        return {};
    for (const QChar c : ik)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    if (ik.size() == 9)
        return QStringLiteral("IK = \"") + ik + QLatin1Char('"');
    return QStringLiteral("IK LIKE \"%") + ik + QStringLiteral("%\"");
}

QString UmlauteUmschreiben(const QString& text)
{
    QString aus;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case 0x00F6:
            aus += QStringLiteral("oe");
            break;
        case 0x00D6:
            aus += QStringLiteral("Oe");
            break;
        case 0x00E4:
            aus += QStringLiteral("ae");
            break;
        case 0x00C4:
            aus += QStringLiteral("Ae");
            break;
        case 0x00FC:
            aus += QStringLiteral("ue");
            break;
        case 0x00DC:
            aus += QStringLiteral("Ue");
            break;
        case 0x00DF:
            aus += QStringLiteral("ss");
            break;
        case '&':
            aus += QLatin1Char('u');
            break;
        default:
            aus += c;
        }
    }
    return aus.trimmed();
}

QString MandantenListe(const QString& berechtigung)
{
    if (berechtigung.toUpper().contains(QLatin1String("ALL")))
        return {};
    QStringList nummern;
    QString aktuell;
    for (qsizetype i = 0; i < berechtigung.size(); ++i) {
        const QChar c = berechtigung[i];
        if (c.isDigit())
            aktuell += c;
        else if (i > 0 && !aktuell.isEmpty()) {
            nummern << aktuell;
            aktuell.clear();
        }
    }
    if (!aktuell.isEmpty())
        nummern << aktuell;
    if (nummern.isEmpty())
        nummern << QStringLiteral("0");
    return QLatin1Char('(') + nummern.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace rechenzentrum
