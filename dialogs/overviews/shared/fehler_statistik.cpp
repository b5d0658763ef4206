// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/shared/fehler_statistik.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace uebersichten
{

QList<FehlerEintrag> FehlerZählen(const QList<FehlerZeile>& zeilen, bool kostenträgerFehler)
{
    QList<FehlerEintrag> einträge;
    QHash<QString, qsizetype> index; // folded key -> entry
    // The messages already listed per entry: a look-up instead of a search of its list, which
    // grew with every message and made the tally quadratic.
    QList<QSet<qint32>> gelistet;
    for (const FehlerZeile& zeile : zeilen) {
        // A message counts once for each distinct error it carries, however often the error
        // repeats in it, so that no share exceeds 100 %.
        QSet<QString> gezählt;
        for (const Fehler& f : zeile.fehler) {
            Fehler anzeige = f;
            QString schlüssel;
            if (kostenträgerFehler) {
                schlüssel = f.text;
            } else {
                if (anzeige.code.isEmpty())
                    anzeige.code = QStringLiteral("----------");
                if (anzeige.segment.isEmpty())
                    anzeige.segment = QStringLiteral("-------");
                if (anzeige.position.isEmpty())
                    anzeige.position = QStringLiteral("----");
                schlüssel = anzeige.code + anzeige.segment + anzeige.position + anzeige.text;
            }
            const QString gefaltet = schlüssel.toCaseFolded();
            auto it = index.find(gefaltet);
            if (it == index.end()) {
                it = index.insert(gefaltet, einträge.size());
                einträge << FehlerEintrag {schlüssel, anzeige, 0, {}};
                gelistet.append(QSet<qint32>());
            }
            FehlerEintrag& e = einträge[*it];
            if (!gezählt.contains(gefaltet)) {
                // An error without text in insurer-error mode is counted as well.
                ++e.anzahl;
                e.anzeige = anzeige;
                gezählt.insert(gefaltet);
            }
            if (e.nachrichten.isEmpty() || e.nachrichten.last() != zeile.nachricht) {
                QSet<qint32>& schon = gelistet[*it];
                if (!schon.contains(zeile.nachricht)) {
                    schon.insert(zeile.nachricht);
                    e.nachrichten << zeile.nachricht;
                }
            }
            if (kostenträgerFehler)
                break;
        }
    }
    for (FehlerEintrag& e : einträge)
        if (e.anzeige.text.isEmpty())
            e.anzeige = Fehler {QStringLiteral("?"),
                QStringLiteral("?"),
                QStringLiteral("?"),
                QStringLiteral("unbekannte Fehlermeldung")};
    std::stable_sort(einträge.begin(), einträge.end(), [](const FehlerEintrag& a, const FehlerEintrag& b) {
        if (a.anzahl != b.anzahl)
            return a.anzahl > b.anzahl;
        return a.schlüssel.toCaseFolded() > b.schlüssel.toCaseFolded();
    });
    return einträge;
}

QString Anteil(qint32 anzahl, qint32 fehlerhafte)
{
    const double wert = fehlerhafte > 0 ? 100.0 * anzahl / fehlerhafte : 0.0;
    QString text = QLocale().toString(wert, 'f', 2);
    const qsizetype komma = text.indexOf(QLocale().decimalPoint());
    if (komma == 1)
        text.prepend(QLatin1Char('0'));
    return text + QStringLiteral(" %");
}

QList<QList<qint32>> InBlöcken(const QList<qint32>& nummern, qsizetype grösse)
{
    QList<QList<qint32>> blöcke;
    for (qsizetype i = 0; i < nummern.size(); i += grösse)
        blöcke << nummern.mid(i, grösse);
    return blöcke;
}

} // namespace uebersichten
