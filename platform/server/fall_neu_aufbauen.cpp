// SPDX-License-Identifier: GPL-3.0-or-later
// FallNeuAufbauen of "FallKH": the hospital case and its insurer cases built anew from the
// case's messages. Everything happens in one transaction: the given messages get their new
// segments and system notes, new case records are built from all messages, the messages are
// moved onto them and only then are the old records removed. A failure at any step leaves the
// case, its insurer cases and its messages as they were.
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/nachricht.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlQuery>

#include <map>

namespace platform::server
{

using namespace platform::automation;

namespace
{

struct Nachrichtenzeile
{
    qint32 nummer = 0;
    QString status;
    QString herkunft;
    qint32 fallKK = 0;
    QStringList tabellen;
    int platzhalter = 1;
    Variant segmente;
};

struct Änderung
{
    qint32 nummer = 0;
    Variant segmente;
    QString hinweis;
};

const Klasse& klasseVon(const char* name)
{
    const Klasse* k = Schema::instance().klasse(QString::fromUtf8(name));
    Q_ASSERT(k);
    return *k;
}

/// Element i of a segment of the array, by the segment's tag (the first one that has it).
QString wertDesSegments(const Variant& segmente, const QString& tag, qint32 element)
{
    if (!segmente.isArray())
        return {};
    const SafeArray& a = segmente.asArray();
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
        const Variant& s = a.at(i);
        if (!s.isArray() || s.asArray().lowerBound() != 0 || s.asArray().upperBound() < 1)
            continue;
        const SafeArray& seg = s.asArray();
        // A discharge notice's segment group holds segments where a segment has its tag; the
        // rebuild stopped with a type error on it.
        if (seg.at(1).isArray())
            continue;
        if (intern::text(seg.at(1)) == tag && element <= seg.upperBound())
            return intern::text(seg.at(element)).trimmed();
    }
    return {};
}

/// The second segment of a message (index 1 of its segments), where its IKs stand.
SafeArray kopfsegment(const Variant& segmente)
{
    if (!segmente.isArray() || segmente.asArray().upperBound() < 1 || !segmente.asArray().at(1).isArray())
        return SafeArray(0, -1);
    return segmente.asArray().at(1).asArray();
}

QString element(const SafeArray& s, qint32 i)
{
    return i >= s.lowerBound() && i <= s.upperBound() ? intern::text(s.at(i)).trimmed() : QString();
}

/// The insurer's IK of a message as its head segment names it: the XML rehabilitation procedure
/// keeps it in element 5, the EDIFACT procedures' FKT in element 4 (sender) or 5 (receiver).
QString kassenIK(const Nachrichtenzeile& n)
{
    const SafeArray kopf = kopfsegment(n.segmente);
    if (kopf.upperBound() < 1)
        return {};
    const QString schlüssel = element(kopf, 0);
    if (schlüssel.startsWith(QLatin1String("rx")))
        return element(kopf, 5);
    if (element(kopf, 1) == QLatin1String("FKT"))
        return element(kopf, n.herkunft == QLatin1String("KH") ? 5 : 4);
    return {};
}

QString krankenhausIK(const Nachrichtenzeile& n)
{
    const SafeArray kopf = kopfsegment(n.segmente);
    if (kopf.upperBound() < 1)
        return {};
    if (element(kopf, 0).startsWith(QLatin1String("rx")))
        return element(kopf, 7);
    if (element(kopf, 1) == QLatin1String("FKT"))
        return element(kopf, n.herkunft == QLatin1String("KH") ? 4 : 5);
    return {};
}

Variant datum(const QString& jjjjmmtt)
{
    const QDate d = QDate::fromString(jjjjmmtt, QStringLiteral("yyyyMMdd"));
    return d.isValid() ? Variant::date(toOADate(d)) : Variant();
}

/// Copies a row of a case table under a new number.
void zeileKopieren(Datenbank& db, const Klasse& k, qint32 alt, qint32 neu)
{
    QStringList namen;
    for (const Spalte& s : k.spalten)
        namen << SqlBauer::name(s.name);
    db.ausführen(QStringLiteral("INSERT INTO ") + SqlBauer::name(k.tabelle) + QStringLiteral(" (\"Nummer\", ")
            + namen.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ?, ") + namen.join(QStringLiteral(", "))
            + QStringLiteral(" FROM ") + SqlBauer::name(k.tabelle) + QStringLiteral(" WHERE \"Nummer\" = ?"),
        {qlonglong(neu), qlonglong(alt)});
}

/// Sets the non-empty values of a row; a value without content leaves its field as it is.
void setzen(Datenbank& db, const Klasse& k, qint32 nummer, const std::vector<std::pair<const char*, Variant>>& werte)
{
    QStringList zuweisungen;
    QVariantList gebunden;
    for (const auto& [name, wert] : werte) {
        if (wert.isEmpty() || wert.isNull() || (wert.isString() && wert.asString().isEmpty()))
            continue;
        const Spalte* s = k.spalte(QString::fromUtf8(name));
        Q_ASSERT(s);
        zuweisungen << SqlBauer::name(s->name) + QStringLiteral(" = ?");
        gebunden << db.schreiben(wert, s->typ);
    }
    if (zuweisungen.isEmpty())
        return;
    gebunden << qlonglong(nummer);
    db.ausführen(QStringLiteral("UPDATE ") + SqlBauer::name(k.tabelle) + QStringLiteral(" SET ")
            + zuweisungen.join(QStringLiteral(", ")) + QStringLiteral(" WHERE \"Nummer\" = ?"),
        gebunden);
}

std::vector<Änderung> änderungenLesen(const Variant& v)
{
    std::vector<Änderung> ä;
    if (intern::fehlt(v) || v.isNull())
        return ä;
    if (!v.isArray())
        serverFehler(QStringLiteral("FallNeuAufbauen erwartet die geänderten Nachrichten als Array."));
    const SafeArray& a = v.asArray();
    for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        if (!e.isArray() || e.asArray().upperBound() < 2)
            serverFehler(QStringLiteral("FallNeuAufbauen: Der Eintrag ") + QString::number(i)
                + QStringLiteral(" der Nachrichten ist kein (Nummer, Segmente, Hinweis)."));
        const SafeArray& z = e.asArray();
        ä.push_back({toLong(z.at(1)), z.at(2), z.upperBound() >= 3 ? intern::text(z.at(3)) : QString()});
    }
    return ä;
}

} // namespace

qint32 fallNeuAufbauen(Datenbank& db,
    const QString& nachrichtenFilter,
    qint32 fall,
    const Variant& geändert,
    const QString& neueIKKH,
    const QString& neueIKKK,
    const QString& benutzer,
    const std::function<void(qint32 mandant)>& mandantPrüfen)
{
    static const QRegularExpression neunZiffern(QStringLiteral("^[0-9]{9}$"));
    for (const QString& ik : {neueIKKH, neueIKKK})
        if (!ik.isEmpty() && !neunZiffern.match(ik).hasMatch())
            serverFehler(
                QStringLiteral("Die IK ") + ik + QStringLiteral(" ist ungültig: Eine IK besteht aus 9 Ziffern."));
    const Klasse& kh = klasseVon("FallKH");
    const Klasse& kk = klasseVon("FallKK");
    QSqlQuery f = db.ausführen(
        QStringLiteral("SELECT \"KHNr\", \"IKKH\" FROM \"FallKH\" WHERE \"Nummer\" = ?"), {qlonglong(fall)});
    if (fall <= 0 || !f.next())
        serverFehler(QStringLiteral("Der Fall ") + QString::number(fall) + QStringLiteral(" ist nicht vorhanden."));
    mandantPrüfen(mandantDesFalls(db, fall));
    const QString altIKKH = f.value(1).toString();
    f.finish();

    // The case's messages; a rebuild from part of them would drop what the rest say.
    std::vector<Nachrichtenzeile> nachrichten;
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Nummer\", \"NachrichtStatus\", \"Herkunft\", \"FallNrKK\", "
                                              "\"SegmentTabellen\", \"SegmentePlatzhalter\" FROM "
                                              "\"Nachricht\" WHERE \"FallNr\" = ? ORDER BY \"Nummer\""),
        {qlonglong(fall)});
    while (q.next()) {
        Nachrichtenzeile n;
        n.nummer = qint32(q.value(0).toLongLong());
        n.status = q.value(1).toString().trimmed().toUpper();
        n.herkunft = q.value(2).toString().trimmed().toUpper();
        n.fallKK = qint32(q.value(3).toLongLong());
        n.tabellen = q.value(4).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
        n.platzhalter = q.value(5).isNull() ? 1 : int(q.value(5).toLongLong());
        nachrichten.push_back(std::move(n));
    }
    q.finish();
    if (nachrichten.empty())
        serverFehler(QStringLiteral("Der Fall hat keine Nachrichten, aus denen er neu aufgebaut werden kann."));
    if (!nachrichtenFilter.isEmpty()) {
        QSqlQuery s = db.ausführen(
            QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"FallNr\" = ? AND NOT ") + nachrichtenFilter,
            {qlonglong(fall)});
        if (s.next() && s.value(0).toLongLong() > 0)
            serverFehler(
                QStringLiteral("Der Fall hat Nachrichten anderer Mandanten und kann nicht neu aufgebaut werden."));
    }

    // Every change is checked before anything is written: sent and condensed messages keep
    // their segments.
    const std::vector<Änderung> änderungen = änderungenLesen(geändert);
    for (const Änderung& ä : änderungen) {
        const auto n = std::find_if(
            nachrichten.begin(), nachrichten.end(), [&](const Nachrichtenzeile& z) { return z.nummer == ä.nummer; });
        if (n == nachrichten.end())
            serverFehler(QStringLiteral("Die Nachricht ") + QString::number(ä.nummer)
                + QStringLiteral(" gehört nicht zu diesem Fall."));
        if (n->status == QLatin1String("S") || n->status == QLatin1String("V"))
            serverFehler(QStringLiteral("Die Nachricht ") + QString::number(ä.nummer)
                + QStringLiteral(" ist abgegrenzt oder verdichtet und wird nicht geändert."));
    }

    // The old records go and the new ones come in one transaction: all or nothing changes.
    db.beginTrans();
    try {
        for (const Änderung& ä : änderungen) {
            Nachrichtenzeile& n = *std::find_if(nachrichten.begin(), nachrichten.end(), [&](const Nachrichtenzeile& z) {
                return z.nummer == ä.nummer;
            });
            segmente::löschen(db, n.nummer, n.tabellen);
            n.tabellen = segmente::schreiben(db, n.nummer, ä.segmente);
            db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"Benutzer\" = ?, "
                                        "\"Manipuliert\" = ?, \"Änderungsstand\" = COALESCE(\"Änderungsstand\", 0) + 1 "
                                        "WHERE \"Nummer\" = ?"),
                {n.tabellen.join(QLatin1Char(';')),
                    benutzer,
                    db.schreiben(Variant::date(toOADate(QDateTime::currentDateTime())), Spaltentyp::Date),
                    qlonglong(n.nummer)});
            // The note is appended under the message row's lock and moves the note's stamp, so that
            // a first system note another session writes meanwhile stays linked and a user editing
            // the note does not save over the line unseen.
            if (!ä.hinweis.isEmpty())
                verweisTextUnterSperreAnhängen(db,
                    QStringLiteral("Nachricht"),
                    QStringLiteral("SystemHinweis"),
                    n.nummer,
                    Variant(ä.hinweis),
                    false);
        }
        for (Nachrichtenzeile& n : nachrichten)
            n.segmente = segmente::lesen(db, n.nummer, n.tabellen, n.platzhalter);

        // The new hospital case: the old one's fields, with what the messages say over them
        // (later messages over earlier ones).
        QString ikkh, name, vorname, geschlecht, geboren, strasse, plz, ort, titel, aufnahme, entlassung, abteilung,
            kennz;
        for (const Nachrichtenzeile& n : nachrichten) {
            const auto nehmen = [](QString& ziel, const QString& wert) {
                if (!wert.isEmpty())
                    ziel = wert;
            };
            nehmen(ikkh, krankenhausIK(n));
            nehmen(name, wertDesSegments(n.segmente, QStringLiteral("NAD"), 2));
            nehmen(vorname, wertDesSegments(n.segmente, QStringLiteral("NAD"), 3));
            nehmen(geschlecht, wertDesSegments(n.segmente, QStringLiteral("NAD"), 4));
            nehmen(geboren, wertDesSegments(n.segmente, QStringLiteral("NAD"), 5));
            nehmen(strasse, wertDesSegments(n.segmente, QStringLiteral("NAD"), 6));
            nehmen(plz, wertDesSegments(n.segmente, QStringLiteral("NAD"), 7));
            nehmen(ort, wertDesSegments(n.segmente, QStringLiteral("NAD"), 8));
            nehmen(titel, wertDesSegments(n.segmente, QStringLiteral("NAD"), 9));
            nehmen(aufnahme, wertDesSegments(n.segmente, QStringLiteral("AUF"), 2));
            nehmen(abteilung, wertDesSegments(n.segmente, QStringLiteral("AUF"), 5));
            nehmen(entlassung, wertDesSegments(n.segmente, QStringLiteral("ENT"), 2));
            nehmen(kennz, wertDesSegments(n.segmente, QStringLiteral("INV"), 8));
        }
        // A new IK names the case's hospital, also where sent messages keep the old one.
        if (!neueIKKH.isEmpty())
            ikkh = neueIKKH;
        if (ikkh.isEmpty())
            ikkh = altIKKH;
        const qint32 khNr = krankenhausNummerDesIK(db, ikkh);
        // The rebuilt case belongs to the client of its hospital, which the user must be allowed.
        mandantPrüfen(khNr);
        const qint32 neuerFall = db.neueNummer(QStringLiteral("FallKH"));
        zeileKopieren(db, kh, fall, neuerFall);
        setzen(db,
            kh,
            neuerFall,
            {{"IKKH", Variant(ikkh)},
                {"KHNr", khNr > 0 ? Variant(int(khNr)) : Variant()},
                {"Name", Variant(name)},
                {"Vorname", Variant(vorname)},
                {"Geschlecht", Variant(geschlecht)},
                {"Geburtsdatum", Variant(geboren)},
                {"Strasse", Variant(strasse)},
                {"Postleitzahl", Variant(plz)},
                {"Wohnort", Variant(ort)},
                {"Titel", Variant(titel)},
                {"Aufnahmedatum", datum(aufnahme)},
                {"EntlaßDatum", datum(entlassung)},
                {"Fachabteilung", Variant(abteilung)},
                {"KHVersichertenKennz", Variant(kennz)},
                {"AnzahlNachrichten", Variant(int(nachrichten.size()))},
                {"Geändert", Variant::date(toOADate(QDateTime::currentDateTime()))},
                {"Benutzer", Variant(benutzer)}});

        // The new insurer cases keep what only an insurer case holds (lock and closed flags, "IK KK
        // an KH", the review fields, its case number) from the old one they replace.
        std::map<qint32, QString> altKK; // old insurer case -> its insurer IK
        {
            QSqlQuery a = db.ausführen(
                QStringLiteral("SELECT \"Nummer\", \"IKKK\" FROM \"FallKK\" WHERE \"FallNr\" = ? ORDER BY \"Nummer\""),
                {qlonglong(fall)});
            while (a.next())
                altKK.emplace(qint32(a.value(0).toLongLong()), a.value(1).toString().trimmed());
        }
        // Messages stay together with the insurer case they belong to; a message without one
        // joins the insurer case of its insurer's IK.
        std::vector<QString> gruppen;
        std::map<QString, qint32> neuKK;
        std::map<QString, QString> ikDerGruppe;
        std::map<qint32, qint32> fallKKDerNachricht;
        for (const Nachrichtenzeile& n : nachrichten) {
            QString ik = kassenIK(n);
            if (ik.isEmpty() && altKK.count(n.fallKK))
                ik = altKK[n.fallKK];
            QString gruppe = altKK.count(n.fallKK) ? QStringLiteral("#") + QString::number(n.fallKK) : ik;
            if (!altKK.count(n.fallKK))
                for (const auto& [alt, altIK] : altKK)
                    if (altIK == ik && !ik.isEmpty())
                        gruppe = QStringLiteral("#") + QString::number(alt);
            if (gruppe.isEmpty())
                continue;
            if (!neuKK.count(gruppe)) {
                const qint32 quelle = gruppe.startsWith(QLatin1Char('#')) ? gruppe.mid(1).toInt() : 0;
                const qint32 nr = db.neueNummer(QStringLiteral("FallKK"));
                if (quelle > 0)
                    zeileKopieren(db, kk, quelle, nr);
                else
                    db.ausführen(QStringLiteral("INSERT INTO \"FallKK\" (\"Nummer\") VALUES (?)"), {qlonglong(nr)});
                neuKK.emplace(gruppe, nr);
                gruppen.push_back(gruppe);
            }
            if (!neueIKKK.isEmpty())
                ikDerGruppe[gruppe] = neueIKKK;
            else if (!ik.isEmpty())
                ikDerGruppe[gruppe] = ik;
            const qint32 nr = neuKK[gruppe];
            fallKKDerNachricht[n.nummer] = nr;
            setzen(db,
                kk,
                nr,
                {{"KrankenversichertenNr", Variant(wertDesSegments(n.segmente, QStringLiteral("INV"), 2))},
                    {"Versichertenstatus", Variant(wertDesSegments(n.segmente, QStringLiteral("INV"), 3))},
                    {"NameVersicherter", Variant(wertDesSegments(n.segmente, QStringLiteral("NAD"), 2))},
                    {"VornameVersicherter", Variant(wertDesSegments(n.segmente, QStringLiteral("NAD"), 3))},
                    {"GeburtsdatumVersicherter", Variant(wertDesSegments(n.segmente, QStringLiteral("NAD"), 5))},
                    {"Strasse", Variant(wertDesSegments(n.segmente, QStringLiteral("NAD"), 6))},
                    {"Postleitzahl", Variant(wertDesSegments(n.segmente, QStringLiteral("NAD"), 7))},
                    {"AufnahmeDatum", datum(wertDesSegments(n.segmente, QStringLiteral("AUF"), 2))},
                    {"EntlaßDatum", datum(wertDesSegments(n.segmente, QStringLiteral("ENT"), 2))}});
        }
        QSqlQuery fallNrKH = db.ausführen(
            QStringLiteral("SELECT \"FallNrKH\" FROM \"FallKH\" WHERE \"Nummer\" = ?"), {qlonglong(neuerFall)});
        const QString nrKH = fallNrKH.next() ? fallNrKH.value(0).toString() : QString();
        fallNrKH.finish();
        for (const QString& gruppe : gruppen)
            setzen(db,
                kk,
                neuKK[gruppe],
                {{"FallNr", Variant(int(neuerFall))},
                    {"IKKH", Variant(ikkh)},
                    {"FallNrKH", Variant(nrKH)},
                    {"IKKK", Variant(ikDerGruppe[gruppe])},
                    {"KHVersichertenKennz", Variant(kennz)}});
        if (!gruppen.empty())
            setzen(db, kh, neuerFall, {{"IKKK", Variant(ikDerGruppe[gruppen.front()])}});

        // The swap: the messages move onto the new records, then the old ones go. A message that
        // moved is changed: a form loaded before is refused on saving its old case over it.
        for (const Nachrichtenzeile& n : nachrichten) {
            const qint32 nrKK = fallKKDerNachricht.count(n.nummer) ? fallKKDerNachricht[n.nummer] : 0;
            db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"FallNr\" = ?, \"FallNrKK\" = ?, \"Änderungsstand\" "
                                        "= COALESCE(\"Änderungsstand\", 0) + 1 WHERE \"Nummer\" = ?"),
                {qlonglong(neuerFall), QString::number(nrKK), qlonglong(n.nummer)});
            if (khNr > 0)
                db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Mandant\" = ? WHERE \"Nummer\" = ?"),
                    {qlonglong(khNr), qlonglong(n.nummer)});
        }
        db.ausführen(QStringLiteral("DELETE FROM \"FallKK\" WHERE \"FallNr\" = ?"), {qlonglong(fall)});
        db.ausführen(QStringLiteral("DELETE FROM \"FallKH\" WHERE \"Nummer\" = ?"), {qlonglong(fall)});
        db.commitTrans();
        return neuerFall;
    } catch (...) {
        db.rollbackTrans();
        throw;
    }
}

} // namespace platform::server
