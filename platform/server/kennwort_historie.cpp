// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/kennwort_historie.h"

#include "platform/server/benutzer_pflege.h"
#include "platform/server/datenbank.h"

#include <QSqlQuery>
#include <QStringList>

namespace platform::server
{

namespace
{

/// More earlier passwords than this are never kept, whatever the rule says.
constexpr int HöchstensGemerkt = 24;

// Packs one hash as rounds$salt$hash. Neither `$` nor the `;` that joins the entries occurs in
// Base64, so both can be split again without escaping.
QString eintrag(const KennwortHash& h)
{
    return QString::number(h.runden) + QLatin1Char('$') + h.salz + QLatin1Char('$') + h.hash;
}

// Reverses `eintrag`, so the parts come back in the order rounds, salt, hash and are swapped into
// the struct's order. Rounds that aren't a number become 0, which `kennwortPrüfen` refuses.
std::optional<KennwortHash> ausEintrag(const QString& e)
{
    const QStringList teile = e.split(QLatin1Char('$'));
    if (teile.size() != 3)
        return std::nullopt;
    return KennwortHash {teile[2], teile[1], teile[0].toInt()};
}

struct Gespeichert
{
    std::optional<KennwortHash> aktuell;
    QStringList früher;
};

// An unknown user gives an empty result. A user without a password gives no `aktuell`, but may
// still have earlier entries.
Gespeichert lesen(Datenbank& db, qint32 benutzer)
{
    Gespeichert g;
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"KennwortHash\", \"KennwortSalz\", \"KennwortRunden\", "
                                              "\"KennwortHistorie\" FROM \"Benutzer\" WHERE \"Nummer\" = ?"),
        {qlonglong(benutzer)});
    if (!q.next())
        return g;
    if (!q.value(0).toString().isEmpty())
        g.aktuell = KennwortHash {q.value(0).toString(), q.value(1).toString(), int(q.value(2).toLongLong())};
    g.früher = q.value(3).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return g;
}

} // namespace

QString kennwortHistorieVerletzt(Datenbank& db, qint32 benutzer, const QString& kennwort)
{
    const std::optional<qint32> anzahl = kennwortRegel(db, 3);
    if (!anzahl || *anzahl <= 0 || benutzer <= 0)
        return {};
    // The current password is tried first, then the history from the newest entry on. Each try is
    // a full key derivation, so the search stops at the first match.
    const Gespeichert g = lesen(db, benutzer);
    bool benutzt = g.aktuell && kennwortPrüfen(kennwort, *g.aktuell);
    // The current password counts as one of the n, hence the minus 1: with n = 5 at most four
    // earlier entries are tried. An entry that can't be parsed is skipped but still uses up its
    // place.
    for (qsizetype i = 0; !benutzt && i < g.früher.size() && i < *anzahl - 1; ++i)
        if (const auto h = ausEintrag(g.früher[i]))
            benutzt = kennwortPrüfen(kennwort, *h);
    if (!benutzt)
        return {};
    return QStringLiteral("Das Kennwort darf keinem der letzten ") + QString::number(*anzahl)
        + QStringLiteral(" Kennwörter entsprechen!");
}

void kennwortErsetzen(Datenbank& db, qint32 benutzer, const KennwortHash& neu)
{
    // The old hash must be read before the UPDATE below overwrites it, or it would be lost to the
    // history.
    Gespeichert g = lesen(db, benutzer);
    // Prepending keeps the newest entry in front. The check relies on this order, and so does the
    // trimming below, which drops the oldest from the end.
    if (g.aktuell)
        g.früher.prepend(eintrag(*g.aktuell));
    while (g.früher.size() > HöchstensGemerkt)
        g.früher.removeLast();
    db.ausführen(QStringLiteral("UPDATE \"Benutzer\" SET \"KennwortHash\" = ?, \"KennwortSalz\" = ?, "
                                "\"KennwortRunden\" = ?, \"KennwortHistorie\" = ? WHERE \"Nummer\" = ?"),
        {neu.hash, neu.salz, neu.runden, g.früher.join(QLatin1Char(';')), qlonglong(benutzer)});
}

} // namespace platform::server
