// SPDX-License-Identifier: GPL-3.0-or-later
// Fetching files: the list of files ready for the in-house side (DateiAnIP) and the content of
// one of them, its stored messages written back as an interchange in EDIFACT syntax (what the
// reader reads in again as the same messages).
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/os/event_log.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datei_klassen.h"
#include "platform/server/datenbank.h"
#include "platform/server/edifact/edifact.h"
#include "platform/server/einlesen.h"
#include "platform/server/session.h"
#include "platform/server/session_intern.h"
#include "platform/server/struktur_katalog.h"
#include "platform/server/tabellen_objekt.h"

#include <functional>

namespace platform::server
{

using namespace platform::automation;

namespace
{

void rechtPrüfen(const SitzungsDaten& s)
{
    if (!s.hatRecht(QStringLiteral("BerechtigungNachrichtAnzeigen")))
        rechtFehlt(QStringLiteral("Keine Berechtigung, Nachrichten anzuzeigen."),
            QStringLiteral("BerechtigungNachrichtAnzeigen"));
}

QString undFilter(Datenbank& db, const SitzungsDaten& s)
{
    const QString f = dateiMandantenFilter(db, s, false);
    return f.isEmpty() ? QString() : QStringLiteral(" AND ") + f;
}

/// Makes a fetched file ready again with the processing status it had; false when there is no
/// such file.
bool bereitMachen(Datenbank& db, qint32 nummer, const QVariant& statusVorher)
{
    return db.ausführen(QStringLiteral("UPDATE \"DateiAnInhausPartner\" SET \"Abgeholt\" = NULL, "
                                       "\"StatusVerarbeitung\" = ? WHERE \"Nummer\" = ?"),
                 {statusVorher, qlonglong(nummer)})
               .numRowsAffected()
        > 0;
}

/// Removes the mark of a file fetched unconfirmed by the session `token`.
void markeLöschen(Datenbank& db, qint32 nummer, const QString& token)
{
    db.ausführen(QStringLiteral("DELETE FROM \"AbholungOffen\" WHERE \"Nummer\" = ? AND \"Sitzung\" = ?"),
        {qlonglong(nummer), token});
}

/// The segments of a segment array in order, groups opened; each stored text as its element text.
void segmenteSammeln(const Variant& v, std::vector<edifact::Segment>& ziel)
{
    if (!v.isArray())
        return;
    const SafeArray a = v.asArray();
    if (a.lowerBound() == 0 && a.upperBound() >= 0 && a.at(0).isString()) {
        const KatalogSegmentVariante* struktur = StrukturKatalog::instanz().variante(a.at(0).asString());
        edifact::Segment s;
        s.tag = a.upperBound() >= 1 ? intern::text(a.at(1)) : QString();
        for (qint32 i = 2; i <= a.upperBound(); ++i)
            s.elemente << elementText(struktur, i - 2, intern::text(a.at(i)));
        ziel.push_back(std::move(s));
        return;
    }
    for (qint32 i = std::max(a.lowerBound() + 1, 1); i <= a.upperBound(); ++i)
        segmenteSammeln(a.at(i), ziel);
}

/// The components of UNH element 2 of a message of the variant: the message identifier from
/// the variant's record (short message type, version, release, agency), trailing empty
/// components left out; the variant's name when the catalogue does not know it.
QStringList nachrichtenKennung(const QString& variante)
{
    const StrukturKatalog& k = StrukturKatalog::instanz();
    for (const KatalogNachrichtenVariante& v : k.nachrichtenVarianten()) {
        if (v.name != variante || v.nachrichtenTyp < 1 || size_t(v.nachrichtenTyp) > k.nachrichtenTypen().size())
            continue;
        QStringList teile {k.nachrichtenTypen()[size_t(v.nachrichtenTyp - 1)].kurztyp,
            v.kennungVersion,
            v.kennungFreigabe,
            v.kennungOrganisation};
        while (teile.size() > 1 && teile.last().isEmpty())
            teile.removeLast();
        return teile;
    }
    return {variante};
}

/// A stored header whose message identifier names only the variant's short type gets the
/// variant's version, release and agency; every other stored header stays as it was written.
void kennungErgänzen(edifact::Segment& unh, const QString& variante)
{
    if (unh.elemente.size() < 2)
        return;
    const QStringList gespeichert = edifact::komponenten(unh.elemente[1]);
    const QStringList kennung = nachrichtenKennung(variante);
    if (gespeichert.size() == 1 && kennung.size() > 1 && gespeichert.front() == kennung.front())
        unh.elemente[1] = edifact::element(kennung);
}

/// Whether the segments of a file of the dispatch-unit type end with a line break: the setting
/// "Zeilenumbruch am Segment-Ende" of the procedure of that type (the first by number); a
/// procedure that never had it set, or none, keeps the line break.
bool zeilenumbruchDesVerfahrens(Datenbank& db, qint32 versandEinheitsTyp)
{
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"MitZeilenumbruch\" FROM \"Verfahren\" WHERE "
                                              "\"VersandeinheitsTypNr\" = ? ORDER BY \"Nummer\""),
        {qlonglong(versandEinheitsTyp)});
    return versandEinheitsTyp == 0 || !q.next() || q.value(0).isNull() || q.value(0).toBool();
}

} // namespace

QString übertragungSchreiben(const std::vector<std::pair<Variant, QString>>& nachrichten,
    const QString& absender,
    const QString& empfänger,
    qint32 referenz,
    const std::vector<qint32>& nummern,
    bool zeilenumbruch)
{
    const QString ebene = QStringLiteral("UNOC");
    const QString ref = QString::number(referenz);
    const edifact::Segment unb {QStringLiteral("UNB"),
        {edifact::element({ebene, QStringLiteral("3")}),
            edifact::element({absender}),
            edifact::element({empfänger}),
            edifact::element({QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd")),
                QDateTime::currentDateTime().toString(QStringLiteral("HHmm"))}),
            ref}};
    // Every value is checked against UNOC, which UNB declares, before a character is written.
    std::vector<std::vector<edifact::Segment>> alle(nachrichten.size());
    const auto prüfen = [&](const edifact::Segment& s, const QString& nachricht) {
        if (const std::optional<edifact::Fehlstelle> f = edifact::prüfen(s, ebene))
            serverFehler(edifact::fehlstellenText(nachricht, s, *f, ebene));
    };
    prüfen(unb, QStringLiteral("(Kopf der Datei)"));
    for (size_t n = 0; n < nachrichten.size(); ++n) {
        std::vector<edifact::Segment>& segmente = alle[n];
        segmenteSammeln(nachrichten[n].first, segmente);
        const QString nr = QStringLiteral("%1").arg(n + 1, 5, 10, QLatin1Char('0'));
        // A message without its header and trailer gets them; the trailer names what is written.
        // UNH's message identifier carries the type, version, release and agency, also where a
        // stored header names the type alone (ISO 9735 makes all four mandatory).
        if (segmente.empty() || segmente.front().tag != QLatin1String("UNH"))
            segmente.insert(segmente.begin(),
                {QStringLiteral("UNH"), {nr, edifact::element(nachrichtenKennung(nachrichten[n].second))}});
        else
            kennungErgänzen(segmente.front(), nachrichten[n].second);
        if (segmente.back().tag != QLatin1String("UNT"))
            segmente.push_back({QStringLiteral("UNT"), {}});
        QStringList& unt = segmente.back().elemente;
        while (unt.size() < 2)
            unt << QString();
        unt[0] = QString::number(segmente.size());
        unt[1] = segmente.front().elemente.value(0);
        const QString name = (n < nummern.size() ? QString::number(nummern[n]) : QString::number(n + 1))
            + QStringLiteral(" (") + edifact::komponenten(segmente.front().elemente.value(1)).value(0)
            + QLatin1Char(')');
        for (const edifact::Segment& s : segmente)
            prüfen(s, name);
    }
    QString text;
    edifact::schreiben(text, unb, {}, zeilenumbruch);
    for (const std::vector<edifact::Segment>& segmente : alle)
        for (const edifact::Segment& s : segmente)
            edifact::schreiben(text, s, {}, zeilenumbruch);
    edifact::schreiben(text, {QStringLiteral("UNZ"), {QString::number(nachrichten.size()), ref}}, {}, zeilenumbruch);
    return text;
}

QString nachrichtenAlsÜbertragung(const std::shared_ptr<SitzungsDaten>& sitzung,
    const std::vector<qint32>& nachrichten,
    const QString& absender,
    const QString& empfänger,
    qint32 referenz,
    bool zeilenumbruch)
{
    const ObjectRef objekt = serverObjektErzeugen(QStringLiteral("Nachricht"));
    std::static_pointer_cast<TabellenObjekt>(objekt)->binden(sitzung);
    std::vector<std::pair<Variant, QString>> gelesen;
    for (qint32 nr : nachrichten) {
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(int(nr)));
        a.name(QStringLiteral("Segmente"), Variant(), true);
        a.name(QStringLiteral("NachrichtenKennung"), Variant(), true);
        objekt->invoke(QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
        gelesen.emplace_back(a.named[1].value, intern::text(a.named[2].value));
    }
    return übertragungSchreiben(gelesen, absender, empfänger, referenz, nachrichten, zeilenumbruch);
}

Variant abholListe(const std::shared_ptr<SitzungsDaten>& sitzung, const QString& bereich)
{
    rechtPrüfen(*sitzung);
    Datenbank& db = Server::instanz().db();
    QSqlQuery q = db.ausführen(
        QStringLiteral("SELECT \"Nummer\" FROM \"DateiAnInhausPartner\" WHERE \"Abgeholt\" IS NULL AND (? = '' OR "
                       "tessaro_fold(COALESCE(\"Bereich\", '')) = tessaro_fold(?))")
            + undFilter(db, *sitzung) + QStringLiteral(" ORDER BY \"Nummer\""),
        {bereich.trimmed(), bereich.trimmed()});
    std::vector<qint32> nummern;
    while (q.next())
        nummern.push_back(qint32(q.value(0).toLongLong()));
    SafeArray a = intern::liste(qint32(nummern.size()));
    for (size_t i = 0; i < nummern.size(); ++i)
        a(qint32(i + 1)) = Variant(int(nummern[i]));
    return a;
}

QString dateiAbholen(const std::shared_ptr<SitzungsDaten>& sitzung, qint32 nummer, QString& name, QString& auftrag)
{
    rechtPrüfen(*sitzung);
    Datenbank& db = Server::instanz().db();
    const auto nichtBereit = [nummer] {
        serverFehler(
            QStringLiteral("Die Datei ") + QString::number(nummer) + QStringLiteral(" ist nicht zum Abholen bereit."));
    };
    // A repeat after a lost answer (the workstation repeats a fetch after a connection failure)
    // gets the file again from the session that was handed it, since the file counts as fetched
    // already.
    const bool schonAusgegeben = sitzung->abgeholteDateien.count(nummer) > 0;
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Objekt\", \"NameKHV\", \"StatusVerarbeitung\" FROM "
                                              "\"DateiAnInhausPartner\" WHERE \"Nummer\" = ?")
            + (schonAusgegeben ? QString() : QStringLiteral(" AND \"Abgeholt\" IS NULL")) + undFilter(db, *sitzung),
        {qlonglong(nummer)});
    if (!q.next())
        nichtBereit();
    const qint32 datei = qint32(q.value(0).toLongLong());
    const QString nameKHV = q.value(1).toString();
    const QVariant statusVorher = q.value(2);
    q.finish();
    QSqlQuery f = db.ausführen(QStringLiteral("SELECT \"Name\", \"AuftragsDatei\", \"Inhalt\", \"AbsenderIK\", "
                                              "\"EigentümerIK\", \"EmpfängerIK\", \"VersandEinheitsTyp\" FROM "
                                              "\"DateiInhausPartner\" WHERE \"Nummer\" = ?"),
        {qlonglong(datei)});
    if (!f.next())
        serverFehler(QStringLiteral("Die Datei ") + QString::number(datei) + QStringLiteral(" ist nicht vorhanden."));
    const QString dateiName = f.value(0).toString();
    auftrag = f.value(1).toString();
    const QByteArray inhalt = f.value(2).toByteArray();
    const QString absender = f.value(3).toString().isEmpty() ? f.value(4).toString() : f.value(3).toString();
    const QString empfänger = f.value(5).toString();
    const qint32 versandEinheitsTyp = qint32(f.value(6).toLongLong());
    f.finish();
    std::vector<qint32> nachrichten;
    QSqlQuery z = db.ausführen(QStringLiteral("SELECT z.\"Nachricht\" FROM \"NachrichtenZuordnung\" z JOIN "
                                              "\"VersandEinheitsTyp\" t ON t.\"Nummer\" = z.\"VersandEinheitsTyp\" "
                                              "WHERE z.\"DateiNr\" = ? AND t.\"Tabelle\" = 'DateiInhausPartner' ORDER "
                                              "BY z.\"Position\", z.\"Nachricht\""),
        {qlonglong(datei)});
    while (z.next())
        nachrichten.push_back(qint32(z.value(0).toLongLong()));
    z.finish();
    const QString text = nachrichten.empty()
        ? bytesToText(inhalt)
        : nachrichtenAlsÜbertragung(
            sitzung, nachrichten, absender, empfänger, datei, zeilenumbruchDesVerfahrens(db, versandEinheitsTyp));
    if (name.trimmed().isEmpty())
        name = nameKHV.isEmpty() ? dateiName : nameKHV;
    // Marked only while still ready, so that of two sessions fetching at once one gets the file
    // and only that one may hand it back.
    const auto markieren = [&] {
        return db.ausführen(QStringLiteral("UPDATE \"DateiAnInhausPartner\" SET \"Abgeholt\" = ?, "
                                           "\"StatusVerarbeitung\" = 'A' WHERE \"Nummer\" = ? AND "
                                           "\"Abgeholt\" IS NULL"),
                     {SqlBauer::bindeWert(QDateTime::currentDateTime(), Spaltentyp::Date, db.dialekt()),
                         qlonglong(nummer)})
                   .numRowsAffected()
            > 0;
    };
    if (schonAusgegeben) {
        markieren();
        return text;
    }
    const bool offen = sitzung->abholenMitBestätigung;
    if (!offen) {
        if (!markieren())
            nichtBereit();
    } else {
        // The mark of an unconfirmed fetch is written with the fetch, so that a server that does
        // not end normally finds it at its next start.
        db.beginTrans();
        try {
            db.ausführen(QStringLiteral("DELETE FROM \"AbholungOffen\" WHERE \"Nummer\" = ?"), {qlonglong(nummer)});
            db.ausführen(QStringLiteral("INSERT INTO \"AbholungOffen\" (\"Nummer\", \"Sitzung\", \"StatusVorher\") "
                                        "VALUES (?, ?, ?)"),
                {qlonglong(nummer), sitzung->token, statusVorher});
            if (!markieren())
                nichtBereit();
            db.commitTrans();
        } catch (...) {
            db.rollbackTrans();
            throw;
        }
    }
    sitzung->abgeholteDateien[nummer] = {statusVorher, offen};
    return text;
}

void dateiZurückgeben(const std::shared_ptr<SitzungsDaten>& sitzung, qint32 nummer)
{
    rechtPrüfen(*sitzung);
    Datenbank& db = Server::instanz().db();
    const auto vorher = sitzung->abgeholteDateien.find(nummer);
    if (vorher == sitzung->abgeholteDateien.end()) {
        // A repeated call after a lost answer finds the file ready again.
        QSqlQuery q
            = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"DateiAnInhausPartner\" WHERE \"Nummer\" = ? "
                                          "AND \"Abgeholt\" IS NULL")
                    + undFilter(db, *sitzung),
                {qlonglong(nummer)});
        if (q.next())
            return;
        serverFehler(QStringLiteral("Die Datei ") + QString::number(nummer)
            + QStringLiteral(" wurde in dieser Sitzung nicht abgeholt und kann nicht zurückgegeben werden."));
    }
    const SitzungsDaten::AbgeholteDatei datei = vorher->second;
    sitzung->abgeholteDateien.erase(vorher);
    if (!bereitMachen(db, nummer, datei.statusVorher))
        serverFehler(QStringLiteral("Die Datei ") + QString::number(nummer) + QStringLiteral(" ist nicht vorhanden."));
    if (datei.offen)
        markeLöschen(db, nummer, sitzung->token);
}

void dateiAbholenBestätigen(const std::shared_ptr<SitzungsDaten>& sitzung, qint32 nummer)
{
    rechtPrüfen(*sitzung);
    Datenbank& db = Server::instanz().db();
    const QString datei = QStringLiteral("Die Datei ") + QString::number(nummer);
    const auto abgeholt = sitzung->abgeholteDateien.find(nummer);
    if (abgeholt == sitzung->abgeholteDateien.end()) {
        QSqlQuery q
            = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"DateiAnInhausPartner\" WHERE \"Nummer\" = ?")
                    + undFilter(db, *sitzung),
                {qlonglong(nummer)});
        if (!q.next())
            serverFehler(datei + QStringLiteral(" ist nicht vorhanden."));
        serverFehler(
            datei + QStringLiteral(" wurde in dieser Sitzung nicht abgeholt und kann nicht bestätigt werden."));
    }
    if (!abgeholt->second.offen)
        serverFehler(QStringLiteral("Die Abholung der Datei ") + QString::number(nummer)
            + QStringLiteral(" ist bereits bestätigt."));
    markeLöschen(db, nummer, sitzung->token);
    abgeholt->second.offen = false;
}

void offeneAbholungenZurückgeben(SitzungsDaten& sitzung)
{
    for (auto it = sitzung.abgeholteDateien.begin(); it != sitzung.abgeholteDateien.end();) {
        if (!it->second.offen) {
            ++it;
            continue;
        }
        try {
            Datenbank& db = Server::instanz().db();
            // Ready first, the mark after: a server that stops between the two makes it ready
            // once more at its start, which changes nothing.
            bereitMachen(db, it->first, it->second.statusVorher);
            markeLöschen(db, it->first, sitzung.token);
        } catch (const AutomationError& fehler) {
            platform::os::fehlerProtokollieren(QStringLiteral("Abgeholte Datei bereit machen"), fehler);
            // The mark stays in the database: the next start makes the file ready.
        }
        it = sitzung.abgeholteDateien.erase(it);
    }
}

void abholungenNachNeustartZurückgeben(Datenbank& db)
{
    db.beginTrans();
    try {
        db.ausführen(QStringLiteral(
            "UPDATE \"DateiAnInhausPartner\" SET \"Abgeholt\" = NULL, \"StatusVerarbeitung\" = (SELECT "
            "o.\"StatusVorher\" FROM \"AbholungOffen\" o WHERE o.\"Nummer\" = \"DateiAnInhausPartner\".\"Nummer\") "
            "WHERE \"Nummer\" IN (SELECT \"Nummer\" FROM \"AbholungOffen\")"));
        db.ausführen(QStringLiteral("DELETE FROM \"AbholungOffen\""));
        db.commitTrans();
    } catch (...) {
        db.rollbackTrans();
        throw;
    }
}

} // namespace platform::server
