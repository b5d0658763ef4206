// SPDX-License-Identifier: GPL-3.0-or-later
// The processing-status rows ("VerarbeitungsStatus"): the rows the status service writes, their
// detail records and the monitoring rules that suppress status kinds.
#include "platform/automation/coerce.h"
#include "platform/server/datenbank.h"
#include "platform/server/session_intern.h"
#include "platform/server/status_klassen.h"
#include "platform/server/tabellen_objekt.h"

#include <QSqlQuery>

#include <utility>
#include <vector>

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;
using intern::text;

namespace
{

/// The rule fields in the order of a rule row (the status letter at position 9).
const QStringList kRegelFelder {QStringLiteral("Nummer"),
    QStringLiteral("IK"),
    QStringLiteral("Typ"),
    QStringLiteral("Richtung"),
    QStringLiteral("RegelService"),
    QStringLiteral("Ausprägung1"),
    QStringLiteral("Ausprägung2"),
    QStringLiteral("RegelDialog"),
    QStringLiteral("AusprägungStand")};

/// A detail record's object list ("1, 2, 3, ") up to its last complete entry, as the system
/// status reads it: a list cut off after a number loses that number.
QString objekteBereinigt(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    if (text.endsWith(QLatin1String(", ")))
        return text;
    const qsizetype komma = text.lastIndexOf(QLatin1Char(','));
    return komma < 0 ? QString() : text.left(komma + 1) + QLatin1Char(' ');
}

/// Stored as an empty text, not as Null, so that conditions such as "IK = ''" find it.
QString nichtNull(const QString& t)
{
    return t.isNull() ? QStringLiteral("") : t;
}

Variant namensListe(const QStringList& namen)
{
    SafeArray a = intern::liste(qint32(namen.size()));
    for (qsizetype i = 0; i < namen.size(); ++i)
        a(qint32(i + 1)) = Variant(namen[i]);
    return Variant(a);
}

class VerarbeitungsStatus : public KlassenObjekt<VerarbeitungsStatus>
{
public:
    explicit VerarbeitungsStatus(const Klasse& k)
        : KlassenObjekt(k)
    { }
    static void declareMembers(Members<VerarbeitungsStatus>& m)
    {
        m.method("RegelnLesen", &VerarbeitungsStatus::RegelnLesen, {Param::opt("Bedingung")})
            .method("VerarbeitungsStand", &VerarbeitungsStatus::VerarbeitungsStand, {Param("Nummer"), Param("Art")})
            .method("NegativlisteNummerEntfernen",
                &VerarbeitungsStatus::NegativlisteNummerEntfernen,
                {Param("GV"), Param("Nummer")})
            .method("RegelSchreiben",
                &VerarbeitungsStatus::RegelSchreiben,
                {Param::opt("IK"),
                    Param::opt("Typ"),
                    Param::opt("AusprägungStand"),
                    Param::opt("Richtung"),
                    Param::opt("RegelService"),
                    Param::opt("Ausprägung1"),
                    Param::opt("Ausprägung2"),
                    Param::opt("RegelDialog")});
    }

    /// The rules that meet the condition, as a list from 1 of rows in the order of kRegelFelder.
    Variant RegelnLesen(const Variant& bedingung)
    {
        lesenPrüfen();
        return regeln()->RecordSetLesen(namensListe(kRegelFelder), Variant(text(bedingung)));
    }

    /// The detail records of one row and kind: a list from 1 of (NummerVS, SequenzNummer, Art,
    /// Ausprägung, Anzahl, Objekte), by sequence number.
    Variant VerarbeitungsStand(const Variant& nummer, const Variant& art)
    {
        lesenPrüfen();
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT \"NummerVS\", \"SequenzNummer\", \"Art\", \"Ausprägung\", \"Anzahl\", \"Objekte\" "
                           "FROM \"VerarbeitungsStand\" WHERE \"NummerVS\" = ? AND \"Art\" = ? "
                           "ORDER BY \"SequenzNummer\", \"Nummer\""),
            {qlonglong(toLong(nummer)), qlonglong(toLong(art))});
        std::vector<Variant> zeilen;
        while (q.next()) {
            SafeArray z = intern::liste(6);
            z(1) = Variant(qint32(q.value(0).toLongLong()));
            z(2) = Variant(qint32(q.value(1).toLongLong()));
            z(3) = Variant(qint32(q.value(2).toLongLong()));
            z(4) = Variant(q.value(3).toString());
            z(5) = Variant(qint32(q.value(4).toLongLong()));
            z(6) = Variant(q.value(5).toString());
            zeilen.emplace_back(std::move(z));
        }
        SafeArray a = intern::liste(qint32(zeilen.size()));
        for (size_t i = 0; i < zeilen.size(); ++i)
            a(qint32(i + 1)) = zeilen[i];
        return Variant(a);
    }

    /// Takes the message `nummer` out of the negative lists of the procedure `gv`: out of the
    /// objects of each detail record (kind 1) that names it, counting the row's messages and
    /// errors down once for each; a row left without errors is closed. The rows are read and
    /// written under their lock, so that two users setting messages of one list to processed at
    /// once take out both and count both.
    void NegativlisteNummerEntfernen(const Variant& gv, const Variant& nummer)
    {
        ändernPrüfen();
        if (fehlt(gv) || fehlt(nummer))
            serverFehler(QStringLiteral("Verfahren und Nachricht der Negativliste müssen angegeben sein."));
        const QString gesucht = QLatin1Char(' ') + QString::number(toLong(nummer)) + QStringLiteral(", ");
        Datenbank& d = db();
        d.beginTrans();
        try {
            QSqlQuery zeilen = d.ausführen(QStringLiteral("SELECT \"Nummer\", \"Anzahl\", \"AnzahlFehler\" FROM "
                                                          "\"VerarbeitungsStatus\" WHERE \"Typ\" = 'NegativListe' AND "
                                                          "\"GV\" = ? ORDER BY \"Nummer\"")
                    + (d.dialekt() == Dialekt::PostgreSQL ? QStringLiteral(" FOR UPDATE") : QString()),
                {qlonglong(toLong(gv))});
            struct Zeile
            {
                qlonglong nummer;
                qint64 anzahl;
                qint64 fehler;
            };
            std::vector<Zeile> liste;
            while (zeilen.next())
                liste.push_back(
                    {zeilen.value(0).toLongLong(), zeilen.value(1).toLongLong(), zeilen.value(2).toLongLong()});
            zeilen.finish();
            for (Zeile& z : liste) {
                QSqlQuery details
                    = d.ausführen(QStringLiteral("SELECT \"Nummer\", \"Objekte\" FROM \"VerarbeitungsStand\" "
                                                 "WHERE \"NummerVS\" = ? AND \"Art\" = 1"),
                        {z.nummer});
                std::vector<std::pair<qlonglong, QString>> geändert;
                while (details.next()) {
                    QString objekte = QLatin1Char(' ') + objekteBereinigt(details.value(1).toString());
                    if (!objekte.contains(gesucht))
                        continue;
                    objekte.replace(gesucht, QStringLiteral(" "));
                    geändert.emplace_back(details.value(0).toLongLong(), objekte.mid(1));
                }
                details.finish();
                if (geändert.empty())
                    continue;
                for (const auto& [detail, objekte] : geändert)
                    d.ausführen(
                        QStringLiteral("UPDATE \"VerarbeitungsStand\" SET \"Objekte\" = ? WHERE \"Nummer\" = ?"),
                        {objekte, detail});
                z.anzahl -= qint64(geändert.size());
                z.fehler -= qint64(geändert.size());
                if (z.fehler <= 0)
                    d.ausführen(
                        QStringLiteral("UPDATE \"VerarbeitungsStatus\" SET \"Anzahl\" = ?, \"AnzahlFehler\" = 0, "
                                       "\"IstAktuell\" = ?, \"IstAbgeschlossen\" = ? WHERE \"Nummer\" = ?"),
                        {qlonglong(z.anzahl),
                            d.schreiben(Variant(false), Spaltentyp::Boolean),
                            d.schreiben(Variant(true), Spaltentyp::Boolean),
                            z.nummer});
                else
                    d.ausführen(
                        QStringLiteral("UPDATE \"VerarbeitungsStatus\" SET \"Anzahl\" = ?, \"AnzahlFehler\" = ? "
                                       "WHERE \"Nummer\" = ?"),
                        {qlonglong(z.anzahl), qlonglong(z.fehler), z.nummer});
            }
            d.commitTrans();
        } catch (...) {
            d.rollbackTrans();
            throw;
        }
    }

    /// Stores a rule: the rule of the same client, type, status letter, direction and
    /// characteristics gets the new service text and dialog value, else a new rule is added.
    /// Changing rules needs the right to change services; a user's own defaults (type
    /// "Benutzer" for the own login) need none.
    void RegelSchreiben(const Variant& ik,
        const Variant& typ,
        const Variant& stand,
        const Variant& richtung,
        const Variant& regelService,
        const Variant& ausprägung1,
        const Variant& ausprägung2,
        const Variant& regelDialog)
    {
        const bool eigeneVorgabe = text(typ) == QLatin1String("Benutzer")
            && text(ausprägung1).compare(sitzung().kennung, Qt::CaseInsensitive) == 0;
        if (eigeneVorgabe)
            lesenPrüfen();
        else
            ändernPrüfen();
        if (text(typ).trimmed().isEmpty())
            serverFehler(QStringLiteral("Eine Regel braucht einen Typ."));
        QStringList schlüssel;
        for (const Variant* v : {&ik, &typ, &stand, &richtung, &ausprägung1, &ausprägung2})
            schlüssel << nichtNull(text(*v));
        QSqlQuery q
            = db().ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"VerarbeitungsRegel\" WHERE \"IK\" = ? AND "
                                            "\"Typ\" = ? AND \"AusprägungStand\" = ? AND \"Richtung\" = ? AND "
                                            "\"Ausprägung1\" = ? AND \"Ausprägung2\" = ?"),
                {schlüssel[0], schlüssel[1], schlüssel[2], schlüssel[3], schlüssel[4], schlüssel[5]});
        const QString dialog = nichtNull(fehlt(regelDialog) ? QString() : toText(regelDialog));
        if (q.next()) {
            db().ausführen(
                QStringLiteral(
                    "UPDATE \"VerarbeitungsRegel\" SET \"RegelService\" = ?, \"RegelDialog\" = ? WHERE \"Nummer\" = ?"),
                {nichtNull(text(regelService)), dialog, q.value(0)});
            return;
        }
        db().ausführen(
            QStringLiteral("INSERT INTO \"VerarbeitungsRegel\" (\"Nummer\", \"IK\", \"Typ\", \"AusprägungStand\", "
                           "\"Richtung\", \"Ausprägung1\", \"Ausprägung2\", \"RegelService\", \"RegelDialog\") "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {qlonglong(db().neueNummer(QStringLiteral("VerarbeitungsRegel"))),
                schlüssel[0],
                schlüssel[1],
                schlüssel[2],
                schlüssel[3],
                schlüssel[4],
                schlüssel[5],
                nichtNull(text(regelService)),
                dialog});
    }

private:
    /// The rules table, read through its own class so that conditions are checked as for every
    /// class.
    TabellenObjekt* regeln()
    {
        if (!m_regeln) {
            m_regeln
                = std::make_unique<TabellenObjekt>(*Schema::instance().klasse(QStringLiteral("VerarbeitungsRegel")));
            m_regeln->binden(Server::instanz().sitzung(sitzung().token));
        }
        return m_regeln.get();
    }
    std::unique_ptr<TabellenObjekt> m_regeln;
};

} // namespace

ObjectRef verarbeitungsStatusObjekt(const Klasse& k)
{
    return std::make_shared<VerarbeitungsStatus>(k);
}

} // namespace platform::server
