// SPDX-License-Identifier: GPL-3.0-or-later
// Demo data of the dispatch statistics: faulty messages with their error lines.
#include "platform/server/demo_versandstatistik.h"

#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/nachricht.h"
#include "platform/server/schema.h"

#include <QDateTime>
#include <QSqlQuery>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

struct Fehlerzeile
{
    const char* segment;
    const char* position;
    const char* feld;
    const char* text;
    const char* code;
};

Variant fhl(const Fehlerzeile& f)
{
    std::vector<Variant> v {Variant(QStringLiteral("FHL")), Variant(QStringLiteral("FHL"))};
    for (const char* w : {f.segment, f.position, f.feld, f.text, f.code, "", "", "", "", "", "", ""})
        v.emplace_back(QString::fromUtf8(w));
    return Variant(SafeArray::of(std::move(v)));
}

/// The segments of the case's newest first-version admission without its error lines: what the
/// admission that failed holds besides them. None when the case has no such admission.
std::vector<Variant> aufnahmeDesFalls(Datenbank& db, qint32 fallKK)
{
    QSqlQuery q
        = db.ausführen(QStringLiteral("SELECT \"Nummer\", \"SegmentTabellen\", \"SegmentePlatzhalter\" FROM "
                                      "\"Nachricht\" WHERE \"NachrichtenKennung\" = 'AUFN' AND \"FallNrKK\" = ? "
                                      "ORDER BY \"Nummer\" DESC"),
            {QString::number(fallKK)});
    if (!q.next())
        return {};
    const qint32 nummer = qint32(q.value(0).toLongLong());
    const QStringList tabellen = q.value(1).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const int platzhalter = q.value(2).isNull() ? 1 : q.value(2).toInt();
    q.finish();
    const Variant gelesen = segmente::lesen(db, nummer, tabellen, platzhalter);
    std::vector<Variant> s;
    for (qint32 i = 1; gelesen.isArray() && i <= gelesen.asArray().upperBound(); ++i) {
        const Variant& seg = gelesen.asArray().at(i);
        const bool fehlerzeile = seg.isArray() && seg.asArray().upperBound() >= 1 && seg.asArray().at(1).isString()
            && seg.asArray().at(1).asString() == QLatin1String("FHL");
        if (!fehlerzeile)
            s.push_back(seg);
    }
    return s;
}

} // namespace

void versandstatistikDemoFüllen(Datenbank& db, bool kasse)
{
    // One case per message: the count takes the latest message of a case, kind and sender. The
    // cases of the client the statistics offers first (the lowest IK) come first; each message
    // carries its case at the insurer too.
    QList<std::pair<qint32, qint32>> fälle;
    // An insurer keeps its own cases, which need no hospital case beside them.
    const QString auswahl = kasse
        ? QStringLiteral("SELECT COALESCE(K.\"FallNr\", 0), K.\"Nummer\" FROM \"FallKK\" K ")
        : QStringLiteral("SELECT F.\"Nummer\", MIN(K.\"Nummer\") FROM \"FallKH\" F JOIN \"FallKK\" K ON K.\"FallNr\" = "
                         "F.\"Nummer\" ");
    const QString gruppe = kasse ? QStringLiteral(" ORDER BY K.\"Nummer\"")
                                 : QStringLiteral(" GROUP BY F.\"Nummer\" ORDER BY F.\"Nummer\"");
    const auto lesen = [&](const QString& bedingung) {
        for (QSqlQuery q = db.ausführen(auswahl + bedingung + gruppe); q.next() && fälle.size() < 6;) {
            const std::pair<qint32, qint32> f {qint32(q.value(0).toLongLong()), qint32(q.value(1).toLongLong())};
            if (!fälle.contains(f))
                fälle << f;
        }
    };
    lesen(kasse ? QStringLiteral("WHERE K.\"IKKK\" = (SELECT MIN(\"IK\") FROM \"Krankenkasse\" WHERE \"Nummer\" > 0)")
                : QStringLiteral("WHERE F.\"IKKH\" = (SELECT MIN(\"IK\") FROM \"Krankenhaus\" WHERE \"Nummer\" > 0)"));
    lesen(QString());
    if (fälle.isEmpty())
        return;
    QSqlQuery typ = db.ausführen(QStringLiteral(
        "SELECT \"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" = 'AUFN' ORDER BY \"Nummer\""));
    if (!typ.next())
        return;
    const qint32 variante = qint32(typ.value(0).toLongLong());

    const Fehlerzeile a {"FAL", "2", "3", "Aufnahmenummer fehlt", "D0012"};
    const Fehlerzeile aKlein {"FAL", "2", "3", "aufnahmenummer fehlt", "d0012"};
    const Fehlerzeile b {"INV", "3", "1", "Versichertennummer ungültig", "D0040"};
    const Fehlerzeile ohneCode {"", "", "", "Datei nicht lesbar, Zeichensatz unbekannt", ""};
    const Fehlerzeile ohneText {"DIA", "5", "2", "", "D0099"};
    const std::vector<std::vector<Fehlerzeile>> nachrichten {
        {a, a, b}, {a, b, a}, {aKlein}, {b, ohneCode}, {ohneText}, {b}};

    // Read before the faulty admissions are written, which would be the cases' newest.
    std::vector<std::vector<Variant>> aufnahmen;
    for (const auto& fall : fälle)
        aufnahmen.push_back(aufnahmeDesFalls(db, fall.second));
    const QDateTime eingelesen = QDateTime::currentDateTime().addDays(-2);
    for (size_t i = 0; i < nachrichten.size(); ++i) {
        const auto& fehler = nachrichten[i];
        const auto [fallNr, fallKK] = fälle.at(qsizetype(i) % fälle.size());
        const qint32 nummer = db.neueNummer(QStringLiteral("Nachricht"));
        db.ausführen(
            QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", \"NachrichtenTypVariante\", "
                           "\"NachrichtStatus\", \"Herkunft\", \"Empfänger\", \"TestNachricht\", \"Mandant\", "
                           "\"NachrichtDatum\", \"Eingelesen\", \"Benutzer\", \"FallNr\", \"FallNrKK\", \"Vorsystem\") "
                           "VALUES (?, 'AUFN', ?, 'E', ?, ?, ?, 1, ?, ?, 'ADMIN', ?, ?, 0)"),
            {qlonglong(nummer),
                qlonglong(variante),
                // The hospital's admission: at an insurer's it comes from the partner side.
                kasse ? QStringLiteral("KK") : QStringLiteral("KH"),
                kasse ? QStringLiteral("KH") : QStringLiteral("KK"),
                db.schreiben(Variant(false), Spaltentyp::Boolean),
                db.schreiben(Variant::date(platform::automation::toOADate(eingelesen)), Spaltentyp::Date),
                db.schreiben(Variant::date(platform::automation::toOADate(eingelesen)), Spaltentyp::Date),
                qlonglong(fallNr),
                QString::number(fallKK)});
        std::vector<Variant> segmente {Variant::null()};
        // The admission holds its case's admission before its error lines, so that the clerk who
        // opens it sees the admission.
        const std::vector<Variant>& aufnahme = aufnahmen[i % aufnahmen.size()];
        segmente.insert(segmente.end(), aufnahme.begin(), aufnahme.end());
        for (const Fehlerzeile& f : fehler)
            segmente.push_back(fhl(f));
        const QStringList tabellen = segmente::schreiben(db, nummer, Variant(SafeArray::of(std::move(segmente))));
        db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"SegmentePlatzhalter\" = 1 "
                                    "WHERE \"Nummer\" = ?"),
            {tabellen.join(QLatin1Char(';')), qlonglong(nummer)});
    }
}

} // namespace platform::server
