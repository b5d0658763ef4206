// SPDX-License-Identifier: GPL-3.0-or-later
// The job table of the schedule: writing, reading and deleting jobs.
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/server/auftrag_bedingung.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datei_satz.h"
#include "platform/server/datenbank.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"
#include "platform/server/termin_auftrag.h"
#include "platform/server/termin_klassen.h"

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;
using intern::text;

namespace
{

// Keeps orders in two tables: "Auftrag" has the order with its whole parameter array,
// "Auftragsparameter" the plain texts of that array as single lines. A scheduled order is inserted
// directly by SQL, while calls from outside go through the class, which checks rights and
// conditions before it touches its record set. Where an order is stored at once, both ways write
// the lines through the same helper, after the order has its number. Deleting an order through the
// class clears its lines as well.
QVariant jetztGebunden(Datenbank& db)
{
    return SqlBauer::bindeWert(QDateTime::currentDateTime(), Spaltentyp::Date, db.dialekt());
}

// Replaces the order's lines as a whole. The old ones go first, even when the new parameter is no
// one-dimensional array, in which case the order ends up without lines.
void parameterZeilenSchreiben(Datenbank& db, qint32 auftrag, const Variant& parameter)
{
    auftragsParameterLöschen(db, auftrag);
    if (!parameter.isArray() || parameter.asArray().dimensions() != 1)
        return;
    const SafeArray& zeilen = parameter.asArray();
    for (qint32 i = qMax(1, zeilen.lowerBound()); i <= zeilen.upperBound(); ++i) {
        // Structured parameter rows (arrays of their own, as the cut-off orders write them) stay
        // in the order's array only; the lines are the plain texts.
        if (zeilen.at(i).isArray())
            continue;
        db.ausführen(QStringLiteral("INSERT INTO \"Auftragsparameter\" (\"Nummer\", \"Auftrag\", \"Zeile\", "
                                    "\"ZeilenInhalt\") VALUES (?, ?, ?, ?)"),
            {qlonglong(db.neueNummer(QStringLiteral("Auftragsparameter"))),
                qlonglong(auftrag),
                qlonglong(i),
                intern::text(zeilen.at(i))});
    }
}

} // namespace

// Writes a waiting order with fixed priority and timeout and returns its number. No rights are
// checked here; that is done only in the class's methods.
qint32 auftragAnlegen(Datenbank& db, const TerminAuftrag& a)
{
    // Drawn before the insert, because the parameter lines need the number as well.
    const qint32 nr = db.neueNummer(QStringLiteral("Auftrag"));
    // Read once, so that entry, timeout and planned time of the order are exactly equal.
    const QVariant jetzt = jetztGebunden(db);
    // A parameter that is no array is stored as an empty one, so that the column holds an array in
    // either case.
    db.ausführen(QStringLiteral("INSERT INTO \"Auftrag\" (\"Nummer\", \"Service\", \"Priorität\", \"ErfaßZeitpunkt\", "
                                "\"TimeOutZeitpunkt\", \"Timeout\", \"PlanZeitpunkt\", \"Status\", \"Parameter\", "
                                "\"DauerauftragTyp\", \"DauerauftragNr\", \"DauerauftragKennung\", \"ProzeßId\") "
                                "VALUES (?, ?, 2, ?, ?, 600, ?, 'W', ?, ?, ?, ?, 0)"),
        {qlonglong(nr),
            qlonglong(a.service),
            jetzt,
            jetzt,
            jetzt,
            db.schreiben(a.parameter.isArray() ? a.parameter : Variant(intern::liste(0)), Spaltentyp::Array),
            a.dauerauftragTyp,
            qlonglong(a.dauerauftragNr),
            a.dauerauftragKennung});
    parameterZeilenSchreiben(db, nr, a.parameter);
    return nr;
}

// Touches only the lines and leaves the order itself alone; an order without lines is no error.
void auftragsParameterLöschen(Datenbank& db, qint32 auftrag)
{
    db.ausführen(QStringLiteral("DELETE FROM \"Auftragsparameter\" WHERE \"Auftrag\" = ?"), {qlonglong(auftrag)});
}

/// Orders for the server's services.
class Auftrag : public KlassenObjekt<Auftrag>
{
public:
    explicit Auftrag(const Klasse& k)
        : KlassenObjekt(k)
    { }
    // The lists follow the order of the C++ parameters, so a change to one needs the same change
    // to the other. All entries are optional, and writing tells an omitted argument, which leaves
    // its column alone, from a given one.
    static void declareMembers(Members<Auftrag>& m)
    {
        m.method("AuftragSchreiben",
             &Auftrag::AuftragSchreiben,
             {Param::opt("Nummer"),
                 Param::opt("Service"),
                 Param::opt("Priorität"),
                 Param::opt("PlanZeitpunkt"),
                 Param::opt("Zeitregel"),
                 Param::opt("ErfaßZeitpunkt"),
                 Param::opt("TimeOutZeitpunkt"),
                 Param::opt("TimeOut"),
                 Param::opt("Status"),
                 Param::opt("Parameter"),
                 Param::opt("DauerauftragTyp"),
                 Param::opt("DauerauftragNr"),
                 Param::opt("DauerauftragKennung"),
                 Param::opt("ProzeßId")})
            .method("AuftragLesen",
                &Auftrag::AuftragLesen,
                {Param::opt("Nummer"),
                    Param::opt("Service"),
                    Param::opt("Priorität"),
                    Param::opt("PlanZeitpunkt"),
                    Param::opt("Zeitregel"),
                    Param::opt("ErfaßZeitpunkt"),
                    Param::opt("TimeOutZeitpunkt"),
                    Param::opt("TimeOut"),
                    Param::opt("Status"),
                    Param::opt("Parameter"),
                    Param::opt("DauerauftragTyp"),
                    Param::opt("DauerauftragNr"),
                    Param::opt("DauerauftragKennung"),
                    Param::opt("ProzeßId")});
    }

    /// Whether the service of the number cuts off messages (its key names "NACHRICHTEN_ABGRENZEN").
    bool abgrenzDienst(qint32 dienst)
    {
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT \"Kennung\" FROM \"Service\" WHERE \"Nummer\" = ?"), {qlonglong(dienst)});
        // A number without a service answers false. The text may stand anywhere in the key and in
        // any case, so several services can count as cutting off.
        return q.next() && q.value(0).toString().toUpper().contains(QLatin1String("NACHRICHTEN_ABGRENZEN"));
    }

    /// The key of the service of the number; "" for none.
    QString dienstKennung(qint32 dienst)
    {
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT \"Kennung\" FROM \"Service\" WHERE \"Nummer\" = ?"), {qlonglong(dienst)});
        return q.next() ? q.value(0).toString() : QString();
    }

    /// An order to cancel and recalculate invoices writes messages: it needs the right to change
    /// messages and the user's setting "3011_Neuberechnung" (or the maintenance login). The
    /// order names the session's login as its user, whatever the caller wrote.
    void stornoAuftragPrüfen(Variant& parameter)
    {
        const QString kennung = sitzung().kennung;
        bool erlaubt = kennung.compare(QLatin1String("WARTUNG"), Qt::CaseInsensitive) == 0;
        if (!erlaubt) {
            // The setting belongs to a user through "Referenz1". COALESCE turns a null reference
            // into an empty text, as a comparison with null would never be true.
            QSqlQuery q = db().ausführen(
                QStringLiteral("SELECT \"Wert\" FROM \"Einstellung\" WHERE tessaro_fold(\"Kennung\") = "
                               "tessaro_fold(?) AND tessaro_fold(COALESCE(\"Referenz1\", '')) = tessaro_fold(?)"),
                {QStringLiteral("3011_Neuberechnung"), kennung});
            // A missing setting becomes an empty text and thereby a refusal.
            const QString wert = q.next() ? q.value(0).toString().trimmed().toUpper() : QString();
            erlaubt = wert == QLatin1String("TRUE") || wert == QLatin1String("WAHR") || wert == QLatin1String("-1")
                || wert == QLatin1String("1");
        }
        // The maintenance login replaces only the setting; the right to change messages is asked
        // of it as well.
        if (!erlaubt || !sitzung().hatRecht(QStringLiteral("BerechtigungNachrichtÄndern")))
            rechtFehlt(QStringLiteral("Keine Berechtigung für Storno und Neuberechnung."),
                QStringLiteral("BerechtigungNachrichtÄndern und Einstellung 3011_Neuberechnung"));
        if (!parameter.isArray())
            return;
        SafeArray äußere = parameter.asArray();
        for (qint32 i = äußere.lowerBound(); i <= äußere.upperBound(); ++i) {
            if (!äußere.at(i).isArray())
                continue;
            const SafeArray p = äußere.at(i).asArray();
            // One element longer than the row, to leave room for the user entry: a row from 1 to 3
            // gets a copy from 1 to 4.
            SafeArray neu(p.lowerBound(), p.upperBound() + 1);
            qint32 letzte = p.upperBound();
            for (qint32 k = p.lowerBound(); k <= p.upperBound(); ++k)
                neu.set(k, p.at(k));
            // A user entry already at the end is overwritten in place, and the copy goes back to
            // the row's own length. Otherwise the entry is appended: with the upper bound 3 it
            // lands at 3 in the first case and at 4 in the second. An element at index 0 or below
            // is not taken for such an entry.
            if (letzte >= std::max(1, p.lowerBound()) && p.at(letzte).isString()
                && p.at(letzte).asString().startsWith(QLatin1String("BENUTZER:")))
                neu = p;
            else
                ++letzte;
            neu.set(letzte, Variant(QStringLiteral("BENUTZER:") + kennung));
            äußere.set(i, Variant(neu));
        }
        // The changed array goes back into the caller's variant, since that is what
        // AuftragSchreiben stores.
        parameter = Variant(äußere);
    }

    /// Number 0 writes a new order and hands its number back; another number changes that order.
    /// Without a number, the record opened with `OpenRecordSet` is changed and the caller's
    /// `Update` stores it; without a number or an open record, a new order is written.
    void AuftragSchreiben(Variant& nummer,
        Variant& service,
        Variant& priorität,
        Variant& planZeitpunkt,
        Variant& zeitregel,
        Variant& erfasst,
        Variant& timeoutZeitpunkt,
        Variant& timeout,
        Variant& status,
        Variant& parameter,
        Variant& dauerTyp,
        Variant& dauerNr,
        Variant& dauerKennung,
        Variant& prozessId)
    {
        // All checks come before the record set is touched, so a refused call leaves an open
        // record as it was.
        ändernPrüfen();
        // An order to cut off messages changes them: it needs the right to change messages too.
        if (!fehlt(service) && abgrenzDienst(toLong(service))
            && !sitzung().hatRecht(QStringLiteral("BerechtigungNachrichtÄndern")))
            rechtFehlt(QStringLiteral("Keine Berechtigung, Nachrichten abzugrenzen."),
                QStringLiteral("BerechtigungNachrichtÄndern"));
        dateiAuftragPrüfen(db(), sitzung(), service);
        const bool storno = !fehlt(service)
            && dienstKennung(toLong(service)).compare(QLatin1String("StornoNeuberechnung"), Qt::CaseInsensitive) == 0;
        // Has to run before the fields are set below, because it also writes the session's login
        // into the parameter.
        if (storno)
            stornoAuftragPrüfen(parameter);
        // The condition texts travel stored, unchanged; they are parsed here so that a text
        // outside the condition language is refused before any service could meet it. The
        // recalculation's items are no conditions.
        else if (!parameter.isMissing())
            auftragsParameterPrüfen(parameter);
        // Only an omitted number means the open record. A given 0 starts a new order even while a
        // record is open.
        const bool aufOffenem = nummer.isMissing() && (bearbeitet() || hatAktuellenDatensatz());
        const qint32 nr = fehlt(nummer) ? 0 : toLong(nummer);
        if (aufOffenem) {
            // An edit the caller has already begun is continued rather than started again.
            if (!bearbeitet())
                Edit();
        } else if (nr > 0) {
            öffnen(QStringLiteral("Nummer = ") + QString::number(nr), QString(), false);
            // A number that finds nothing leaves no current record; without this test Edit would
            // have nothing to work on.
            if (!hatAktuellenDatensatz())
                serverFehler(
                    QStringLiteral("Der Auftrag ") + QString::number(nr) + QStringLiteral(" ist nicht vorhanden."));
            Edit();
        } else {
            AddNew();
            // Only a default: it is set before the loop so that a planned time from the caller
            // overwrites it.
            setzen(QStringLiteral("PlanZeitpunkt"), Variant::date(toOADate(QDateTime::currentDateTime())));
        }
        // Pairs each column with a pointer to its argument, so the loop sees the parameter as the
        // check above left it. The number is not among them, as it chooses the record and is not
        // written as a field.
        const std::pair<const char*, const Variant*> felder[] = {{"Service", &service},
            {"Priorität", &priorität},
            {"PlanZeitpunkt", &planZeitpunkt},
            {"Zeitregel", &zeitregel},
            {"ErfaßZeitpunkt", &erfasst},
            {"TimeOutZeitpunkt", &timeoutZeitpunkt},
            {"Timeout", &timeout},
            {"Status", &status},
            {"Parameter", &parameter},
            {"DauerauftragTyp", &dauerTyp},
            {"DauerauftragNr", &dauerNr},
            {"DauerauftragKennung", &dauerKennung},
            {"ProzeßId", &prozessId}};
        // An omitted argument leaves its column alone, so an existing order can be changed in
        // single fields.
        for (const auto& [name, wert] : felder)
            if (!wert->isMissing())
                setzen(QString::fromUtf8(name), *wert);
        // The record stays open and unsaved here, since storing it is up to the caller's Update.
        if (aufOffenem)
            return;
        Update();
        // Read between Update and CloseRecordSet, while the stored record is still the current
        // one. As the argument is a reference, the caller gets a new order's number through it.
        nummer = Variant(int(aktuelleNummer()));
        // An omitted parameter keeps the lines already there; a given one replaces them all.
        if (!parameter.isMissing())
            parameterZeilenSchreiben(db(), toLong(nummer), parameter);
        CloseRecordSet();
    }

    /// Reads the order of the given number; an order that is gone is an error.
    void AuftragLesen(Variant& nummer,
        Variant& service,
        Variant& priorität,
        Variant& planZeitpunkt,
        Variant& zeitregel,
        Variant& erfasst,
        Variant& timeoutZeitpunkt,
        Variant& timeout,
        Variant& status,
        Variant& parameter,
        Variant& dauerTyp,
        Variant& dauerNr,
        Variant& dauerKennung,
        Variant& prozessId)
    {
        lesenPrüfen();
        // Without a usable number the search runs for 0, and finding no such order ends in the
        // error below.
        const qint32 nr = fehlt(nummer) ? 0 : toLong(nummer);
        // The columns stand in the same order as the targets further down, which are filled by
        // position alone. Inserting a column in one list only would shift all values behind it.
        const auto zeilen = auswählen({QStringLiteral("Service"),
                                          QStringLiteral("Priorität"),
                                          QStringLiteral("PlanZeitpunkt"),
                                          QStringLiteral("Zeitregel"),
                                          QStringLiteral("ErfaßZeitpunkt"),
                                          QStringLiteral("TimeOutZeitpunkt"),
                                          QStringLiteral("Timeout"),
                                          QStringLiteral("Status"),
                                          QStringLiteral("Parameter"),
                                          QStringLiteral("DauerauftragTyp"),
                                          QStringLiteral("DauerauftragNr"),
                                          QStringLiteral("DauerauftragKennung"),
                                          QStringLiteral("ProzeßId")},
            QStringLiteral("WHERE Nummer = ") + QString::number(nr),
            1);
        if (zeilen.empty())
            serverFehler(
                QStringLiteral("Der Auftrag ") + QString::number(nr) + QStringLiteral(" ist nicht vorhanden."));
        const std::vector<Variant>& z = zeilen.front();
        Variant* ziele[] = {&service,
            &priorität,
            &planZeitpunkt,
            &zeitregel,
            &erfasst,
            &timeoutZeitpunkt,
            &timeout,
            &status,
            &parameter,
            &dauerTyp,
            &dauerNr,
            &dauerKennung,
            &prozessId};
        // Stops at the shorter of both lists, so a short row cannot be read past its end.
        for (size_t i = 0; i < std::size(ziele) && i < z.size(); ++i)
            *ziele[i] = z[i];
        // An order stored without a parameter array is handed out with an empty one, so that
        // callers can go through it without a test of their own.
        if (!parameter.isArray())
            parameter = Variant(intern::liste(0));
    }

protected:
    // Steps in before the general handling of a call, for the one member that needs more than the
    // base class does. Every other call goes on to the base class unchanged.
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        // A deleted job takes its parameter rows with it.
        if (memberKey(member) == memberKey(QStringLiteral("Delete")) && kind == InvokeKind::Method) {
            // The first positional argument counts, then the first named one whatever its name.
            // With neither, the value is missing and the current record is meant.
            const Variant nummer = !args.positional.empty() ? args.positional[0]
                : !args.named.empty()                       ? args.named[0].value
                                                            : Variant::missing();
            // Worked out before Delete, as the current record can no longer be asked for its
            // number once it is gone.
            const qint32 nr = fehlt(nummer) ? aktuelleNummer() : toLong(nummer);
            Delete(nummer);
            // Comes after Delete, so that an error raised there leaves the order's lines in place.
            auftragsParameterLöschen(db(), nr);
            // Delete hands nothing back, and true tells the caller that the call has been dealt
            // with.
            args.result = Variant();
            return true;
        }
        return KlassenObjekt::eigenerAufruf(member, kind, args);
    }
};

ObjectRef auftragErzeugen(const Klasse& k)
{
    return std::make_shared<Auftrag>(k);
}

} // namespace platform::server
