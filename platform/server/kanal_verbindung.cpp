// SPDX-License-Identifier: GPL-3.0-or-later
// "KanalVerbindung": the server connection through which the channel table reads its defaults
// from the partner tables and stores itself in the channel tables. Only a session with the
// right to change acceptance offices opens it, and only it hands out the protected password
// columns of those tables. Tables and columns are checked against the schema, conditions are
// parsed and bound; a statement runs in the session's transaction when one is open.
#include "platform/automation/coerce.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datenbank.h"
#include "platform/server/geheimnisse.h"
#include "platform/server/kanal_klassen.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"

#include <QSet>

namespace platform::server
{

using namespace platform::automation;

namespace
{

/// The tables the connection reads; only the channel tables it writes.
const Klasse& tabelleZulassen(const QString& name, bool schreiben)
{
    // The key directory's table under the name the channel defaults use for it.
    const QString n = Schema::schlüssel(name) == Schema::schlüssel(QStringLiteral("Schlüsselverzeichnis"))
        ? QStringLiteral("SchluesselVerzeichnis")
        : name.trimmed();
    const Klasse* k = Schema::instance().tabelle(n);
    const QString s = k ? Schema::schlüssel(k->tabelle) : QString();
    const bool kanal = s.startsWith(Schema::schlüssel(QStringLiteral("Kommunikationsweg")));
    static const QSet<QString> lesbar {Schema::schlüssel(QStringLiteral("DAV")),
        Schema::schlüssel(QStringLiteral("TrustCenter")),
        Schema::schlüssel(QStringLiteral("Rechenzentrum")),
        Schema::schlüssel(QStringLiteral("SchluesselVerzeichnis")),
        Schema::schlüssel(QStringLiteral("SchlüsselWert")),
        Schema::schlüssel(QStringLiteral("Zertifikat"))};
    if (!k || (schreiben ? !kanal : !(kanal || lesbar.contains(s))))
        serverFehler(QStringLiteral("Die Tabelle ") + name + QStringLiteral(" ist für die Kanalverbindung nicht ")
            + (schreiben ? QStringLiteral("beschreibbar.") : QStringLiteral("lesbar.")));
    return *k;
}

const Spalte& spalteZulassen(const Klasse& k, const QString& name)
{
    const Spalte* s = k.spalte(name.trimmed());
    if (!s)
        serverFehler(QStringLiteral("Das Feld ") + name + QStringLiteral(" ist in der Tabelle ") + k.tabelle
            + QStringLiteral(" nicht vorhanden."));
    return *s;
}

/// Names from element 1 of a list (element 0 is a placeholder); a text is one name.
QStringList namen(const Variant& liste)
{
    QStringList n;
    if (!liste.isArray()) {
        if (!liste.isEmpty() && !liste.isMissing())
            n << toText(liste);
        return n;
    }
    const SafeArray& a = liste.asArray();
    for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i)
        n << toText(a.at(i));
    return n;
}

/// (column, value) pairs from element 1; each pair is [column, value].
std::vector<std::pair<QString, Variant>> paare(const Variant& liste)
{
    std::vector<std::pair<QString, Variant>> p;
    if (!liste.isArray())
        serverFehler(QStringLiteral("Die Kanalverbindung erwartet eine Liste aus Feld und Wert."));
    const SafeArray& a = liste.asArray();
    for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i) {
        if (!a.at(i).isArray() || a.at(i).asArray().upperBound() - a.at(i).asArray().lowerBound() < 1)
            serverFehler(QStringLiteral("Die Kanalverbindung erwartet eine Liste aus Feld und Wert."));
        const SafeArray& paar = a.at(i).asArray();
        p.emplace_back(toText(paar.at(paar.lowerBound())), paar.at(paar.lowerBound() + 1));
    }
    return p;
}

class KanalVerbindungObjekt : public KlassenObjekt<KanalVerbindungObjekt>
{
public:
    explicit KanalVerbindungObjekt(const Klasse& k)
        : KlassenObjekt(k)
    { }

    static void declareMembers(Members<KanalVerbindungObjekt>& m)
    {
        m.method("ServerString", &KanalVerbindungObjekt::ServerString, {Param("Platzhalter")})
            // Named apart from the generic members of one table, which the object keeps.
            .method("TabelleLesen",
                &KanalVerbindungObjekt::TabelleLesen,
                {Param("Tabelle"), Param("Felder"), Param::opt("Bedingung", Variant(QString()))})
            .method("TabellenFeldLesen",
                &KanalVerbindungObjekt::TabellenFeldLesen,
                {Param("Tabelle"), Param("Feld"), Param::opt("Bedingung", Variant(QString()))})
            .method("NummerZiehen", &KanalVerbindungObjekt::NummerZiehen, {Param("Tabelle")})
            .method("Einfügen", &KanalVerbindungObjekt::Einfügen, {Param("Tabelle"), Param("Werte")})
            .method("Ändern", &KanalVerbindungObjekt::Ändern, {Param("Tabelle"), Param("Werte"), Param("Auswahl")})
            .method("Löschen", &KanalVerbindungObjekt::Löschen, {Param("Tabelle"), Param("Bedingung")})
            .method("Einstellungen", &KanalVerbindungObjekt::Einstellungen, {Param("Kennung")})
            .method("BeginTrans", &KanalVerbindungObjekt::BeginTrans)
            .method("CommitTrans", &KanalVerbindungObjekt::CommitTrans)
            .method("RollbackTrans", &KanalVerbindungObjekt::RollbackTrans);
    }

    Variant ServerString(const Variant& platzhalter)
    {
        lesenPrüfen();
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT \"Wert\" FROM \"ServerPlatzhalter\" WHERE \"Name\" = ?"), {toText(platzhalter)});
        return Variant(q.next() ? q.value(0).toString() : QString());
    }

    /// A setting's rows as the session's `Einstellungen` gives them, but with the logins of
    /// "FTP_LOGIN" in full, which the session hands out only masked.
    Variant Einstellungen(const Variant& kennung)
    {
        lesenPrüfen();
        QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"Referenz1\", \"Referenz2\", \"Wert\" FROM "
                                                    "\"Einstellung\" WHERE tessaro_fold(\"Kennung\") = "
                                                    "tessaro_fold(?) ORDER BY \"Nummer\""),
            {toText(kennung)});
        std::vector<Variant> zeilen;
        while (q.next())
            zeilen.push_back(SafeArray::of({Variant(toText(kennung)),
                Variant(q.value(0).toString()),
                Variant(q.value(1).toString()),
                Variant(q.value(2).toString())}));
        SafeArray a = intern::liste(qint32(zeilen.size()));
        for (size_t i = 0; i < zeilen.size(); ++i)
            a(qint32(i + 1)) = zeilen[i];
        return Variant(a);
    }

    Variant TabelleLesen(const Variant& tabelle, const Variant& felder, const Variant& bedingung)
    {
        const auto zeilen = lesen(toText(tabelle), namen(felder), toText(bedingung), -1);
        SafeArray ergebnis = intern::liste(qint32(zeilen.size()));
        for (size_t r = 0; r < zeilen.size(); ++r) {
            SafeArray zeile = intern::liste(qint32(zeilen[r].size()));
            for (size_t i = 0; i < zeilen[r].size(); ++i)
                zeile(qint32(i + 1)) = zeilen[r][i];
            ergebnis(qint32(r + 1)) = Variant(zeile);
        }
        return Variant(ergebnis);
    }

    Variant TabellenFeldLesen(const Variant& tabelle, const Variant& feld, const Variant& bedingung)
    {
        const auto zeilen = lesen(toText(tabelle), {toText(feld)}, toText(bedingung), 1);
        return zeilen.empty() ? Variant() : zeilen[0][0];
    }

    Variant NummerZiehen(const Variant& tabelle)
    {
        const Klasse& k = tabelleZulassen(toText(tabelle), true);
        schreibenPrüfen(k);
        return Variant(db().neueNummer(k.tabelle));
    }

    void Einfügen(const Variant& tabelle, const Variant& werte)
    {
        const Klasse& k = tabelleZulassen(toText(tabelle), true);
        schreibenPrüfen(k);
        QStringList spalten;
        QStringList fragen;
        QVariantList gebunden;
        bool mitNummer = false;
        for (const auto& [name, wert] : paare(werte)) {
            const Spalte& s = spalteZulassen(k, name);
            mitNummer = mitNummer || s.name == QLatin1String("Nummer");
            spalten << SqlBauer::name(s.name);
            fragen << QStringLiteral("?");
            gebunden << db().schreiben(wert, s.typ);
        }
        // A family row has a number of its own beside the channel's number.
        if (!mitNummer) {
            spalten << SqlBauer::name(QStringLiteral("Nummer"));
            fragen << QStringLiteral("?");
            gebunden << qlonglong(db().neueNummer(k.tabelle));
        }
        db().ausführen(QStringLiteral("INSERT INTO ") + SqlBauer::name(k.tabelle) + QStringLiteral(" (")
                + spalten.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + fragen.join(QStringLiteral(", "))
                + QLatin1Char(')'),
            gebunden);
    }

    void Ändern(const Variant& tabelle, const Variant& werte, const Variant& auswahl)
    {
        const Klasse& k = tabelleZulassen(toText(tabelle), true);
        schreibenPrüfen(k);
        QStringList zuweisungen;
        QVariantList gebunden;
        for (const auto& [name, wert] : paare(werte)) {
            const Spalte& s = spalteZulassen(k, name);
            if (s.name == QLatin1String("Nummer"))
                serverFehler(QStringLiteral("Das Feld Nummer kann nicht geändert werden."));
            zuweisungen << SqlBauer::name(s.name) + QStringLiteral(" = ?");
            gebunden << db().schreiben(wert, s.typ);
        }
        if (zuweisungen.isEmpty())
            return;
        QString where;
        if (auswahl.isArray()) {
            QStringList teile;
            for (const auto& [name, wert] : paare(auswahl)) {
                const Spalte& s = spalteZulassen(k, name);
                teile << SqlBauer::name(s.name) + QStringLiteral(" = ?");
                gebunden << db().schreiben(wert, s.typ);
            }
            where = teile.join(QStringLiteral(" AND "));
        } else {
            where = bedingungSql(k, toText(auswahl), gebunden);
        }
        if (where.isEmpty())
            serverFehler(QStringLiteral("Die Kanalverbindung ändert keine Tabelle ohne Bedingung."));
        db().ausführen(QStringLiteral("UPDATE ") + SqlBauer::name(k.tabelle) + QStringLiteral(" SET ")
                + zuweisungen.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + where,
            gebunden);
    }

    void Löschen(const Variant& tabelle, const Variant& bedingung)
    {
        const Klasse& k = tabelleZulassen(toText(tabelle), true);
        schreibenPrüfen(k);
        QVariantList gebunden;
        const QString where = bedingungSql(k, toText(bedingung), gebunden);
        if (where.isEmpty())
            serverFehler(QStringLiteral("Die Kanalverbindung löscht keine Tabelle ohne Bedingung."));
        db().ausführen(
            QStringLiteral("DELETE FROM ") + SqlBauer::name(k.tabelle) + QStringLiteral(" WHERE ") + where, gebunden);
    }

    void BeginTrans()
    {
        lesenPrüfen();
        Server::instanz().transaktionBeginnen(sitzung());
    }

    void CommitTrans()
    {
        lesenPrüfen();
        SitzungsDaten& s = sitzung();
        if (!s.transaktion)
            serverFehler(QStringLiteral("Es ist keine Transaktion offen."));
        if (!s.transaktion->db) {
            s.transaktion = nullptr;
            Server::transaktionZurückgenommen();
        }
        Datenbank& d = *s.transaktion->db;
        try {
            d.commitTrans();
        } catch (const AutomationError&) {
            s.transaktion = nullptr;
            throw;
        }
        if (d.transaktionsTiefe() == 0)
            s.transaktion = nullptr;
    }

    void RollbackTrans()
    {
        lesenPrüfen();
        SitzungsDaten& s = sitzung();
        if (!s.transaktion)
            serverFehler(QStringLiteral("Es ist keine Transaktion offen."));
        const std::shared_ptr<Transaktion> t = std::exchange(s.transaktion, nullptr);
        if (t->db)
            t->db->rollbackTrans();
    }

private:
    void schreibenPrüfen(const Klasse& k)
    {
        lesenPrüfen();
        if (!sitzung().hatRecht(k.rechtÄndern))
            rechtFehlt(QStringLiteral("Keine Berechtigung, ") + k.name + QStringLiteral(" zu ändern."), k.rechtÄndern);
    }

    QString bedingungSql(const Klasse& k, const QString& bedingung, QVariantList& gebunden)
    {
        SqlBauer bauer(
            k,
            db().dialekt(),
            [this](const Klasse& andere) { lesenPrüfen(andere); },
            [this](const Klasse& andere) { return zugriffsFilterDer(andere); });
        const SqlBauer::Teile teile = bauer.übersetzen(bedingung);
        gebunden << teile.werte;
        return teile.where;
    }

    /// Rows ordered by the table's key: family rows by their channel, the others by number.
    std::vector<std::vector<Variant>> lesen(
        const QString& tabelle, const QStringList& felder, const QString& bedingung, int höchstens)
    {
        lesenPrüfen();
        const Klasse& k = tabelleZulassen(tabelle, false);
        lesenPrüfen(k);
        std::vector<Spaltentyp> typen;
        QStringList spalten;
        for (const QString& f : felder) {
            const Spalte& s = spalteZulassen(k, f);
            typen.push_back(s.typ);
            spalten << SqlBauer::name(s.name);
        }
        if (spalten.isEmpty())
            serverFehler(QStringLiteral("Die Kanalverbindung erwartet mindestens ein Feld."));
        QVariantList gebunden;
        const QString where = bedingungSql(k, bedingung, gebunden);
        const bool familie = k.spalte(QStringLiteral("Kommunikationsweg"))
            && k.spalte(QStringLiteral("Kommunikationsweg"))->typ == Spaltentyp::Long;
        QString sql = QStringLiteral("SELECT ") + spalten.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
            + SqlBauer::name(k.tabelle);
        if (!where.isEmpty())
            sql += QStringLiteral(" WHERE ") + where;
        sql += QStringLiteral(" ORDER BY ")
            + (familie ? SqlBauer::name(QStringLiteral("Kommunikationsweg")) + QStringLiteral(", ") : QString())
            + SqlBauer::name(QStringLiteral("Nummer"));
        if (höchstens > 0)
            sql += QStringLiteral(" LIMIT ") + QString::number(höchstens);
        QSqlQuery q = db().ausführen(sql, gebunden);
        std::vector<std::vector<Variant>> zeilen;
        while (q.next()) {
            std::vector<Variant> z;
            for (qsizetype i = 0; i < spalten.size(); ++i)
                z.push_back(db().lesen(q.value(int(i)), typen[size_t(i)]));
            zeilen.push_back(std::move(z));
        }
        return zeilen;
    }
};

} // namespace

Variant kanalAnmeldungVerdecken(const QString& kennung, const Variant& wert)
{
    if (Schema::schlüssel(kennung) != Schema::schlüssel(QStringLiteral("FTP_LOGIN")) || !wert.isString())
        return wert;
    const qsizetype i = wert.asString().indexOf(QLatin1Char(':'));
    return i < 0 ? wert : Variant(wert.asString().left(i + 1) + kKennwortGespeichert);
}

ObjectRef kanalObjektErzeugen(const Klasse& k)
{
    if (k.name == QLatin1String("KanalVerbindung"))
        return std::make_shared<KanalVerbindungObjekt>(k);
    return nullptr;
}

} // namespace platform::server
