// SPDX-License-Identifier: GPL-3.0-or-later
// The hospital case "FallKH" and the insurer case "FallKK": read and written by position
// (FallKHLesen with 34 slots, FallKKLesen/FallKKSchreiben with their value arrays) or by name
// (FallKHLesen/FallKHSchreiben with named fields). Both work on the current record of the
// object, and only on cases of the clients the session's user may see (mandanten_filter.cpp): a
// hospital case belongs to the client of its hospital IK (and "KHNr", which follows the IK), an
// insurer case to that of its own hospital IK and that of its hospital case; at an insurer
// installation an insurer case belongs to its insurer, a hospital case to its insurer cases'.
#include "platform/automation/coerce.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/nachricht.h"
#include "platform/server/nachrichten_zusatz_qs.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"

#include <QSqlQuery>

namespace platform::server
{

using namespace platform::automation;

qint32 krankenhausNummerDesIK(Datenbank& db, const QString& ik)
{
    return partnerNummerDesIK(db, false, ik);
}

namespace
{

/// The common part of both case classes: the current record, found by number when the caller
/// names one, and the client check of the hospital a case is written for.
class FallObjekt : public TabellenObjekt
{
public:
    using TabellenObjekt::TabellenObjekt;

protected:
    /// Makes the record of `nummer` (or, for 0, the current one) the one read or written;
    /// -90000 when there is none the user may see.
    void datensatzWählen(qint32 nummer)
    {
        if (bearbeitet() || (hatAktuellenDatensatz() && (nummer <= 0 || aktuelleNummer() == nummer)))
            return;
        if (nummer <= 0)
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        öffnen(QStringLiteral("Nummer = ") + QString::number(nummer), QString(), false);
        if (!hatAktuellenDatensatz())
            serverFehler(
                QStringLiteral("Der Fall ") + QString::number(nummer) + QStringLiteral(" ist nicht vorhanden."));
    }
    /// Puts the current record into edit mode unless it is already being added or edited: the
    /// dialogs write notes and states with the write member and Update alone.
    void bearbeiten(qint32 nummer)
    {
        datensatzWählen(nummer);
        if (!bearbeitet())
            Edit();
    }

    /// The client (hospital number) of a hospital IK; 0 when no hospital has it.
    qint32 krankenhausNummer(const QString& ik) { return krankenhausNummerDesIK(db(), ik); }
    /// Refuses the hospital `kh` where the hospitals are the clients; at an insurer a hospital is
    /// no client, there the case's insurers decide.
    void krankenhausPrüfen(qint32 kh)
    {
        if (!sitzung().kassenMandanten)
            mandantPrüfen(kh);
    }
    /// Refuses the hospital case `fall` when the user may not see it.
    void fallPrüfen(qint32 fall)
    {
        if (!fallSichtbar(db(), sitzung(), fall))
            serverFehler(QStringLiteral("Keine Berechtigung für die Fälle dieses Mandanten."));
    }
    void mandantPrüfen(qint32 mandant)
    {
        if (mandant <= 0)
            return;
        const auto erlaubt = erlaubteMandanten(sitzung());
        if (erlaubt && std::find(erlaubt->begin(), erlaubt->end(), mandant) == erlaubt->end())
            serverFehler(QStringLiteral("Keine Berechtigung für die Fälle dieses Mandanten."));
    }

    /// A value as the column stores it: the empty date (0) is no date.
    static Variant gespeichert(const Variant& w, Spaltentyp typ)
    {
        if (typ == Spaltentyp::Date && w.isDate() && w.asDate() == 0)
            return Variant::null();
        return w;
    }
    /// A stored value as the dialogs keep it: no date is the empty date, a missing text "".
    static Variant gelesen(const Variant& w, Spaltentyp typ)
    {
        if (!w.isNull() && !w.isEmpty())
            return w;
        switch (typ) {
        case Spaltentyp::Date:
            return Variant::date(0);
        case Spaltentyp::String:
            return Variant(QString(QLatin1String("")));
        case Spaltentyp::Boolean:
            return Variant(false);
        case Spaltentyp::Array:
            return Variant(SafeArray(0, -1));
        default:
            return Variant(0);
        }
    }
};

class FallKH : public FallObjekt
{
public:
    explicit FallKH(const Klasse& k)
        : FallObjekt(k)
    { }

protected:
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        if (kind != InvokeKind::Method && kind != InvokeKind::PropertyGet)
            return false;
        const QString key = memberKey(member);
        if (key == memberKey(QStringLiteral("FallKHLesen"))) {
            lesen(args);
            return true;
        }
        if (key == memberKey(QStringLiteral("FallKHSchreiben"))) {
            schreiben(args);
            return true;
        }
        if (key == memberKey(QStringLiteral("FallNeuAufbauen"))) {
            ändernPrüfen();
            fallPrüfen(args.positional.empty() || intern::fehlt(args.positional[0]) ? 0 : toLong(args.positional[0]));
            args.result = Variant(int(fallNeuAufbauen(db(),
                nachrichtenMandantenFilter(sitzung()),
                args.positional.empty() || intern::fehlt(args.positional[0]) ? 0 : toLong(args.positional[0]),
                args.positional.size() > 1 ? args.positional[1] : Variant::missing(),
                args.positional.size() > 2 ? intern::text(args.positional[2]).trimmed() : QString(),
                args.positional.size() > 3 ? intern::text(args.positional[3]).trimmed() : QString(),
                sitzung().kennung,
                [this](qint32 kh) { krankenhausPrüfen(kh); })));
            return true;
        }
        if (key == memberKey(QStringLiteral("FelderUpdaten")) && args.positional.size() >= 2
            && args.positional[1].isArray()) {
            felderUpdaten(args.positional[0], args.positional[1].asArray());
            return true;
        }
        return false;
    }
    QString zugriffsFilter() override { return fallKHMandantenFilter(sitzung()); }
    QString einzelZugriffsFilter() override { return einzelfallKHMandantenFilter(sitzung()); }
    /// A case belongs to the hospital of its IK; "KHNr" follows the IK and counts only for an IK
    /// that names no hospital.
    void datensatzPrüfen() override
    {
        const Variant nr = wert(QStringLiteral("KHNr"));
        const qint32 kh = krankenhausNummer(intern::text(wert(QStringLiteral("IKKH"))));
        if (kh > 0 && (intern::fehlt(nr) || nr.isNull() || toLong(nr) != kh))
            setzen(QStringLiteral("KHNr"), Variant(int(kh)));
        krankenhausPrüfen(kh > 0 ? kh : (intern::fehlt(nr) || nr.isNull() ? 0 : toLong(nr)));
    }

private:
    static const Spalte* feld(const QString& name)
    {
        const QString key = memberKey(name);
        for (const Spalte& s : fallKHFelder())
            if (memberKey(s.name) == key)
                return &s;
        return nullptr;
    }

    void lesen(Args& args)
    {
        lesenPrüfen();
        qint32 nummer = 0;
        for (const NamedArgument& n : args.named)
            if (memberKey(n.name) == memberKey(QStringLiteral("Nummer")) && !intern::fehlt(n.value))
                nummer = toLong(n.value);
        if (args.named.empty() && !args.positional.empty() && !intern::fehlt(args.positional[0])
            && !hatAktuellenDatensatz())
            nummer = toLong(args.positional[0]);
        datensatzWählen(nummer);
        for (NamedArgument& n : args.named) {
            const Spalte* s = feld(n.name);
            if (!s)
                serverFehler(QStringLiteral("Das Feld ") + n.name + QStringLiteral(" des Falls ist nicht bekannt."));
            n.value = gelesen(wert(s->name), s->typ);
        }
        const std::vector<Spalte>& felder = fallKHFelder();
        for (size_t i = 0; i < args.positional.size() && i < felder.size(); ++i)
            if (args.isByRef(i))
                args.positional[i] = gelesen(wert(felder[i].name), felder[i].typ);
    }

    void schreiben(Args& args)
    {
        ändernPrüfen();
        qint32 nummer = 0;
        std::vector<std::pair<const Spalte*, Variant>> werte;
        for (const NamedArgument& n : args.named) {
            const Spalte* s = feld(n.name);
            if (!s)
                serverFehler(QStringLiteral("Das Feld ") + n.name + QStringLiteral(" des Falls ist nicht bekannt."));
            if (s->name == QLatin1String("Nummer")) {
                nummer = intern::fehlt(n.value) ? 0 : toLong(n.value);
                continue;
            }
            if (!n.value.isMissing())
                werte.emplace_back(s, gespeichert(n.value, s->typ));
        }
        bearbeiten(nummer);
        for (const auto& [s, w] : werte)
            setzen(s->name, w);
        datensatzPrüfen();
    }

    /// FelderUpdaten on a hospital case: "KHNr" follows the IK the case has after the update, and
    /// the user must be allowed the client it then belongs to.
    void felderUpdaten(const Variant& nummer, const SafeArray& a)
    {
        ändernPrüfen();
        QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"IKKH\", \"KHNr\" FROM \"FallKH\" WHERE \"Nummer\" = ?"),
            {qlonglong(toLong(nummer))});
        QString ik = q.next() ? q.value(0).toString() : QString();
        qint32 khNr = qint32(q.value(1).toLongLong());
        std::vector<Variant> paare;
        bool mandantGeändert = false;
        for (qint32 i = std::max(a.lowerBound(), 1); i + 1 <= a.upperBound(); i += 2) {
            const QString name = a.at(i).isString() ? a.at(i).asString().trimmed() : QString();
            if (memberKey(name) == memberKey(QStringLiteral("KHNr"))) {
                khNr = intern::fehlt(a.at(i + 1)) || a.at(i + 1).isNull() ? 0 : toLong(a.at(i + 1));
                mandantGeändert = true;
                continue;
            }
            if (memberKey(name) == memberKey(QStringLiteral("IKKH"))) {
                ik = intern::text(a.at(i + 1));
                mandantGeändert = true;
            }
            paare.push_back(a.at(i));
            paare.push_back(a.at(i + 1));
        }
        if (mandantGeändert) {
            if (const qint32 kh = krankenhausNummer(ik); kh > 0)
                khNr = kh;
            krankenhausPrüfen(khNr);
            paare.push_back(Variant(QStringLiteral("KHNr")));
            paare.push_back(khNr > 0 ? Variant(int(khNr)) : Variant::null());
        }
        FelderUpdaten(nummer, Variant(SafeArray::of(std::move(paare), 1)));
    }
};

class FallKK : public FallObjekt
{
public:
    explicit FallKK(const Klasse& k)
        : FallObjekt(k)
    { }

protected:
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        if (kind != InvokeKind::Method && kind != InvokeKind::PropertyGet)
            return false;
        const QString key = memberKey(member);
        if (key == memberKey(QStringLiteral("FallKKLesen"))) {
            lesen(args);
            return true;
        }
        if (key == memberKey(QStringLiteral("FallKKSchreiben"))) {
            schreiben(args);
            return true;
        }
        if (key == memberKey(QStringLiteral("FelderUpdaten")))
            felderUpdatenPrüfen(args);
        return false;
    }
    QString zugriffsFilter() override { return fallKKMandantenFilter(sitzung()); }
    /// The insurer case's own client (its hospital, at an insurer its insurer) must be the
    /// user's, and so must its hospital case.
    void datensatzPrüfen() override
    {
        if (sitzung().kassenMandanten)
            mandantPrüfen(mandantDesIK(db(), sitzung(), intern::text(wert(QStringLiteral("IKKK")))));
        else
            mandantPrüfen(krankenhausNummer(intern::text(wert(QStringLiteral("IKKH")))));
        const Variant fall = wert(QStringLiteral("FallNr"));
        if (!intern::fehlt(fall) && !fall.isNull())
            fallPrüfen(toLong(fall));
    }

private:
    static Variant& slot(Args& args, size_t i)
    {
        if (args.positional.size() <= i)
            args.positional.resize(i + 1, Variant::missing());
        return args.positional[i];
    }

    /// FallKKLesen(number, values): the current record's number and its fields by read
    /// position, from 1.
    void lesen(Args& args)
    {
        lesenPrüfen();
        const Variant nr = slot(args, 0);
        datensatzWählen(hatAktuellenDatensatz() || intern::fehlt(nr) || nr.isArray() ? 0 : toLong(nr));
        const std::vector<Spalte>& felder = fallKKFelder();
        SafeArray werte(1, qint32(felder.size()));
        for (size_t i = 0; i < felder.size(); ++i)
            werte(qint32(i + 1)) = gelesen(wert(felder[i].name), felder[i].typ);
        slot(args, 0) = Variant(int(aktuelleNummer()));
        slot(args, 1) = werte;
    }

    /// FallKKSchreiben(number, values): element i of the values is write position i; a missing
    /// element (or one past the array's end) keeps its field. Write positions 1 to 3 are read
    /// positions 1 to 3, from 4 on a write position is the read position − 2; 0 names no field.
    void schreiben(Args& args)
    {
        ändernPrüfen();
        const Variant nr = slot(args, 0);
        const Variant werte = slot(args, 1);
        if (!werte.isArray())
            serverFehler(QStringLiteral("FallKKSchreiben erwartet die Werte des Falls als Array."));
        const SafeArray a = werte.asArray();
        const std::vector<Spalte>& felder = fallKKFelder();
        std::vector<std::pair<const Spalte*, Variant>> neu;
        for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i) {
            const Variant& w = a.at(i);
            if (w.isMissing())
                continue;
            const size_t lese = size_t(i <= 3 ? i : i + 2);
            if (lese > felder.size())
                serverFehler(QStringLiteral("FallKKSchreiben: Die Position ") + QString::number(i)
                    + QStringLiteral(" der Werte ist nicht bekannt."));
            neu.emplace_back(&felder[lese - 1], gespeichert(w, felder[lese - 1].typ));
        }
        bearbeiten(hatAktuellenDatensatz() || intern::fehlt(nr) ? 0 : toLong(nr));
        for (const auto& [s, w] : neu)
            setzen(s->name, w);
        datensatzPrüfen();
    }

    void felderUpdatenPrüfen(const Args& args)
    {
        if (args.positional.size() < 2 || !args.positional[1].isArray())
            return;
        const SafeArray a = args.positional[1].asArray();
        for (qint32 i = a.lowerBound(); i < a.upperBound(); ++i) {
            const QString name = a.at(i).isString() ? a.at(i).asString() : QString();
            if (memberKey(name) == memberKey(QStringLiteral("FallNr")) && !intern::fehlt(a.at(i + 1)))
                fallPrüfen(toLong(a.at(i + 1)));
            else if (memberKey(name) == memberKey(QStringLiteral("IKKH")))
                krankenhausPrüfen(krankenhausNummer(intern::text(a.at(i + 1))));
            else if (memberKey(name) == memberKey(QStringLiteral("IKKK")) && sitzung().kassenMandanten)
                mandantPrüfen(mandantDesIK(db(), sitzung(), intern::text(a.at(i + 1))));
        }
    }
};

} // namespace

ObjectRef fallObjektErzeugen(const Klasse& klasse)
{
    if (klasse.name == QLatin1String("FallKH"))
        return std::make_shared<FallKH>(klasse);
    if (klasse.name == QLatin1String("FallKK"))
        return std::make_shared<FallKK>(klasse);
    if (ObjectRef qs = nachrichtenZusatzQSErzeugen(klasse))
        return qs;
    if (ObjectRef partner = partnerObjektErzeugen(klasse))
        return partner;
    return nachrichtenAnhangErzeugen(klasse);
}

} // namespace platform::server
