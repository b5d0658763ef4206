// SPDX-License-Identifier: GPL-3.0-or-later
// Bindings between messages and the routing of a message: the members of "Nachricht" that the
// message lists and dialogs ask about condensed and bound messages, and the tables joined to
// messages (supplements, assignment to files, bindings) as classes limited to the messages the
// user may see.
//
// A binding row (table "NachrichtenBindung") says that message `Nachricht` is bound into message
// `GebundenAn`: a condensed message into the one that condenses it, an error message into the one
// it answers, a copy's original into the copy (object type 27). Rows of other object types bind a
// message to a partner (23 a hospital, 26 a group of insurers) and are no message bindings. A
// message's `Bindungen` lists the messages bound into it (from element 1), its `GebundenAn` the
// (Null, object type, number) entries of those it is bound into.
#include "platform/automation/coerce.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/nachricht.h"
#include "platform/server/nummern_bedingung.h"
#include "platform/server/session.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>

#include <algorithm>

namespace platform::server
{

using namespace platform::automation;

namespace
{

constexpr int ObjektTypNachricht = 27;

/// The condition that a binding row binds two messages: the table also binds messages to their
/// partners (a hospital, a group of insurers), whose numbers are not message numbers. A row that
/// names no object type is taken as a message's.
QString nachrichtenBindung(const QString& tabelle = QString())
{
    return QStringLiteral("COALESCE(") + (tabelle.isEmpty() ? QString() : tabelle + QLatin1Char('.'))
        + QStringLiteral("\"ObjektTyp\", ") + QString::number(ObjektTypNachricht) + QStringLiteral(") = ")
        + QString::number(ObjektTypNachricht);
}

/// The message numbers of a list text ("IN (1, 2, 3)", "(1, 2)" or "1, 2"): only the numbers are
/// taken, so the text never reaches the SQL.
std::vector<qint32> nummernDerListe(const Variant& liste)
{
    std::vector<qint32> n;
    if (liste.isArray()) {
        const SafeArray a = liste.asArray();
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i)
            if (!intern::fehlt(a.at(i)) && !a.at(i).isNull() && a.at(i).isNumeric())
                n.push_back(toLong(a.at(i)));
        return n;
    }
    static const QRegularExpression zahl(QStringLiteral("-?\\d+"));
    for (auto m = zahl.globalMatch(intern::text(liste)); m.hasNext();)
        n.push_back(m.next().captured(0).toInt());
    return n;
}

QString inListe(const std::vector<qint32>& nummern)
{
    QStringList l;
    for (qint32 n : nummern)
        l << QString::number(n);
    return QStringLiteral("(") + (l.isEmpty() ? QStringLiteral("NULL") : l.join(QStringLiteral(", ")))
        + QLatin1Char(')');
}

/// The condition that a message column names a message the user may see.
QString sichtbar(const QString& spalte, const QString& filter)
{
    return SqlBauer::name(spalte) + QStringLiteral(" IN (SELECT \"Nummer\" FROM \"Nachricht\"")
        + (filter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filter) + QLatin1Char(')');
}

/// The message a message is bound into (the newest binding); 0 for none.
qint32 gebundenAn(Datenbank& db, const QString& filter, qint32 nummer)
{
    // Kept prepared per connection: a list asks it for many messages, and preparing took longer
    // than the look-up.
    QSqlQuery q = db.vorbereitet(
        QStringLiteral("SELECT \"GebundenAn\" FROM \"NachrichtenBindung\" WHERE \"Nachricht\" = ? AND ")
        + nachrichtenBindung() + QStringLiteral(" AND ") + sichtbar(QStringLiteral("Nachricht"), filter)
        + QStringLiteral(" AND ") + sichtbar(QStringLiteral("GebundenAn"), filter)
        + QStringLiteral(" ORDER BY \"Nummer\" DESC"));
    const auto abschluss = qScopeGuard([&q] { q.finish(); });
    db.ausführen(q, {qlonglong(nummer)});
    return q.next() ? qint32(q.value(0).toLongLong()) : 0;
}

/// Rows (flag, message of the list, the other message, object type, the other's variant name)
/// of the bindings from (`richtung` "Nachricht") or into (`richtung` "GebundenAn") the listed
/// messages.
Variant bindungsZeilen(Datenbank& db, const QString& filter, const Variant& liste, bool vonDerListe)
{
    const std::vector<qint32> nummern = nummernDerListe(liste);
    SafeArray zeilen(1, 0);
    if (nummern.empty())
        return zeilen;
    const QString eigene = vonDerListe ? QStringLiteral("b.\"Nachricht\"") : QStringLiteral("b.\"GebundenAn\"");
    const QString andere = vonDerListe ? QStringLiteral("b.\"GebundenAn\"") : QStringLiteral("b.\"Nachricht\"");
    const QString f = filter.isEmpty() ? QString() : QStringLiteral(" AND ") + filter;
    const NummernBedingung in = imListe(db, nummern);
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT ") + eigene + QStringLiteral(", ") + andere
            + QStringLiteral(
                ", b.\"ObjektTyp\", n.\"NachrichtenKennung\" FROM \"NachrichtenBindung\" b JOIN \"Nachricht\" n ON "
                "n.\"Nummer\" = ")
            + andere + QStringLiteral(" WHERE ") + eigene + in.sql + QStringLiteral(" AND ")
            + nachrichtenBindung(QStringLiteral("b"))
            // Both ends must be messages the user may see: looked up by number, row by row. As
            // "IN (SELECT …)" SQLite copied the numbers of all messages into a table, twice per call.
            + QStringLiteral(" AND EXISTS (SELECT 1 FROM \"Nachricht\" WHERE \"Nachricht\".\"Nummer\" = ") + eigene + f
            + QStringLiteral(") AND EXISTS (SELECT 1 FROM \"Nachricht\" WHERE \"Nachricht\".\"Nummer\" = ") + andere + f
            + QStringLiteral(") ORDER BY b.\"Nummer\" DESC"),
        in.werte);
    while (q.next())
        zeilen.append(SafeArray::of({Variant(true),
            Variant(int(q.value(0).toLongLong())),
            Variant(int(q.value(1).toLongLong())),
            Variant(int(q.value(2).toLongLong())),
            Variant(q.value(3).isNull() ? QString(QLatin1String("")) : q.value(3).toString())}));
    return zeilen;
}

Variant& slot(Args& args, size_t i)
{
    if (args.positional.size() <= i)
        args.positional.resize(i + 1, Variant::missing());
    return args.positional[i];
}

QString einWert(Datenbank& db, const QString& sql, const QVariantList& werte)
{
    // Prepared once per connection: a routing asks its four partners on every message read.
    QSqlQuery q = db.vorbereitet(sql);
    // A kept statement left open would hold its read snapshot: finished on every way out.
    struct Abschluss
    {
        QSqlQuery& q;
        ~Abschluss() { q.finish(); }
    } abschluss {q};
    db.ausführen(q, werte);
    return q.next() && !q.value(0).isNull() ? q.value(0).toString() : QString();
}

/// The column of the communication partner that names its acceptance office for a procedure.
QString davSpalte(qint32 gesetzesVorlage)
{
    switch (gesetzesVorlage) {
    case 2:
        return QStringLiteral("DAV302");
    case 3:
    case 4:
        return QStringLiteral("DAV3014");
    case 7:
    case 8:
        return QStringLiteral("DAV105");
    case 9:
        return QStringLiteral("DAVPKV");
    default:
        return QStringLiteral("DAV");
    }
}

/// Routing(procedure, kind, hospital IK, partner IK, code, paper route, reference): the partners a
/// message of the hospital to the partner goes through, as the stand-in finds them in its partner
/// tables: 1 hospital group, 2 hospital, 3 data centre of the hospital's in-house partner, 4 the
/// acceptance office (DAV) of the partner's communication partner, 5 the insurer group (from the
/// reference (table, column, number) when one is given, else the insurer's group), 6 the partner,
/// 7 the code. Unknown partners give "".
Variant routing(
    Datenbank& db, TabellenObjekt& objekt, Args& args, const std::function<void(const Klasse&)>& lesenPrüfen)
{
    const Variant vorlage = slot(args, 0);
    const qint32 gv = intern::fehlt(vorlage) || !vorlage.isNumeric() ? 0 : toLong(vorlage);
    const QString kh = intern::text(slot(args, 2)).trimmed();
    const QString partner = intern::text(slot(args, 3)).trimmed();
    SafeArray r(0, 7);
    for (qint32 i = 0; i <= 7; ++i)
        r(i) = Variant(QString(QLatin1String("")));
    r(0) = Variant::null();
    r(2) = Variant(kh);
    r(6) = Variant(partner);
    r(7) = Variant(intern::text(slot(args, 4)));
    r(1) = Variant(einWert(db,
        QStringLiteral("SELECT g.\"IK\" FROM \"Krankenhaus\" k JOIN \"KrankenhausGruppe\" g ON g.\"Nummer\" = "
                       "k.\"KrankenhausGruppe\" WHERE k.\"IK\" = ?"),
        {kh}));
    r(3) = Variant(einWert(db,
        QStringLiteral("SELECT r.\"IK\" FROM \"InhausPartner\" i JOIN \"Rechenzentrum\" r ON r.\"Nummer\" = "
                       "i.\"RechenZentrumNr\" WHERE i.\"IK\" = ?"),
        {kh}));
    QString gruppe;
    const Variant bezug = slot(args, 6);
    if (bezug.isArray()) {
        // The reference names table, column and record: read through the schema and the rights.
        const SafeArray b = bezug.asArray();
        const qint32 u = b.lowerBound();
        if (b.upperBound() >= u + 2) {
            const Klasse* k = Schema::instance().tabelle(intern::text(b.at(u)));
            const Spalte* s = k ? k->spalte(intern::text(b.at(u + 1))) : nullptr;
            if (k && s && !s->geschützt && !k->intern && b.at(u + 2).isNumeric()) {
                // The column is read through the class's own object, whose client filter keeps
                // other clients' records out.
                lesenPrüfen(*k);
                const ObjectRef o = serverObjektErzeugen(k->name);
                auto* t = dynamic_cast<TabellenObjekt*>(o.get());
                if (!t)
                    serverFehler(QStringLiteral("Die Tabelle ") + k->tabelle
                        + QStringLiteral(" kann nicht als Bezug des Routings gelesen werden."));
                t->binden(objekt.gebundeneSitzung());
                const Variant w = t->FeldLesen(Variant(s->name),
                    Variant(QStringLiteral("WHERE Nummer = ") + QString::number(toLong(b.at(u + 2)))));
                gruppe = w.isNull() || w.isEmpty() ? QString() : intern::text(w);
            }
        }
    }
    if (gruppe.isEmpty())
        gruppe = einWert(db,
            QStringLiteral("SELECT g.\"IK\" FROM \"Krankenkasse\" k JOIN \"KrankenkassenGruppe\" g ON g.\"Nummer\" = "
                           "k.\"KrankenkassenGruppe\" WHERE k.\"IK\" = ?"),
            {partner});
    r(5) = Variant(gruppe);
    const QString dav = SqlBauer::name(davSpalte(gv));
    r(4) = Variant(einWert(db,
        QStringLiteral("SELECT d.\"IK\" FROM \"KommunikationsPartner\" p JOIN \"DAV\" d ON d.\"Nummer\" = p.") + dav
            + QStringLiteral(" WHERE p.\"IK\" IN (?, ?) ORDER BY p.\"Nummer\""),
        {gruppe, partner}));
    return r;
}

/// The tables joined to messages: their rows belong to the message their link column names, and
/// the user sees and changes only those of the messages it may see.
class NachrichtenAnhang : public TabellenObjekt
{
public:
    NachrichtenAnhang(const Klasse& k, QString verknüpfung)
        : TabellenObjekt(k)
        , m_verknüpfung(std::move(verknüpfung))
    { }

protected:
    QString zugriffsFilter() override
    {
        const auto erlaubt = erlaubteMandanten(sitzung());
        if (!erlaubt)
            return {};
        return sichtbar(m_verknüpfung, nachrichtenMandantenFilter(sitzung()));
    }
    void datensatzPrüfen() override
    {
        const Variant nr = wert(m_verknüpfung);
        if (intern::fehlt(nr) || nr.isNull() || toLong(nr) <= 0)
            return;
        // A row may name a message not (yet) stored; only a foreign one is refused, and for a
        // user of every client none is foreign.
        if (!erlaubteMandanten(sitzung()))
            return;
        if (nachrichtensicht(db(), sitzung(), toLong(nr)) == Nachrichtensicht::Fremd)
            serverFehler(QStringLiteral("Keine Berechtigung für die Nachrichten dieses Mandanten."));
    }

private:
    QString m_verknüpfung;
};

} // namespace

bool bindungsMemberBekannt(const QString& key)
{
    for (const char* m : {"NummerGebundeneNachricht",
             "StatusGebundeneNachricht",
             "NachrichtenBindungenAnzeigen",
             "NachrichtenGebundenAnAnzeigen",
             "Routing"})
        if (key == memberKey(QString::fromUtf8(m)))
            return true;
    return false;
}

Variant bindungsMember(Datenbank& db,
    TabellenObjekt& objekt,
    const QString& filter,
    const QString& key,
    Args& args,
    const std::function<void(const Klasse&)>& lesenPrüfen)
{
    if (key == memberKey(QStringLiteral("NummerGebundeneNachricht"))) {
        const Variant nr = slot(args, 0);
        return Variant(int(intern::fehlt(nr) ? 0 : gebundenAn(db, filter, toLong(nr))));
    }
    if (key == memberKey(QStringLiteral("StatusGebundeneNachricht"))) {
        // The status of the message this one is bound into; its number goes back in the second
        // argument, and a number already there is taken as it is.
        const Variant nr = slot(args, 0);
        Variant& gemerkt = slot(args, 1);
        qint32 an = intern::fehlt(gemerkt) || !gemerkt.isNumeric() ? 0 : toLong(gemerkt);
        if (an <= 0)
            an = intern::fehlt(nr) ? 0 : gebundenAn(db, filter, toLong(nr));
        if (args.isByRef(1))
            gemerkt = Variant(int(an));
        if (an <= 0)
            return Variant(QString(QLatin1String("")));
        return Variant(einWert(db,
            QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?")
                + (filter.isEmpty() ? QString() : QStringLiteral(" AND ") + filter),
            {qlonglong(an)}));
    }
    if (key == memberKey(QStringLiteral("NachrichtenBindungenAnzeigen")))
        return bindungsZeilen(db, filter, slot(args, 1), true);
    if (key == memberKey(QStringLiteral("NachrichtenGebundenAnAnzeigen")))
        return bindungsZeilen(db, filter, slot(args, 1), false);
    // Two routings share the name: the insurer dialog's with five arguments, all by reference, and
    // the messages' with seven (callers leave trailing ones out and pass values).
    bool alleByRef = args.positional.size() == 5;
    for (size_t i = 0; alleByRef && i < 5; ++i)
        alleByRef = args.isByRef(i);
    if (alleByRef) {
        if (const Klasse* kk = Schema::instance().klasse(QStringLiteral("Krankenkasse")))
            lesenPrüfen(*kk);
        return kostenträgerRouting(db, args);
    }
    return routing(db, objekt, args, lesenPrüfen);
}

namespace
{

/// Binds `gebunden` into `nachricht` in the binding table unless a row binds it already.
void bindungEinfügen(Datenbank& db, qint32 nachricht, qint32 gebunden)
{
    QSqlQuery da = db.ausführen(
        QStringLiteral("SELECT 1 FROM \"NachrichtenBindung\" WHERE \"GebundenAn\" = ? AND \"Nachricht\" = ? AND ")
            + nachrichtenBindung(),
        {qlonglong(nachricht), qlonglong(gebunden)});
    if (da.next())
        return;
    da.finish();
    db.ausführen(QStringLiteral("INSERT INTO \"NachrichtenBindung\" (\"Nummer\", \"Nachricht\", \"GebundenAn\", "
                                "\"ObjektTyp\", \"Art\") VALUES (?, ?, ?, ?, ?)"),
        {qlonglong(db.neueNummer(QStringLiteral("NachrichtenBindung"))),
            qlonglong(gebunden),
            qlonglong(nachricht),
            qlonglong(ObjektTypNachricht),
            QStringLiteral("Bindung")});
}

bool enthält(const std::vector<qint32>& nummern, qint32 n)
{
    return std::find(nummern.begin(), nummern.end(), n) != nummern.end();
}

} // namespace

std::vector<qint32> bindungsNummern(const Variant& liste)
{
    std::vector<qint32> n;
    if (!liste.isArray() || liste.asArray().dimensions() != 1)
        return n;
    const SafeArray& a = liste.asArray();
    for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i)
        if (const Variant& v = a.at(i); !intern::fehlt(v) && !v.isNull() && v.isNumeric() && toLong(v) > 0)
            n.push_back(toLong(v));
    return n;
}

Variant bindungsListe(const std::vector<qint32>& nummern)
{
    SafeArray l = SafeArray::of({Variant::null()});
    for (qint32 n : nummern)
        l.append(Variant(n));
    return Variant(l);
}

void bindungenAbgleichen(Datenbank& db, qint32 nachricht, const Variant& bindungen)
{
    std::vector<qint32> neu = bindungsNummern(bindungen);
    neu.erase(std::remove(neu.begin(), neu.end(), nachricht), neu.end());
    // Only the message bindings: a partner binding whose partner number equals the message's stays.
    db.ausführen(QStringLiteral("DELETE FROM \"NachrichtenBindung\" WHERE \"GebundenAn\" = ? AND ")
            + nachrichtenBindung()
            + (neu.empty() ? QString() : QStringLiteral(" AND \"Nachricht\" NOT IN ") + inListe(neu)),
        {qlonglong(nachricht)});
    for (qint32 n : neu)
        bindungEinfügen(db, nachricht, n);
}

std::optional<Variant> bindungenNachÄnderung(Datenbank& db, qint32 nachricht, const Bindungsänderung& änderung)
{
    // Locked with the read: a writer of the list in another session waits for this transaction,
    // and on SQLite the write transaction holds the file already.
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Bindungen\" FROM \"Nachricht\" WHERE \"Nummer\" = ?")
            + (db.dialekt() == Dialekt::PostgreSQL ? QStringLiteral(" FOR UPDATE") : QString()),
        {qlonglong(nachricht)});
    if (!q.next())
        return std::nullopt;
    const Variant gespeichert = db.lesen(q.value(0), Spaltentyp::Array);
    q.finish();
    SafeArray liste = SafeArray::of({Variant::null()});
    std::vector<qint32> drin;
    if (gespeichert.isArray() && gespeichert.asArray().dimensions() == 1) {
        const SafeArray& a = gespeichert.asArray();
        for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i) {
            const Variant& v = a.at(i);
            const bool nummer = !intern::fehlt(v) && !v.isNull() && v.isNumeric();
            if (nummer && enthält(änderung.weg, toLong(v)))
                continue;
            liste.append(v);
            if (nummer)
                drin.push_back(toLong(v));
        }
    }
    for (qint32 n : änderung.hinzu)
        if (!enthält(drin, n)) {
            liste.append(Variant(n));
            drin.push_back(n);
        }
    return Variant(liste);
}

void bindungszeilenÄndern(Datenbank& db, qint32 nachricht, const Bindungsänderung& änderung)
{
    if (!änderung.weg.empty())
        db.ausführen(QStringLiteral("DELETE FROM \"NachrichtenBindung\" WHERE \"GebundenAn\" = ? AND ")
                + nachrichtenBindung() + QStringLiteral(" AND \"Nachricht\" IN ") + inListe(änderung.weg),
            {qlonglong(nachricht)});
    for (qint32 n : änderung.hinzu)
        if (n != nachricht)
            bindungEinfügen(db, nachricht, n);
}

ObjectRef nachrichtenAnhangErzeugen(const Klasse& klasse)
{
    if (nachrichtenZusatzTabellen().contains(klasse.tabelle))
        return std::make_shared<NachrichtenAnhang>(klasse, QStringLiteral("NachrichtNr"));
    if (klasse.tabelle == QLatin1String("NachrichtenZuordnung")
        || klasse.tabelle == QLatin1String("NachrichtenBindung"))
        return std::make_shared<NachrichtenAnhang>(klasse, QStringLiteral("Nachricht"));
    return nullptr;
}

} // namespace platform::server
