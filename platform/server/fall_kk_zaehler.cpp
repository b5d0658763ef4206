// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/fall_kk_zaehler.h"

#include "platform/server/datenbank.h"
#include "platform/server/struktur_katalog.h"

#include <QStringList>

namespace platform::server
{

namespace
{

/// Counter column and the short message type it counts, both of the hospital procedure.
struct Zähler
{
    const char* spalte;
    const char* kurztyp;
};
constexpr Zähler kZähler[] = {{"AnzahlRechnungssätze", "RECH"},
    {"AnzahlKostenübernahmen", "KOUB"},
    {"AnzahlZahlungen", "ZAHL"},
    {"AnzahlINKA", "INKA"},
    {"AnzahlKAIN", "KAIN"}};

/// The variant numbers of a short message type of the hospital procedure, "(7)" or "(0)".
QString variantenListe(const char* kurztyp)
{
    const StrukturKatalog& katalog = StrukturKatalog::instanz();
    qint32 verfahren = 0;
    for (const KatalogGesetzesVorlage& g : katalog.gesetzesVorlagen())
        if (g.name == QStringLiteral("§301 Abs 1 SGB V"))
            verfahren = g.nummer;
    QStringList nummern;
    for (const KatalogNachrichtenTyp& t : katalog.nachrichtenTypen())
        if (t.gesetzesVorlage == verfahren && t.kurztyp == QLatin1String(kurztyp))
            for (qint32 v : t.varianten)
                nummern << QString::number(v);
    return QLatin1Char('(') + (nummern.isEmpty() ? QStringLiteral("0") : nummern.join(QStringLiteral(", ")))
        + QLatin1Char(')');
}

/// The assignments of every counter, each a count over the insurer case's messages (a
/// message keeps the number of its insurer case as text).
const QString& zuweisungen()
{
    static const QString text = [] {
        QStringList z;
        for (const Zähler& c : kZähler)
            z << QLatin1Char('"') + QString::fromUtf8(c.spalte)
                    + QStringLiteral("\" = (SELECT COUNT(*) FROM \"Nachricht\" n WHERE n.\"FallNrKK\" = "
                                     "CAST(\"FallKK\".\"Nummer\" AS VARCHAR(20)) AND n.\"NachrichtenTypVariante\" IN ")
                    + variantenListe(c.kurztyp) + QLatin1Char(')');
        return z.join(QStringLiteral(", "));
    }();
    return text;
}

} // namespace

void fallKKZählerAbgleichen(Datenbank& db, qint32 fallKK)
{
    if (fallKK <= 0)
        return;
    db.ausführen(QStringLiteral("UPDATE \"FallKK\" SET ") + zuweisungen() + QStringLiteral(" WHERE \"Nummer\" = ?"),
        {qlonglong(fallKK)});
}

void alleFallKKZählerAbgleichen(Datenbank& db)
{
    db.ausführen(QStringLiteral("UPDATE \"FallKK\" SET ") + zuweisungen());
}

} // namespace platform::server
