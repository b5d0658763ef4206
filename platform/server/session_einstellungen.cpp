// SPDX-License-Identifier: GPL-3.0-or-later
// Session members for the installation, settings, user settings, structure tables and the log.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/os/event_log.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/kanal_klassen.h"
#include "platform/server/schema.h"
#include "platform/server/session.h"
#include "platform/server/session_intern.h"
#include "platform/server/status_klassen.h"

#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QSqlRecord>

#include <optional>

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;
using intern::text;

namespace
{

[[noreturn]] void fehler(const QString& text)
{
    throw AutomationError(-90000, text, QStringLiteral("kalVORITesServer.Session"));
}

/// References as the callers pass them: left out, Empty, 0 and "" all mean "none".
QString referenz(const Variant& v)
{
    if (fehlt(v) || v.isNull())
        return {};
    if (v.isNumeric() && toDouble(v) == 0)
        return {};
    const QString t = text(v).trimmed();
    return t == QLatin1String("0") ? QString() : t;
}

Variant gespeicherterWert(const QVariant& wert, const QVariant& typ)
{
    if (wert.isNull())
        return Variant();
    const Variant text(wert.toString());
    const quint16 code = quint16(typ.toInt());
    if (code == 0 || code == quint16(VarType::String) || !isKnownVarType(code))
        return text;
    try {
        return coerce(text, VarType(code));
    } catch (const AutomationError& fehler) {
        platform::os::umwandlungOderProtokollieren(QStringLiteral("Gespeicherter Wert der Einstellung"), fehler);
        return text;
    }
}

Variant zeileAusAbfrage(QSqlQuery& q, const Klasse& k, Datenbank& db)
{
    std::vector<Spalte> spalten;
    for (const Spalte& s : k.alleSpalten())
        if (!s.geschützt)
            spalten.push_back(s);
    SafeArray zeile(0, qint32(spalten.size()) - 1);
    for (int i = 0; i < int(spalten.size()); ++i)
        zeile(i) = db.lesen(q.value(i), spalten[size_t(i)].typ);
    if (zeile.at(0).isNull())
        zeile(0) = Variant(0);
    return zeile;
}

/// A user's row as others without the right to see users get it: number, login name, name
/// and first name; the other fields Null. The user's own row stays whole.
Variant benutzerAnzeigeZeile(const Variant& zeile, const Klasse& k, qint32 eigeneNummer)
{
    const SafeArray& a = zeile.asArray();
    if (toLong(a.at(0)) == eigeneNummer)
        return zeile;
    static const QStringList anzeige {QStringLiteral("Kennung"), QStringLiteral("Name"), QStringLiteral("Vorname")};
    SafeArray gekürzt(a.lowerBound(), a.upperBound());
    gekürzt(0) = a.at(0);
    qint32 i = 0;
    for (const Spalte& s : k.alleSpalten()) {
        if (s.geschützt)
            continue;
        if (i > 0 && i <= a.upperBound())
            gekürzt(i) = anzeige.contains(s.name) ? a.at(i) : Variant::null();
        ++i;
    }
    return gekürzt;
}

QString spaltenListe(const Klasse& k)
{
    QStringList namen;
    for (const Spalte& s : k.alleSpalten())
        if (!s.geschützt)
            namen << SqlBauer::name(s.name);
    return namen.join(QStringLiteral(", "));
}

/// The row number a key of a structure table reads by, as strukturTabelle takes it ("-" before
/// it, a number as text or as a value); nullopt for "*ALL*", a name, no key or a number below 1.
std::optional<qint32> strukturNummer(const Variant& schlüssel)
{
    Variant key = schlüssel;
    if (key.isString() && key.asString().startsWith(QLatin1Char('-')))
        key = Variant(key.asString().mid(1));
    if (key.isString()) {
        if (key.asString() == QLatin1String("*ALL*"))
            return std::nullopt;
        bool zahl = false;
        const qint32 nr = key.asString().trimmed().toInt(&zahl);
        if (!zahl)
            return std::nullopt;
        key = Variant(int(nr));
    }
    if (fehlt(key) || !key.isNumeric())
        return std::nullopt;
    const qint32 nr = toLong(key);
    if (nr <= 0)
        return std::nullopt;
    return nr;
}

} // namespace

Variant Session::einstellungsWert(const QString& kennung, const QString& vorgabe)
{
    // A statement kept per connection: a dialog's start reads six of these values in one call,
    // and preparing the statement cost more than running it.
    Datenbank& db = Server::instanz().db();
    QSqlQuery q = db.vorbereitet(QStringLiteral(
        "SELECT \"Wert\", \"Typ\" FROM \"Einstellung\" WHERE tessaro_fold(\"Kennung\") = tessaro_fold(?) "
        "AND COALESCE(\"Referenz1\", '') = '' AND COALESCE(\"Referenz2\", '') = ''"));
    db.ausführen(q, {kennung});
    const auto fertig = qScopeGuard([&q] { q.finish(); });
    if (!q.next())
        return vorgabe;
    return gespeicherterWert(q.value(0), q.value(1));
}

// The installation's data answer before the login too: the workstation copies them into its
// client configuration before it logs in.
Variant Session::Version()
{
    return einstellungsWert(QStringLiteral("INSTALLATION_VERSION"), QStringLiteral("<unbekannt>"));
}
Variant Session::VersionDatum()
{
    return text(einstellungsWert(QStringLiteral("INSTALLATION_VERSIONDATUM"), QStringLiteral("<unbekannt>")));
}
Variant Session::EinrichtungsTyp()
{
    return einstellungsWert(QStringLiteral("INSTALLATION_EINRICHTUNGSTYP"), QStringLiteral("<unbekannt>"));
}
Variant Session::NutzerBereich()
{
    return einstellungsWert(QStringLiteral("INSTALLATION_NUTZERBEREICH"), QStringLiteral("KH"));
}
Variant Session::NutzArt()
{
    return einstellungsWert(QStringLiteral("INSTALLATION_NUTZART"), QStringLiteral("T"));
}
Variant Session::ProduktArt()
{
    return einstellungsWert(QStringLiteral("INSTALLATION_PRODUKTART"), QStringLiteral("E"));
}

Variant Session::AnzeigeAMD()
{
    angemeldet();
    const Variant v = einstellungsWert(QStringLiteral("AnzeigeAMD"), {});
    return !fehlt(v) && toBoolean(v);
}

Variant Session::PatchLevelErmitteln()
{
    angemeldet();
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"PatchLevel\" FROM \"Konfiguration\" ORDER BY \"Nummer\" LIMIT 1"));
    return q.next() ? q.value(0).toString() : QString();
}

Variant Session::GetDBMS()
{
    angemeldet();
    return Server::instanz().db().dbms();
}

Variant Session::EinstellungLesen(const Variant& kennung, const Variant& referenz1, const Variant& referenz2)
{
    // The setting types store "no reference" as "0": it reads as the empty reference here.
    angemeldet();
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral(
            "SELECT \"Wert\", \"Typ\" FROM \"Einstellung\" WHERE tessaro_fold(\"Kennung\") = tessaro_fold(?) "
            "AND tessaro_fold(COALESCE(NULLIF(\"Referenz1\", '0'), '')) = tessaro_fold(?) "
            "AND tessaro_fold(COALESCE(NULLIF(\"Referenz2\", '0'), '')) = tessaro_fold(?)"),
        {text(kennung), referenz(referenz1), referenz(referenz2)});
    if (!q.next())
        return Variant();
    return kanalAnmeldungVerdecken(text(kennung), gespeicherterWert(q.value(0), q.value(1)));
}

Variant Session::Einstellungen(const Variant& kennung)
{
    angemeldet();
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Kennung\", \"Referenz1\", \"Referenz2\", \"Wert\", \"Typ\" FROM \"Einstellung\" "
                       "WHERE tessaro_fold(\"Kennung\") = tessaro_fold(?) ORDER BY \"Nummer\""),
        {text(kennung)});
    std::vector<Variant> zeilen;
    while (q.next())
        zeilen.push_back(SafeArray::of({Variant(q.value(0).toString()),
            Variant(q.value(1).toString()),
            Variant(q.value(2).toString()),
            kanalAnmeldungVerdecken(text(kennung), gespeicherterWert(q.value(3), q.value(4)))}));
    SafeArray a = intern::liste(qint32(zeilen.size()));
    for (size_t i = 0; i < zeilen.size(); ++i)
        a(qint32(i + 1)) = zeilen[i];
    return a;
}

static Variant referenzen(const Variant& kennung, const char* spalte)
{
    QSqlQuery q = Server::instanz().db().ausführen(QStringLiteral("SELECT DISTINCT \"") + QString::fromUtf8(spalte)
            + QStringLiteral("\" FROM \"Einstellung\" WHERE tessaro_fold(\"Kennung\") = tessaro_fold(?) ORDER BY 1"),
        {text(kennung)});
    QStringList werte;
    while (q.next())
        if (!q.value(0).toString().isEmpty())
            werte << q.value(0).toString();
    SafeArray a = intern::liste(qint32(werte.size()));
    for (qsizetype i = 0; i < werte.size(); ++i)
        a(qint32(i + 1)) = Variant(werte[i]);
    return a;
}

Variant Session::EinstellungsReferenzen1(const Variant& kennung)
{
    angemeldet();
    return referenzen(kennung, "Referenz1");
}

Variant Session::EinstellungsReferenzen2(const Variant& kennung)
{
    angemeldet();
    return referenzen(kennung, "Referenz2");
}

Variant Session::BenutzerEinstellungLesen(const Variant& programm)
{
    const SitzungsDaten& s = angemeldet();
    Datenbank& db = Server::instanz().db();
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Wert\" FROM \"BenutzerEinstellung\" WHERE \"Benutzer\" = ? AND "
                                              "tessaro_fold(\"Programm\") = tessaro_fold(?)"),
        {qlonglong(s.benutzerNummer), text(programm)});
    if (!q.next())
        return intern::liste(0);
    const Variant v = db.lesen(q.value(0), Spaltentyp::Array);
    return v.isNull() ? Variant(intern::liste(0)) : v;
}

void Session::BenutzerEinstellungSchreiben(const Variant& programm, const Variant& wert)
{
    const SitzungsDaten& s = angemeldet();
    Datenbank& db = Server::instanz().db();
    const QVariant gespeichert = db.schreiben(wert, Spaltentyp::Array);
    QSqlQuery u
        = db.ausführen(QStringLiteral("UPDATE \"BenutzerEinstellung\" SET \"Wert\" = ? WHERE \"Benutzer\" = ? AND "
                                      "tessaro_fold(\"Programm\") = tessaro_fold(?)"),
            {gespeichert, qlonglong(s.benutzerNummer), text(programm)});
    if (u.numRowsAffected() > 0)
        return;
    db.ausführen(
        QStringLiteral("INSERT INTO \"BenutzerEinstellung\" (\"Nummer\", \"Benutzer\", \"Programm\", \"Wert\") "
                       "VALUES (?, ?, ?, ?)"),
        {qlonglong(db.neueNummer(QStringLiteral("BenutzerEinstellung"))),
            qlonglong(s.benutzerNummer),
            text(programm),
            gespeichert});
}

Variant Session::strukturTabelle(int index, const Variant& schlüssel)
{
    angemeldet();
    const Klasse* k = Schema::instance().strukturTabellen()[size_t(index)];
    Datenbank& db = Server::instanz().db();
    const QString auswahl
        = QStringLiteral("SELECT ") + spaltenListe(*k) + QStringLiteral(" FROM ") + SqlBauer::name(k->tabelle);
    Variant key = schlüssel;
    // A key beginning with "-" asks for the row of what follows, bypassing the clients' caches.
    if (key.isString() && key.asString().startsWith(QLatin1Char('-')))
        key = Variant(key.asString().mid(1));
    // The users' rights, clients, lock state and logins are shown in full only to users who may
    // see users; everyone else gets their own row in full and the others' display fields.
    const SitzungsDaten& s = *m_daten;
    const bool benutzerTabelle = k->tabelle == QLatin1String("Benutzer");
    const bool alleFelder = !benutzerTabelle || s.hatRecht(k->rechtLesen);
    auto zeile = [&](QSqlQuery& q) {
        Variant z = zeileAusAbfrage(q, *k, db);
        return alleFelder ? z : benutzerAnzeigeZeile(z, *k, s.benutzerNummer);
    };
    if (key.isString() && key.asString() == QLatin1String("*ALL*")) {
        QSqlQuery q = db.ausführen(auswahl + QStringLiteral(" ORDER BY \"Nummer\""));
        std::vector<Variant> zeilen;
        while (q.next())
            zeilen.push_back(zeile(q));
        SafeArray a = intern::liste(qint32(zeilen.size()));
        for (size_t i = 0; i < zeilen.size(); ++i)
            a(qint32(i + 1)) = zeilen[i];
        return a;
    }
    if (key.isString()) {
        bool zahl = false;
        const qint32 nr = key.asString().trimmed().toInt(&zahl);
        if (zahl) {
            key = Variant(int(nr));
        } else {
            if (!k->hatNamensSpalte)
                return intern::nullListe();
            QSqlQuery q = db.vorbereitet(auswahl + QStringLiteral(" WHERE tessaro_fold(")
                + SqlBauer::name(k->spalten[0].name) + QStringLiteral(") = tessaro_fold(?)"));
            const auto abschluss = qScopeGuard([&q] { q.finish(); });
            db.ausführen(q, {key.asString()});
            return q.next() ? zeile(q) : intern::nullListe();
        }
    }
    if (fehlt(key) || !key.isNumeric())
        return intern::nullListe();
    const qint32 nr = toLong(key);
    if (nr <= 0)
        return intern::nullListe();
    // The rows one by one are the clients' most frequent reads: their statements are kept
    // prepared per connection (preparing took longer than the look-up).
    QSqlQuery q = db.vorbereitet(auswahl + QStringLiteral(" WHERE \"Nummer\" = ?"));
    const auto abschluss = qScopeGuard([&q] { q.finish(); });
    db.ausführen(q, {qlonglong(nr)});
    return q.next() ? zeile(q) : intern::nullListe();
}

Variant Session::strukturZeilen(int index, const SafeArray& schlüssel)
{
    const Klasse* k = Schema::instance().strukturTabellen()[size_t(index)];
    SafeArray zeilen(schlüssel.lowerBound(), schlüssel.upperBound());
    // Keys that name a row (not a number, "*ALL*" or "-…") are read in one pass over the table:
    // a search by name folds every row, so one query per key scanned the table again each time.
    QHash<QString, QList<qint32>> namen;
    // Keys that name a row by its number, likewise in one statement: a dialog's start asks the
    // variants of all its messages at once, and each number read alone ran a statement of its own.
    QHash<qint32, QList<qint32>> nummern;
    for (qint32 i = schlüssel.lowerBound(); i <= schlüssel.upperBound(); ++i) {
        const Variant& key = schlüssel.at(i);
        bool zahl = false;
        if (k->hatNamensSpalte && key.isString() && !key.asString().startsWith(QLatin1Char('-'))
            && key.asString() != QLatin1String("*ALL*")) {
            key.asString().trimmed().toInt(&zahl);
            if (!zahl) {
                namen[key.asString()].append(i);
                continue;
            }
        }
        if (const std::optional<qint32> nr = strukturNummer(key)) {
            nummern[*nr].append(i);
            continue;
        }
        zeilen(i) = strukturTabelle(index, key);
    }
    strukturZeilenNachNummern(index, nummern, zeilen);
    if (namen.isEmpty())
        return zeilen;
    Datenbank& db = Server::instanz().db();
    const SitzungsDaten& s = *m_daten;
    const bool alleFelder = k->tabelle != QLatin1String("Benutzer") || s.hatRecht(k->rechtLesen);
    const QString spalte = SqlBauer::name(k->spalten[0].name);
    const QStringList gesucht = namen.keys();
    constexpr qsizetype kProAbfrage = 400;
    for (qsizetype ab = 0; ab < gesucht.size(); ab += kProAbfrage) {
        const QStringList teil = gesucht.mid(ab, kProAbfrage);
        QVariantList werte;
        QStringList faltungen;
        for (const QString& n : teil) {
            werte << n;
            faltungen << QStringLiteral("tessaro_fold(?)");
        }
        // The keys folded as the database folds the rows, so that both sides compare alike.
        QHash<QString, QList<qint32>> gefaltet;
        {
            QSqlQuery f = db.ausführen(QStringLiteral("SELECT ") + faltungen.join(QStringLiteral(", ")), werte);
            if (!f.next())
                continue;
            for (qsizetype j = 0; j < teil.size(); ++j)
                gefaltet[f.value(int(j)).toString()] += namen.value(teil[j]);
        }
        QSqlQuery q
            = db.ausführen(QStringLiteral("SELECT ") + spaltenListe(*k) + QStringLiteral(", tessaro_fold(") + spalte
                    + QStringLiteral(") FROM ") + SqlBauer::name(k->tabelle) + QStringLiteral(" WHERE tessaro_fold(")
                    + spalte + QStringLiteral(") IN (") + faltungen.join(QStringLiteral(", ")) + QStringLiteral(")"),
                werte);
        const int faltSpalte = q.record().count() - 1;
        while (q.next()) {
            // The first row of a name answers it, as the single search by name does.
            const auto stellen = gefaltet.find(q.value(faltSpalte).toString());
            if (stellen == gefaltet.end() || stellen->isEmpty())
                continue;
            Variant z = zeileAusAbfrage(q, *k, db);
            if (!alleFelder)
                z = benutzerAnzeigeZeile(z, *k, s.benutzerNummer);
            for (qint32 i : std::as_const(*stellen))
                zeilen(i) = z;
            stellen->clear();
        }
        for (const QList<qint32>& offen : std::as_const(gefaltet))
            for (qint32 i : offen)
                zeilen(i) = intern::nullListe();
    }
    return zeilen;
}

void Session::strukturZeilenNachNummern(int index, const QHash<qint32, QList<qint32>>& nummern, SafeArray& zeilen)
{
    // One number alone keeps its statement prepared per connection, as the table's member does.
    if (nummern.size() == 1) {
        const Variant z = strukturTabelle(index, Variant(int(nummern.begin().key())));
        for (qint32 i : nummern.begin().value())
            zeilen(i) = z;
        return;
    }
    if (nummern.isEmpty())
        return;
    const Klasse* k = Schema::instance().strukturTabellen()[size_t(index)];
    Datenbank& db = Server::instanz().db();
    const SitzungsDaten& s = *m_daten;
    const bool alleFelder = k->tabelle != QLatin1String("Benutzer") || s.hatRecht(k->rechtLesen);
    const QList<qint32> gesucht = nummern.keys();
    constexpr qsizetype kProAbfrage = 256;
    for (qsizetype ab = 0; ab < gesucht.size(); ab += kProAbfrage) {
        const QList<qint32> teil = gesucht.mid(ab, kProAbfrage);
        // The list is filled up to a power of two with its last number, so that a table has few
        // statement texts, each kept prepared per connection (preparing cost more than the read).
        qsizetype plätze = 2;
        while (plätze < teil.size())
            plätze *= 2;
        QVariantList werte;
        for (qint32 nr : teil)
            werte << qlonglong(nr);
        while (werte.size() < plätze)
            werte << qlonglong(teil.back());
        // The number once more at the end, to give each row its places.
        QSqlQuery q = db.vorbereitet(QStringLiteral("SELECT ") + spaltenListe(*k) + QStringLiteral(", \"Nummer\" FROM ")
            + SqlBauer::name(k->tabelle) + QStringLiteral(" WHERE \"Nummer\" IN (")
            + QStringList(plätze, QStringLiteral("?")).join(QStringLiteral(", ")) + QStringLiteral(")"));
        const auto abschluss = qScopeGuard([&q] { q.finish(); });
        db.ausführen(q, werte);
        const int nummerSpalte = q.record().count() - 1;
        QSet<qint32> gefunden;
        while (q.next()) {
            const qint32 nr = q.value(nummerSpalte).toInt();
            Variant z = zeileAusAbfrage(q, *k, db);
            if (!alleFelder)
                z = benutzerAnzeigeZeile(z, *k, s.benutzerNummer);
            for (qint32 i : nummern.value(nr))
                zeilen(i) = z;
            gefunden.insert(nr);
        }
        for (qint32 nr : teil)
            if (!gefunden.contains(nr))
                for (qint32 i : nummern.value(nr))
                    zeilen(i) = intern::nullListe();
    }
}

void Session::StrukturTabellenErneutLaden(const Variant&)
{
    // The server reads the structure tables from its database on every request; nothing is cached.
    angemeldet();
}

Variant Session::TabellenFelder(const Variant& tabelle)
{
    angemeldet();
    const Klasse* k = Schema::instance().tabelle(text(tabelle));
    if (!k || k->intern)
        fehler(QStringLiteral("Die Tabelle ") + text(tabelle) + QStringLiteral(" ist nicht bekannt."));
    // The message comparison reads a segment table's columns as the elements of its segments.
    if (k->segmentTabelle)
        return segmentTabellenFelder(*k);
    QStringList namen;
    for (const Spalte& s : k->alleSpalten())
        if (!s.geschützt)
            namen << s.name;
    SafeArray a = intern::liste(qint32(namen.size()));
    for (qsizetype i = 0; i < namen.size(); ++i)
        a(qint32(i + 1)) = Variant(namen[i]);
    return a;
}

Variant Session::ProtokollSchreiben(const Variant& typ,
    const Variant& code,
    const Variant& objektTyp,
    const Variant& objektNummer,
    const Variant& benutzer,
    const Variant& meldung,
    const Variant& zeitpunkt)
{
    const SitzungsDaten& s = angemeldet();
    Datenbank& db = Server::instanz().db();
    // The entry names the session's own user; a different name given by the caller stays in
    // the message, so nobody writes entries in another user's name.
    QString text_ = text(meldung);
    const QString genannt = text(benutzer).trimmed();
    if (!genannt.isEmpty() && Schema::schlüssel(genannt) != Schema::schlüssel(s.kennung))
        text_ += QStringLiteral(" (angegeben: ") + genannt + QLatin1Char(')');
    const QDateTime wann
        = fehlt(zeitpunkt) ? QDateTime::currentDateTime() : fromOADate(coerce(zeitpunkt, VarType::Date).asDate());
    db.ausführen(
        QStringLiteral("INSERT INTO \"Protokoll\" (\"Nummer\", \"Typ\", \"Code\", \"ObjektTyp\", \"ObjektNr\", "
                       "\"Benutzer\", \"Meldung\", \"Zeitpunkt\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {qlonglong(db.neueNummer(QStringLiteral("Protokoll"))),
            text(typ).left(20),
            qlonglong(toLong(code)),
            qlonglong(toLong(objektTyp)),
            qlonglong(toLong(objektNummer)),
            s.kennung,
            text_.left(4000),
            SqlBauer::bindeWert(wann, Spaltentyp::Date, db.dialekt())});
    return true;
}

Variant Session::SessionsAktiv()
{
    angemeldet();
    std::vector<Variant> zeilen;
    for (const auto& s : Server::instanz().sitzungen()) {
        if (!s->angemeldet)
            continue;
        zeilen.push_back(SafeArray::of({Variant::null(),
            Variant(s->nummer),
            Variant(s->kennung),
            Variant(s->rechnerInfo.isEmpty() ? s->aufrufer.rechner : s->rechnerInfo),
            Variant(s->programmInfo),
            Variant::date(toOADate(s->anmeldezeit)),
            Variant(s->dialogTextLesen())}));
    }
    SafeArray a = intern::liste(qint32(zeilen.size()));
    for (size_t i = 0; i < zeilen.size(); ++i)
        a(qint32(i + 1)) = zeilen[i];
    a(0) = clientListe(zeilen);
    return a;
}

Variant Session::ServerStatus()
{
    angemeldet();
    Server& server = Server::instanz();
    int angemeldete = 0;
    for (const auto& s : server.sitzungen())
        angemeldete += s->angemeldet ? 1 : 0;
    const int clients = server.optionen().clientAnzahl ? server.optionen().clientAnzahl() : 0;
    return SafeArray::of({Variant::null(),
        Variant(angemeldete),
        Variant(clients),
        Variant::date(toOADate(server.startZeit())),
        Variant(server.db().dbms())});
}

// The stand-in keeps no database notes, debug traces or server printers.
Variant Session::DBHinweise()
{
    angemeldet();
    return intern::liste(0);
}

Variant Session::DBDebug(const Variant&)
{
    angemeldet();
    return intern::liste(0);
}

Variant Session::PrinterListeServer()
{
    angemeldet();
    return intern::liste(0);
}

} // namespace platform::server
