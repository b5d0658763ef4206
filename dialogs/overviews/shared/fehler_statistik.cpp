// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/shared/fehler_statistik.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace uebersichten
{

namespace
{
/// The text as toCaseFolded() gives it: a text of ASCII characters alone (the error texts as a
/// rule) by its capitals A–Z, a text without capitals as it is; any other by Qt's folding.
QString gefaltet(const QString& text)
{
    const char16_t* z = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && z[i] < 0x80 && !(z[i] >= u'A' && z[i] <= u'Z'))
        ++i;
    if (i == n)
        return text;
    if (z[i] >= 0x80)
        return text.toCaseFolded();
    QString ergebnis(n, Qt::Uninitialized);
    char16_t* e = reinterpret_cast<char16_t*>(ergebnis.data());
    std::copy(z, z + i, e);
    for (; i < n; ++i) {
        const char16_t c = z[i];
        if (c >= 0x80)
            return text.toCaseFolded();
        e[i] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    }
    return ergebnis;
}

/// An error's key in its parts as written (code, segment, position, text, with the fillers
/// for empty ones): looked up without joining them into one text.
struct Schlüsselteile
{
    QString code;
    QString segment;
    QString position;
    QString text;

    bool operator==(const Schlüsselteile& b) const
    {
        return text == b.text && code == b.code && segment == b.segment && position == b.position;
    }
};

size_t qHash(const Schlüsselteile& t, size_t seed = 0)
{
    return qHashMulti(seed, t.code, t.segment, t.position, t.text);
}
} // namespace

QList<FehlerEintrag> FehlerZählen(const QList<FehlerZeile>& zeilen, bool kostenträgerFehler)
{
    QList<FehlerEintrag> einträge;
    QList<QString> gefalteteSchlüssel; // per entry, for the order
    QHash<QString, qsizetype> index; // folded key -> entry
    // The same error comes back in the same writing as a rule: its key as written finds its
    // entry without folding it again.
    QHash<Schlüsselteile, qsizetype> geschrieben; // key as written -> entry
    // The messages already listed per entry: a look-up instead of a search of its list, which
    // grew with every message and made the tally quadratic.
    QList<QSet<qint32>> gelistet;
    // The entries one message counted already: a message carries few errors, so a short list
    // of entry numbers is asked instead of a set of their keys.
    QList<qsizetype> gezählt;
    for (const FehlerZeile& zeile : zeilen) {
        // A message counts once for each distinct error it carries, however often the error
        // repeats in it, so that no share exceeds 100 %.
        gezählt.clear();
        for (const Fehler& f : zeile.fehler) {
            Fehler anzeige = f;
            if (!kostenträgerFehler) {
                if (anzeige.code.isEmpty())
                    anzeige.code = QStringLiteral("----------");
                if (anzeige.segment.isEmpty())
                    anzeige.segment = QStringLiteral("-------");
                if (anzeige.position.isEmpty())
                    anzeige.position = QStringLiteral("----");
            }
            Schlüsselteile teile = kostenträgerFehler
                ? Schlüsselteile {{}, {}, {}, f.text}
                : Schlüsselteile {anzeige.code, anzeige.segment, anzeige.position, anzeige.text};
            qsizetype nummer = -1;
            if (const auto bekannt = geschrieben.constFind(teile); bekannt != geschrieben.constEnd()) {
                nummer = *bekannt;
            } else {
                QString schlüssel;
                schlüssel.reserve(teile.code.size() + teile.segment.size() + teile.position.size() + teile.text.size());
                schlüssel.append(teile.code).append(teile.segment).append(teile.position).append(teile.text);
                QString gefalteterSchlüssel = gefaltet(schlüssel);
                auto it = index.constFind(gefalteterSchlüssel);
                if (it == index.constEnd()) {
                    it = index.insert(gefalteterSchlüssel, einträge.size());
                    einträge << FehlerEintrag {schlüssel, anzeige, 0, {}};
                    gefalteteSchlüssel << std::move(gefalteterSchlüssel);
                    gelistet.append(QSet<qint32>());
                }
                nummer = *it;
                geschrieben.insert(std::move(teile), nummer);
            }
            FehlerEintrag& e = einträge[nummer];
            if (!gezählt.contains(nummer)) {
                // An error without text in insurer-error mode is counted as well.
                ++e.anzahl;
                e.anzeige = anzeige;
                gezählt << nummer;
            }
            if (e.nachrichten.isEmpty() || e.nachrichten.last() != zeile.nachricht) {
                QSet<qint32>& schon = gelistet[nummer];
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
    // Most counted first, equal counts by their key, descending; the folded keys are the ones
    // the tally made.
    QList<qsizetype> folge(einträge.size());
    for (qsizetype i = 0; i < folge.size(); ++i)
        folge[i] = i;
    std::stable_sort(folge.begin(), folge.end(), [&](qsizetype a, qsizetype b) {
        if (einträge.at(a).anzahl != einträge.at(b).anzahl)
            return einträge.at(a).anzahl > einträge.at(b).anzahl;
        return gefalteteSchlüssel.at(a) > gefalteteSchlüssel.at(b);
    });
    QList<FehlerEintrag> geordnet;
    geordnet.reserve(einträge.size());
    for (const qsizetype i : std::as_const(folge))
        geordnet << std::move(einträge[i]);
    return geordnet;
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
