// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/fall_kk_zaehler.h"

#include "platform/server/datenbank.h"
#include "platform/server/struktur_katalog.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

#include <array>
#include <map>

namespace platform::server
{

namespace
{

/// Counter columns and the short message types of the hospital procedure they count.
constexpr std::array<std::pair<const char*, const char*>, 5> kZähler {{{"AnzahlRechnungssätze", "RECH"},
    {"AnzahlKostenübernahmen", "KOUB"},
    {"AnzahlZahlungen", "ZAHL"},
    {"AnzahlINKA", "INKA"},
    {"AnzahlKAIN", "KAIN"}}};

using Zahlen = std::array<qlonglong, kZähler.size()>;

/// The counter each message-type variant goes to, by variant number.
const QHash<qint32, size_t>& zählerDerVarianten()
{
    static const QHash<qint32, size_t> zuordnung = [] {
        const StrukturKatalog& katalog = StrukturKatalog::instanz();
        qint32 verfahren = 0;
        for (const KatalogGesetzesVorlage& g : katalog.gesetzesVorlagen())
            if (g.name == QStringLiteral("§301 Abs 1 SGB V"))
                verfahren = g.nummer;
        QHash<qint32, size_t> z;
        for (const KatalogNachrichtenTyp& t : katalog.nachrichtenTypen())
            for (size_t i = 0; i < kZähler.size(); ++i)
                if (t.gesetzesVorlage == verfahren && t.kurztyp == QLatin1String(kZähler[i].second))
                    for (qint32 v : t.varianten)
                        z.insert(v, i);
        return z;
    }();
    return zuordnung;
}

/// The counts per insurer case of the messages the condition selects, in one pass. A message
/// keeps the number of its insurer case as text.
std::map<qint32, Zahlen> zählen(Datenbank& db, const QString& bedingung, const QVariantList& werte)
{
    std::map<qint32, Zahlen> zahlen;
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"FallNrKK\", \"NachrichtenTypVariante\", COUNT(*) FROM "
                                              "\"Nachricht\" WHERE ")
            + bedingung + QStringLiteral(" GROUP BY \"FallNrKK\", \"NachrichtenTypVariante\""),
        werte);
    while (q.next()) {
        const qint32 fallKK = q.value(0).toString().trimmed().toInt();
        const auto i = zählerDerVarianten().constFind(qint32(q.value(1).toLongLong()));
        if (fallKK > 0 && i != zählerDerVarianten().cend())
            zahlen[fallKK][*i] += q.value(2).toLongLong();
    }
    return zahlen;
}

QString zuweisungen(const QString& wert)
{
    QStringList z;
    for (const auto& [spalte, _] : kZähler)
        z << QLatin1Char('"') + QString::fromUtf8(spalte) + QStringLiteral("\" = ") + wert;
    return z.join(QStringLiteral(", "));
}

void schreiben(Datenbank& db, qint32 fallKK, const Zahlen& zahlen)
{
    QVariantList werte;
    for (qlonglong n : zahlen)
        werte << n;
    werte << qlonglong(fallKK);
    db.ausführen(QStringLiteral("UPDATE \"FallKK\" SET ") + zuweisungen(QStringLiteral("?"))
            + QStringLiteral(" WHERE \"Nummer\" = ?"),
        werte);
}

} // namespace

void fallKKZählerAbgleichen(Datenbank& db, qint32 fallKK)
{
    if (fallKK <= 0)
        return;
    // The case's row is locked before the count, so that of two sessions storing messages of one
    // insurer case the second waits for the first to end and then counts both messages. On SQLite
    // the write transaction holds the file already.
    if (db.dialekt() == Dialekt::PostgreSQL)
        db.ausführen(QStringLiteral("SELECT 1 FROM \"FallKK\" WHERE \"Nummer\" = ? FOR UPDATE"), {qlonglong(fallKK)});
    const auto zahlen = zählen(db, QStringLiteral("\"FallNrKK\" = ?"), {QString::number(fallKK)});
    schreiben(db, fallKK, zahlen.count(fallKK) ? zahlen.at(fallKK) : Zahlen {});
}

void alleFallKKZählerAbgleichen(Datenbank& db)
{
    db.ausführen(QStringLiteral("UPDATE \"FallKK\" SET ") + zuweisungen(QStringLiteral("0")));
    for (const auto& [fallKK, zahlen] : zählen(db, QStringLiteral("\"FallNrKK\" IS NOT NULL"), {}))
        schreiben(db, fallKK, zahlen);
}

} // namespace platform::server
