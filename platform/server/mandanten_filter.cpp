// SPDX-License-Identifier: GPL-3.0-or-later
// The clients' rule on cases and messages: which hospital cases, insurer cases and messages a
// user limited to some clients (BerechtigungMandant) sees, reads through and writes to.
//
// The clients are the installation's own partners: the hospitals ("Krankenhaus" rows; at a
// provider installation the providers are kept there as well) or, at an insurer installation
// (user area "KK"), the insurers ("Krankenkasse" rows). A message belongs to the client its
// segments name ("Mandant") and to that of its case. A hospital case belongs at a hospital to
// the hospital of its IK, at an insurer to the insurers of its insurer cases; an insurer case at
// a hospital to its hospital, at an insurer to its insurer. The client 0 (none known) is every
// user's.
#include "platform/server/datei_klassen.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/nachricht.h"
#include "platform/server/server.h"
#include "platform/server/tabellen_objekt.h"

#include <QSqlQuery>

#include <algorithm>

namespace platform::server
{

namespace
{

/// The client of an insurer case at an insurer installation as SQL over the row `zeile` of
/// "FallKK": the insurer of its "IKKK"; 0 for none.
QString kassenfallMandantSql(const QString& zeile)
{
    return QStringLiteral("COALESCE((SELECT MIN(mk.\"Nummer\") FROM \"Krankenkasse\" mk WHERE mk.\"IK\" = ") + zeile
        + QStringLiteral(".\"IKKK\"), 0)");
}

/// The condition that the insurer case `zeile` belongs to another insurer than those of `liste`:
/// its "IKKK" is among the IKs whose insurer is not on the list. The IKs are found once per
/// statement, not looked up per case.
QString fremderKassenfall(const QString& zeile, const QString& liste)
{
    return zeile
        + QStringLiteral(".\"IKKK\" IN (SELECT mk.\"IK\" FROM \"Krankenkasse\" mk WHERE mk.\"IK\" IS NOT NULL GROUP BY "
                         "mk.\"IK\" HAVING MIN(mk.\"Nummer\") NOT IN (")
        + liste + QStringLiteral("))");
}

/// The numbers of the hospital cases of other clients than those of `liste`, as a query of one
/// column without NULL: at a hospital the cases of another hospital, at an insurer those whose
/// insurer cases all belong to other insurers. Run once per statement, not per row.
QString fremdeFälle(const SitzungsDaten& sitzung, const QString& liste)
{
    if (!sitzung.kassenMandanten)
        return QStringLiteral("SELECT mf.\"Nummer\" FROM \"FallKH\" mf WHERE ") + fallMandantSql(QStringLiteral("mf"))
            + QStringLiteral(" NOT IN (") + liste + QLatin1Char(')');
    return QStringLiteral(
               "SELECT mf.\"FallNr\" FROM \"FallKK\" mf WHERE mf.\"FallNr\" IS NOT NULL GROUP BY mf.\"FallNr\" "
               "HAVING MIN(CASE WHEN ")
        + fremderKassenfall(QStringLiteral("mf"), liste) + QStringLiteral(" THEN 1 ELSE 0 END) = 1");
}

/// The condition that the hospital case `fall` (an SQL column of the outer row, never NULL
/// there) belongs to another client than those of `liste`, for a statement on one row: the case
/// is looked up by its number, not among the other clients' cases listed first; the same answer
/// as `fall NOT IN (fremdeFälle(…))` negated.
QString fremderFallEinzeln(const SitzungsDaten& sitzung, const QString& fall, const QString& liste)
{
    if (!sitzung.kassenMandanten)
        return QStringLiteral("EXISTS (SELECT 1 FROM \"FallKH\" mf WHERE mf.\"Nummer\" = ") + fall
            + QStringLiteral(" AND ") + fallMandantSql(QStringLiteral("mf")) + QStringLiteral(" NOT IN (") + liste
            + QStringLiteral("))");
    return QStringLiteral("COALESCE((SELECT MIN(CASE WHEN ") + fremderKassenfall(QStringLiteral("mf"), liste)
        + QStringLiteral(" THEN 1 ELSE 0 END) FROM \"FallKK\" mf WHERE mf.\"FallNr\" = ") + fall
        + QStringLiteral("), 0) = 1");
}

/// The message filter; `einzeln` for a statement that reads or checks one message by its
/// number, which asks its case alone.
QString nachrichtenFilter(const SitzungsDaten& sitzung, bool einzeln)
{
    const QString liste = mandantenListe(sitzung);
    if (liste.isEmpty())
        return {};
    // A message whose segments name no hospital (client 0) belongs to its case's hospital, so that
    // the case's hospital decides as well.
    QString filter = QStringLiteral("((\"Mandant\" IS NULL OR \"Mandant\" IN (") + liste
        + QStringLiteral(")) AND (\"FallNr\" IS NULL OR ")
        + (einzeln ? QStringLiteral("NOT ")
                    + fremderFallEinzeln(sitzung, QStringLiteral("\"Nachricht\".\"FallNr\""), liste)
                   : QStringLiteral("\"FallNr\" NOT IN (") + fremdeFälle(sitzung, liste) + QLatin1Char(')'))
        + QLatin1Char(')');
    // At an insurer installation a case belongs to its insurers, and a message to the insurer of
    // the insurer case it names.
    if (sitzung.kassenMandanten) {
        // For one message its insurer case is looked up by its number as text, which the index
        // on that expression serves; the same answer as the list form, as the number is never NULL.
        if (einzeln)
            filter += QStringLiteral(" AND (\"Nachricht\".\"FallNrKK\" IS NULL OR NOT EXISTS (SELECT 1 FROM \"FallKK\" "
                                     "mi WHERE ")
                + kassenfallNummerAlsText(QStringLiteral("mi")) + QStringLiteral(" = \"Nachricht\".\"FallNrKK\" AND ")
                + fremderKassenfall(QStringLiteral("mi"), liste) + QStringLiteral("))");
        else
            filter += QStringLiteral(" AND (\"FallNrKK\" IS NULL OR \"FallNrKK\" NOT IN (SELECT ")
                + kassenfallNummerAlsText(QStringLiteral("mi")) + QStringLiteral(" FROM \"FallKK\" mi WHERE ")
                + fremderKassenfall(QStringLiteral("mi"), liste) + QStringLiteral("))");
    }
    return filter + QLatin1Char(')');
}

/// The condition that the insurer group `zeile` belongs to one of the insurers of `liste`: one
/// of them names it in one of its group columns.
QString kassengruppeDerListe(const QString& zeile, const QString& liste)
{
    QStringList spalten;
    for (const QString& s : kassengruppenSpalten())
        spalten << QStringLiteral("mk.\"") + s + QLatin1Char('"');
    return QStringLiteral("(") + zeile
        + QStringLiteral(".\"Nummer\" > 0 AND EXISTS (SELECT 1 FROM \"Krankenkasse\" mk WHERE mk.\"Nummer\" IN (")
        + liste + QStringLiteral(") AND ") + zeile + QStringLiteral(".\"Nummer\" IN (")
        + spalten.join(QStringLiteral(", ")) + QStringLiteral(")))");
}

/// "?, ?, …" for `n` values, "NULL" for none.
QString platzhalter(qsizetype n)
{
    if (n == 0)
        return QStringLiteral("NULL");
    QStringList p;
    for (qsizetype i = 0; i < n; ++i)
        p << QStringLiteral("?");
    return p.join(QStringLiteral(", "));
}

} // namespace

QString kassenfallNummerAlsText(const QString& zeile)
{
    return QStringLiteral("CAST(") + (zeile.isEmpty() ? QString() : zeile + QLatin1Char('.'))
        + QStringLiteral("\"Nummer\" AS TEXT)");
}

QString nummernListe(const std::vector<qint32>& nummern)
{
    QStringList n;
    for (qint32 m : nummern)
        n << QString::number(m);
    return n.join(QStringLiteral(", "));
}

QString mandantenListe(const SitzungsDaten& sitzung)
{
    const auto erlaubt = erlaubteMandanten(sitzung);
    if (!erlaubt)
        return {};
    return erlaubt->empty() ? QStringLiteral("0") : QStringLiteral("0, ") + nummernListe(*erlaubt);
}

QString fallMandantSql(const QString& zeile)
{
    const QString z = zeile + QLatin1Char('.');
    return QStringLiteral("COALESCE((SELECT MIN(mk.\"Nummer\") FROM \"Krankenhaus\" mk WHERE mk.\"IK\" = ") + z
        + QStringLiteral("\"IKKH\"), NULLIF(") + z + QStringLiteral("\"KHNr\", 0), 0)");
}

QString fallKHMandantenFilter(const SitzungsDaten& sitzung)
{
    const QString liste = mandantenListe(sitzung);
    if (liste.isEmpty())
        return {};
    if (sitzung.kassenMandanten)
        return QStringLiteral("(\"FallKH\".\"Nummer\" NOT IN (") + fremdeFälle(sitzung, liste) + QStringLiteral("))");
    return QLatin1Char('(') + fallMandantSql(QStringLiteral("\"FallKH\"")) + QStringLiteral(" IN (") + liste
        + QStringLiteral("))");
}

QString einzelfallKHMandantenFilter(const SitzungsDaten& sitzung)
{
    const QString liste = mandantenListe(sitzung);
    if (liste.isEmpty() || !sitzung.kassenMandanten)
        return fallKHMandantenFilter(sitzung);
    // At an insurer the one case's insurer cases are asked, not every case's.
    return QStringLiteral("(NOT ") + fremderFallEinzeln(sitzung, QStringLiteral("\"FallKH\".\"Nummer\""), liste)
        + QLatin1Char(')');
}

QString fallKKMandantenFilter(const SitzungsDaten& sitzung)
{
    const QString liste = mandantenListe(sitzung);
    if (liste.isEmpty())
        return {};
    // At an insurer installation the insurer case belongs to the insurer of its IK.
    if (sitzung.kassenMandanten)
        return QStringLiteral("(\"FallKK\".\"IKKK\" IS NULL OR NOT ")
            + fremderKassenfall(QStringLiteral("\"FallKK\""), liste) + QLatin1Char(')');
    // Reading and writing ask the same: the hospital of the insurer case's own IK and the client of
    // its hospital case must both be the user's.
    return QStringLiteral("(COALESCE((SELECT MIN(mk.\"Nummer\") FROM \"Krankenhaus\" mk WHERE mk.\"IK\" = "
                          "\"FallKK\".\"IKKH\"), 0) IN (")
        + liste
        + QStringLiteral(") AND (\"FallKK\".\"FallNr\" IS NULL OR \"FallKK\".\"FallNr\" = 0 OR \"FallKK\".\"FallNr\" "
                         "NOT IN (")
        + fremdeFälle(sitzung, liste) + QStringLiteral(")))");
}

QString nachrichtenMandantenFilter(const SitzungsDaten& sitzung)
{
    return nachrichtenFilter(sitzung, false);
}

QString einzelnachrichtMandantenFilter(const SitzungsDaten& sitzung)
{
    return nachrichtenFilter(sitzung, true);
}

Nachrichtensicht nachrichtensicht(Datenbank& db, const SitzungsDaten& sitzung, qint32 nummer)
{
    // A condition that reads as NULL leaves the message out, as it does in a WHERE clause.
    const QString filter = einzelnachrichtMandantenFilter(sitzung);
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT ")
            + (filter.isEmpty() ? QStringLiteral("1")
                                : QStringLiteral("CASE WHEN ") + filter + QStringLiteral(" THEN 1 ELSE 0 END"))
            + QStringLiteral(" FROM \"Nachricht\" WHERE \"Nummer\" = ?"),
        {qlonglong(nummer)});
    if (!q.next())
        return Nachrichtensicht::Fehlt;
    return q.value(0).toLongLong() == 1 ? Nachrichtensicht::Sichtbar : Nachrichtensicht::Fremd;
}

QString nurSichtbareNachricht(const SitzungsDaten& sitzung)
{
    const QString filter = einzelnachrichtMandantenFilter(sitzung);
    return filter.isEmpty() ? QString() : QStringLiteral(" AND ") + filter;
}

qint32 mandantDesFalls(Datenbank& db, qint32 fall)
{
    if (fall <= 0)
        return 0;
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT ") + fallMandantSql(QStringLiteral("f"))
            + QStringLiteral(" FROM \"FallKH\" f WHERE f.\"Nummer\" = ?"),
        {qlonglong(fall)});
    return q.next() ? qint32(q.value(0).toLongLong()) : 0;
}

bool fallSichtbar(Datenbank& db, const SitzungsDaten& sitzung, qint32 fall)
{
    const QString filter = einzelfallKHMandantenFilter(sitzung);
    if (fall <= 0 || filter.isEmpty())
        return true;
    if (!db.ausführen(QStringLiteral("SELECT 1 FROM \"FallKH\" WHERE \"Nummer\" = ?"), {qlonglong(fall)}).next())
        return true;
    return db
        .ausführen(QStringLiteral("SELECT 1 FROM \"FallKH\" WHERE \"Nummer\" = ? AND ") + filter, {qlonglong(fall)})
        .next();
}

qint32 mandantFürFall(Datenbank& db, const SitzungsDaten& sitzung, qint32 fall)
{
    if (!sitzung.kassenMandanten)
        return mandantDesFalls(db, fall);
    if (fall <= 0)
        return 0;
    // The insurers of the case's insurer cases, the user's own first.
    const QString liste = mandantenListe(sitzung);
    const QString m = kassenfallMandantSql(QStringLiteral("k"));
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT ") + m
            + QStringLiteral(" FROM \"FallKK\" k WHERE k.\"FallNr\" = ? AND ") + m + QStringLiteral(" > 0 ORDER BY ")
            + (liste.isEmpty() ? QString()
                               : QStringLiteral("CASE WHEN ") + m + QStringLiteral(" IN (") + liste
                        + QStringLiteral(") THEN 0 ELSE 1 END, "))
            + QStringLiteral("1"),
        {qlonglong(fall)});
    return q.next() ? qint32(q.value(0).toLongLong()) : 0;
}

qint32 partnerNummerDesIK(Datenbank& db, bool kasse, const QString& ik)
{
    if (ik.trimmed().isEmpty())
        return 0;
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT MIN(\"Nummer\") FROM ")
            + (kasse ? QStringLiteral("\"Krankenkasse\"") : QStringLiteral("\"Krankenhaus\""))
            + QStringLiteral(" WHERE \"IK\" = ?"),
        {ik.trimmed()});
    return q.next() ? qint32(q.value(0).toLongLong()) : 0;
}

qint32 mandantDesIK(Datenbank& db, const SitzungsDaten& sitzung, const QString& ik)
{
    return partnerNummerDesIK(db, sitzung.kassenMandanten, ik);
}

void mandantenSatzPrüfen(const SitzungsDaten& sitzung, bool kasse, qint32 nummer)
{
    // At an insurer the hospitals are partners and a client number is an insurer's, and the
    // other way round at a hospital: only the rows of the installation's clients are limited.
    if (kasse != sitzung.kassenMandanten)
        return;
    const auto erlaubt = erlaubteMandanten(sitzung);
    if (!erlaubt)
        return;
    if (nummer <= 0 || std::find(erlaubt->begin(), erlaubt->end(), nummer) == erlaubt->end())
        serverFehler(kasse ? QStringLiteral("Keine Berechtigung für die Krankenkassen dieses Mandanten.")
                           : QStringLiteral("Keine Berechtigung für die Krankenhäuser dieses Mandanten."));
}

bool kassengruppeDerMandanten(Datenbank& db, const SitzungsDaten& sitzung, const QString& ik)
{
    const QString liste = mandantenListe(sitzung);
    if (!sitzung.kassenMandanten || liste.isEmpty())
        return true;
    const QString gruppe = ik.trimmed();
    if (gruppe.isEmpty())
        return false;
    if (kassenMandantenIKs(db, sitzung).contains(gruppe))
        return true;
    return db
        .ausführen(QStringLiteral("SELECT 1 FROM \"KrankenkassenGruppe\" g WHERE g.\"IK\" = ? AND ")
                + kassengruppeDerListe(QStringLiteral("g"), liste),
            {gruppe})
        .next();
}

bool aufnahmeDerMandanten(Datenbank& db, const SitzungsDaten& sitzung, const QString& gruppenIK, const QString& khIK)
{
    const auto erlaubt = erlaubteMandanten(sitzung);
    if (!erlaubt)
        return true;
    // At an insurer installation the hospitals are partners, and the row is the clerk's when its
    // group is.
    if (sitzung.kassenMandanten)
        return kassengruppeDerMandanten(db, sitzung, gruppenIK);
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Krankenhaus\" WHERE \"IK\" = ?"), {khIK});
    while (q.next())
        if (std::find(erlaubt->begin(), erlaubt->end(), qint32(q.value(0).toLongLong())) != erlaubt->end())
            return true;
    return false;
}

QString aufnahmeMandantenFilter(const SitzungsDaten& sitzung)
{
    const auto erlaubt = erlaubteMandanten(sitzung);
    if (!erlaubt)
        return {};
    const QString eigene = erlaubt->empty() ? QStringLiteral("NULL") : nummernListe(*erlaubt);
    // The same rule as aufnahmeDerMandanten: at an insurer the row's group is the clerk's when
    // it has the IK of one of his insurers or one of them names it; elsewhere its hospital.
    if (!sitzung.kassenMandanten)
        return QStringLiteral("(EXISTS (SELECT 1 FROM \"Krankenhaus\" mk WHERE mk.\"IK\" = "
                              "TRIM(\"ProduktionsAufnahme\".\"IKKH\") AND mk.\"Nummer\" IN (")
            + eigene + QStringLiteral(")))");
    const QString gruppe = QStringLiteral("TRIM(\"ProduktionsAufnahme\".\"IKKrankenkassenGruppe\")");
    return QStringLiteral("(") + gruppe + QStringLiteral(" <> '' AND (") + gruppe
        + QStringLiteral(" IN (SELECT mk.\"IK\" FROM \"Krankenkasse\" mk WHERE mk.\"IK\" IS NOT NULL GROUP BY "
                         "mk.\"IK\" HAVING MIN(mk.\"Nummer\") IN (")
        + eigene + QStringLiteral(")) OR EXISTS (SELECT 1 FROM \"KrankenkassenGruppe\" g WHERE g.\"IK\" = ") + gruppe
        + QStringLiteral(" AND ") + kassengruppeDerListe(QStringLiteral("g"), mandantenListe(sitzung))
        + QStringLiteral(")))");
}

namespace
{

/// The condition that the in-house partner `zeile` belongs to the clients of `liste`, its values
/// appended to `werte`: where the clients are hospitals, it is the sending group of one of them;
/// at an insurer installation it has the IK of one of his insurers or of one of their groups.
QString inhauspartnerDerListe(
    Datenbank& db, const SitzungsDaten& sitzung, const QString& zeile, const QString& liste, QVariantList* werte)
{
    if (!sitzung.kassenMandanten)
        return zeile
            + QStringLiteral(".\"Nummer\" IN (SELECT k.\"KrankenhausGruppeSendenKH\" FROM \"Krankenhaus\" k WHERE "
                             "k.\"Nummer\" IN (")
            + liste + QStringLiteral("))");
    // At an insurer installation the in-house partners are the clerk's insurers or their groups.
    const QStringList iks = kassenMandantenIKs(db, sitzung);
    QString ikListe;
    if (werte) {
        for (const QString& ik : iks)
            *werte << ik;
        ikListe = platzhalter(iks.size());
    } else {
        // Without values to bind (a read filter), the IKs stand as literals.
        QStringList literale;
        for (QString ik : iks)
            literale << QLatin1Char('\'') + ik.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
        ikListe = literale.isEmpty() ? QStringLiteral("NULL") : literale.join(QStringLiteral(", "));
    }
    return QStringLiteral("(") + zeile + QStringLiteral(".\"IK\" IN (") + ikListe + QStringLiteral(") OR ") + zeile
        + QStringLiteral(".\"IK\" IN (SELECT g.\"IK\" FROM \"KrankenkassenGruppe\" g WHERE ")
        + kassengruppeDerListe(QStringLiteral("g"), liste) + QStringLiteral("))");
}

} // namespace

bool rechenzentrumDerMandanten(Datenbank& db, const SitzungsDaten& sitzung, qint32 nummer)
{
    const QString liste = mandantenListe(sitzung);
    if (liste.isEmpty())
        return true;
    QVariantList werte {qlonglong(nummer)};
    const QString bedingung = inhauspartnerDerListe(db, sitzung, QStringLiteral("i"), liste, &werte);
    return db
        .ausführen(
            QStringLiteral("SELECT 1 FROM \"InhausPartner\" i WHERE i.\"RechenZentrumNr\" = ? AND ") + bedingung, werte)
        .next();
}

bool inhauspartnerDerMandanten(Datenbank& db, const SitzungsDaten& sitzung, const QString& ik)
{
    const QString liste = mandantenListe(sitzung);
    if (liste.isEmpty())
        return true;
    QVariantList werte {ik.trimmed()};
    const QString bedingung = inhauspartnerDerListe(db, sitzung, QStringLiteral("i"), liste, &werte);
    return db.ausführen(QStringLiteral("SELECT 1 FROM \"InhausPartner\" i WHERE i.\"IK\" = ? AND ") + bedingung, werte)
        .next();
}

QString inhauspartnerMandantenFilter(Datenbank& db, const SitzungsDaten& sitzung)
{
    const QString liste = mandantenListe(sitzung);
    if (liste.isEmpty())
        return {};
    return QStringLiteral("(") + inhauspartnerDerListe(db, sitzung, QStringLiteral("\"InhausPartner\""), liste, nullptr)
        + QLatin1Char(')');
}

void inhauspartnerPrüfen(Datenbank& db, const SitzungsDaten& sitzung, const QString& ik)
{
    if (!inhauspartnerDerMandanten(db, sitzung, ik))
        serverFehler(
            QStringLiteral("Keine Berechtigung für diesen Inhauspartner: er gehört zu keinem Ihrer Mandanten."));
}

} // namespace platform::server
