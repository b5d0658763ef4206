// SPDX-License-Identifier: GPL-3.0-or-later
// Session members for modules, folders, the cached lists, and file intake and fetch. Where the
// answer is the server's own business (what the intake checks) the stand-in gives the simplest
// consistent answer, said at each member.
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/server/einlesen.h"
#include "platform/server/schema.h"
#include "platform/server/session.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"
#include "platform/server/verzeichnis.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <atomic>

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

void rechtPrüfen(const SitzungsDaten& s, const char* recht, const QString& text)
{
    if (!s.hatRecht(QString::fromUtf8(recht)))
        fehler(rechtFehltText(text, QString::fromUtf8(recht)));
}

/// Entries of a list from element 1 (element 0 is a placeholder); a single value counts as one.
std::vector<Variant> einträge(const Variant& liste)
{
    std::vector<Variant> e;
    if (!liste.isArray()) {
        if (!fehlt(liste))
            e.push_back(liste);
        return e;
    }
    const SafeArray& a = liste.asArray();
    if (a.dimensions() != 1)
        fehler(QStringLiteral("Die Liste muss ein eindimensionales Array sein."));
    for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i)
        e.push_back(a.at(i));
    return e;
}

Variant alsListe(const std::vector<Variant>& werte)
{
    SafeArray a = intern::liste(qint32(werte.size()));
    for (size_t i = 0; i < werte.size(); ++i)
        a(qint32(i + 1)) = werte[i];
    return a;
}

} // namespace

Variant Session::ModuleTime(const Variant& datei)
{
    angemeldet();
    Datenbank& db = Server::instanz().db();
    QSqlQuery q = db.ausführen(
        QStringLiteral("SELECT \"ModulDatum\" FROM \"Modul\" WHERE tessaro_fold(\"ProgrammName\") = tessaro_fold(?)"),
        {text(datei)});
    // An unknown module has the zero date, so the client never fetches it.
    if (!q.next())
        return Variant::date(0);
    const Variant d = db.lesen(q.value(0), Spaltentyp::Date);
    return d.isDate() ? d : Variant::date(0);
}

Variant Session::ModuleData(const Variant& datei)
{
    angemeldet();
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Daten\" FROM \"Modul\" WHERE tessaro_fold(\"ProgrammName\") = tessaro_fold(?)"),
        {text(datei)});
    if (!q.next())
        fehler(QStringLiteral("Das Modul ") + text(datei)
            + QStringLiteral(" ist auf dem Tessaro Server nicht vorhanden."));
    return bytesToText(q.value(0).toByteArray());
}

Variant Session::ModulPrüfsumme(const Variant& datei)
{
    angemeldet();
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Prüfsumme\" FROM \"Modul\" WHERE tessaro_fold(\"ProgrammName\") = tessaro_fold(?)"),
        {text(datei)});
    if (!q.next())
        fehler(QStringLiteral("Das Modul ") + text(datei)
            + QStringLiteral(" ist auf dem Tessaro Server nicht vorhanden."));
    return q.value(0).toString();
}

Variant Session::ModulListe()
{
    angemeldet();
    QSqlQuery q = Server::instanz().db().ausführen(QStringLiteral(
        "SELECT \"ProgrammName\", \"Art\", \"Bezeichnung\", \"Anzeigen\", \"ModulVersion\" FROM \"Modul\" "
        "ORDER BY \"ProgrammName\""));
    std::vector<Variant> zeilen;
    while (q.next())
        zeilen.push_back(SafeArray::of({Variant::null(),
            Variant(q.value(0).toString()),
            Variant(q.value(1).toString()),
            Variant(q.value(2).toString()),
            Variant(q.value(3).toString()),
            Variant(q.value(4).toString())}));
    return alsListe(zeilen);
}

Variant Session::Verzeichnis(const Variant& kennung)
{
    angemeldet();
    const QString name = text(kennung).trimmed().toUpper();
    static const QRegularExpression erlaubt(QStringLiteral("^[A-Z0-9_]{1,40}$"));
    const QString pfad = Server::instanz().optionen().datenOrdner + QStringLiteral("/Verzeichnisse/") + name;
    if (!erlaubt.match(name).hasMatch() || !QDir(pfad).exists())
        fehler(QStringLiteral("Das Verzeichnis ") + text(kennung)
            + QStringLiteral(" ist auf dem Tessaro Server nicht eingerichtet."));
    return Variant(ObjectRef(std::make_shared<platform::server::Verzeichnis>(name, pfad, m_daten)));
}

Variant Session::IKInfo(const Variant& liste)
{
    angemeldet();
    Datenbank& db = Server::instanz().db();
    // Per institution code: (Null, IK, name, kind "KH"/"KK"/"LE"/"RZ", number, town); Empty when unknown.
    // A data centre's IK (the receiver of an insurer's in-house files) has its name too.
    std::vector<Variant> antwort;
    for (const Variant& ik : einträge(liste)) {
        Variant info;
        for (const auto& [tabelle, art] : {std::pair {"Krankenhaus", "KH"},
                 std::pair {"Krankenkasse", "KK"},
                 std::pair {"Leistungserbringer", "LE"},
                 std::pair {"Rechenzentrum", "RZ"}}) {
            // Kept prepared per connection: preparing took longer than the look-up.
            QSqlQuery q = db.vorbereitet(QStringLiteral("SELECT \"Nummer\", \"IK\", \"Name\", \"Ort\" FROM \"")
                + QString::fromUtf8(tabelle) + QStringLiteral("\" WHERE \"IK\" = ? ORDER BY \"Nummer\" LIMIT 1"));
            const auto abschluss = qScopeGuard([&q] { q.finish(); });
            db.ausführen(q, {text(ik).trimmed()});
            if (q.next()) {
                info = SafeArray::of({Variant::null(),
                    Variant(q.value(1).toString()),
                    Variant(q.value(2).toString()),
                    Variant(QString::fromUtf8(art)),
                    Variant(int(q.value(0).toLongLong())),
                    Variant(q.value(3).toString())});
                break;
            }
        }
        antwort.push_back(info);
    }
    return alsListe(antwort);
}

Variant Session::KatalogListe(const Variant& anfragen)
{
    angemeldet();
    Datenbank& db = Server::instanz().db();
    // Per request (catalogue, key pattern with "*" for any characters): the rows
    // (catalogue, key, text, Daten1, Daten2, Daten3).
    std::vector<Variant> zeilen;
    for (const Variant& anfrage : einträge(anfragen)) {
        if (!anfrage.isArray() || anfrage.asArray().size() < 2)
            fehler(QStringLiteral("Eine Katalog-Anfrage besteht aus Katalog und Schlüssel."));
        const SafeArray& a = anfrage.asArray();
        const QString katalog = text(a.at(a.lowerBound()));
        QString muster = text(a.at(a.lowerBound() + 1));
        muster.replace(QLatin1Char('%'), QLatin1String("")).replace(QLatin1Char('_'), QLatin1String(""));
        muster.replace(QLatin1Char('*'), QLatin1Char('%'));
        if (muster.isEmpty())
            muster = QStringLiteral("%");
        QSqlQuery q
            = db.ausführen(QStringLiteral("SELECT \"Katalog\", \"Schlüssel\", \"Text\", \"Daten1\", \"Daten2\", "
                                          "\"Daten3\" FROM \"KatalogEintrag\" WHERE tessaro_fold(\"Katalog\") = "
                                          "tessaro_fold(?) AND tessaro_fold(\"Schlüssel\") LIKE tessaro_fold(?) "
                                          "ORDER BY \"Schlüssel\""),
                {katalog, muster});
        while (q.next()) {
            SafeArray z(0, 5);
            for (int i = 0; i < 6; ++i)
                z(i) = Variant(q.value(i).toString());
            zeilen.push_back(z);
        }
    }
    return alsListe(zeilen);
}

Variant Session::SchluesselListe(const Variant& kennungen)
{
    angemeldet();
    Datenbank& db = Server::instanz().db();
    // Per known identifier: (identifier, rows, key position, key length, description), the
    // shape the key-directory objects are initialised from; unknown identifiers are left out.
    // The directory has no index on its folded identifiers, so all of them are looked up in one
    // pass over it (a pass per identifier made this the longest call of a dialog's start);
    // each gets the first row of its identifier, as a look-up of its own would.
    const std::vector<Variant> gefragt = einträge(kennungen);
    // The identifiers asked for, folded as the database folds the rows (a place per identifier).
    std::vector<QString> gefaltet(gefragt.size());
    QHash<QString, Variant> gefunden;
    constexpr size_t jeAbfrage = 500;
    for (size_t ab = 0; ab < gefragt.size(); ab += jeAbfrage) {
        const size_t bis = std::min(gefragt.size(), ab + jeAbfrage);
        QStringList platzhalter;
        QVariantList werte;
        for (size_t i = ab; i < bis; ++i) {
            platzhalter << QStringLiteral("tessaro_fold(?)");
            werte << text(gefragt[i]);
        }
        {
            QSqlQuery f = db.ausführen(QStringLiteral("SELECT ") + platzhalter.join(QStringLiteral(", ")), werte);
            if (!f.next())
                continue;
            for (size_t i = ab; i < bis; ++i)
                gefaltet[i] = f.value(int(i - ab)).toString();
        }
        QSqlQuery q
            = db.ausführen(QStringLiteral("SELECT \"Kennung\", \"Werte\", \"SchlüsselPosition\", \"SchlüsselLänge\", "
                                          "\"Bezeichnung\", tessaro_fold(\"Kennung\") FROM \"SchluesselVerzeichnis\" "
                                          "WHERE tessaro_fold(\"Kennung\") IN (")
                    + platzhalter.join(QStringLiteral(", ")) + QLatin1Char(')'),
                werte);
        while (q.next()) {
            const QString schlüssel = q.value(5).toString();
            if (gefunden.contains(schlüssel))
                continue;
            Variant zeilen = db.lesen(q.value(1), Spaltentyp::Array);
            if (zeilen.isNull())
                zeilen = intern::liste(0);
            gefunden.insert(schlüssel,
                SafeArray::of({Variant(q.value(0).toString()),
                    zeilen,
                    Variant(int(q.value(2).toLongLong())),
                    Variant(int(q.value(3).toLongLong())),
                    Variant(q.value(4).toString())}));
        }
    }
    std::vector<Variant> antwort;
    for (const QString& schlüssel : gefaltet)
        if (const auto it = gefunden.constFind(schlüssel); it != gefunden.constEnd())
            antwort.push_back(*it);
    return alsListe(antwort);
}

Variant Session::Einlesen(const Variant& test,
    const Variant& speichern,
    Variant& datei,
    Variant& dateiNr,
    Variant& dateiName,
    Variant& bereich,
    const Variant&,
    const Variant& auftrag,
    const Variant&,
    const Variant&,
    const Variant& mandantenIK)
{
    angemeldet();
    // The invoice existence check and the processing options are the server's; the stand-in
    // reads message by message in any case.
    EinlesenAufruf a;
    a.test = !fehlt(test) && toBoolean(test);
    a.speichern = !fehlt(speichern) && toBoolean(speichern);
    a.datei = text(datei);
    // A file handed over in parts: the first call without a text reads the parts.
    if (a.datei.isEmpty() && !m_daten->dateiTeile.isEmpty())
        a.datei = std::exchange(m_daten->dateiTeile, QString());
    a.dateiName = text(dateiName);
    a.bereich = text(bereich);
    a.auftrag = text(auftrag);
    a.mandantenIK = text(mandantenIK);
    qint32 nr = fehlt(dateiNr) ? 0 : toLong(dateiNr);
    const Variant antwort = einlesen(m_daten, a, nr);
    if (!dateiNr.isMissing())
        dateiNr = Variant(int(nr));
    return antwort;
}

void Session::DateiTeilAnhängen(const Variant& teil)
{
    angemeldet();
    dateiTeilAnhängen(m_daten->dateiTeile, teil, Server::instanz().optionen().dateiTeileHöchstZeichen);
}

Variant Session::AbholListe(const Variant& bereich)
{
    angemeldet();
    return abholListe(m_daten, text(bereich));
}

Variant Session::DateiAbholen(const Variant& nummer, Variant& name, Variant& auftragsDatei)
{
    angemeldet();
    const qint32 nr = toLong(coerce(Variant(text(nummer).trimmed()), VarType::Long));
    QString n = text(name);
    QString auftrag;
    const QString inhalt = dateiAbholen(m_daten, nr, n, auftrag);
    if (!name.isMissing())
        name = Variant(n);
    if (!auftragsDatei.isMissing())
        auftragsDatei = Variant(auftrag);
    return inhalt;
}

void Session::DateiZurückgeben(const Variant& nummer)
{
    angemeldet();
    dateiZurückgeben(m_daten, toLong(coerce(Variant(text(nummer).trimmed()), VarType::Long)));
}

Variant Session::AbholenMitBestätigung()
{
    return Variant(angemeldet().abholenMitBestätigung);
}

void Session::AbholenMitBestätigungSetzen(const Variant& wert)
{
    angemeldet().abholenMitBestätigung = toBoolean(wert);
}

void Session::DateiAbholenBestätigen(const Variant& nummer)
{
    angemeldet();
    dateiAbholenBestätigen(m_daten, toLong(coerce(Variant(text(nummer).trimmed()), VarType::Long)));
}

Variant Session::FallInfo(const Variant&, const Variant&, const Variant&)
{
    // The stand-in keeps no hospital cases yet: no case is known.
    angemeldet();
    return Variant();
}

void Session::MandantenDatenÄndern(const std::vector<Variant>& werte)
{
    const SitzungsDaten& s = angemeldet();
    rechtPrüfen(s, "BerechtigungKrankenhausÄndern", QStringLiteral("Keine Berechtigung, Mandantendaten zu ändern."));
    if (werte.size() < 6)
        fehler(QStringLiteral("MandantenDatenÄndern erwartet mindestens IK, Name, Straße, PLZ, Ort und Email."));
    // IK, Name, Straße, PLZ, Ort, Email; the contact fields and the password of the client's own
    // portal are not kept by the stand-in (a password is never stored in clear).
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral(
            "UPDATE \"Krankenhaus\" SET \"Name\" = ?, \"Straße\" = ?, \"PLZ\" = ?, \"Ort\" = ?, \"Email\" = ?, "
            "\"Änderungsstand\" = COALESCE(\"Änderungsstand\", 0) + 1 WHERE \"IK\" = ?"),
        {text(werte[1]), text(werte[2]), text(werte[3]), text(werte[4]), text(werte[5]), text(werte[0]).trimmed()});
    if (q.numRowsAffected() == 0)
        fehler(QStringLiteral("Der Mandant mit dem IK ") + text(werte[0]) + QStringLiteral(" ist nicht vorhanden."));
}

} // namespace platform::server
