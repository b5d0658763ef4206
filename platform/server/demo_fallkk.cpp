// SPDX-License-Identifier: GPL-3.0-or-later
// The insurer cases of the demo in the states the insurer case dialog shows.
#include "platform/server/demo_fallkk.h"

#include "platform/automation/oa_date.h"
#include "platform/server/datenbank.h"
#include "platform/server/schema.h"

#include <QDate>
#include <QSqlQuery>

namespace platform::server
{

using platform::automation::Variant;

namespace
{

// Prepares insurer cases for display by changing rows that exist and adding one new case. Services
// are filled in first, whatever the flag says; the case part then needs four cases with messages
// and stops without them. Updates go straight to the database with values converted by the two
// helpers here, while new rows pass through the insert callback as variants. The last case copies
// its hospital and insurer from an existing pair of rows.
QVariant datum(Datenbank& db, const QDate& d)
{
    return db.schreiben(Variant::date(d.isValid() ? platform::automation::toOADate(d) : 0.0), Spaltentyp::Date);
}

// Gives true in the form the database stores for a Boolean column, for binding in the updates
// below.
QVariant wahr(Datenbank& db)
{
    return db.schreiben(Variant(true), Spaltentyp::Boolean);
}

} // namespace

// The order matters for the early returns: services are complete before any case is touched, and
// with fewer than four suitable cases neither the states nor the case without messages are
// written.
void kassenfallDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool fälle)
{
    // The cut-off services the insurer case dialog orders per procedure, those not there yet.
    for (const auto& [kennung, bezeichnung] :
        {std::pair {"KP_NACHRICHTEN_ABGRENZEN", "Nachrichten abgrenzen (Kostenträger)"},
            std::pair {"KP_NACHRICHTEN_ABGRENZEN_PKV", "Nachrichten abgrenzen PKV (Kostenträger)"},
            std::pair {"KP_NACHRICHTEN_ABGRENZEN_3014", "Nachrichten abgrenzen §301 Abs 4 (Kostenträger)"},
            std::pair {"KP_NACHRICHTEN_ABGRENZEN_EDIKUR", "Nachrichten abgrenzen EDIKUR (Kostenträger)"},
            std::pair {"KP_NACHRICHTEN_ABGRENZEN_3014XML", "Nachrichten abgrenzen §301 Abs 4 XML (Kostenträger)"}}) {
        // The lookup goes by Kennung alone, so a service already present keeps its own name,
        // priority and timing.
        QSqlQuery da = db.ausführen(
            QStringLiteral("SELECT COUNT(*) FROM \"Service\" WHERE \"Kennung\" = ?"), {QString::fromUtf8(kennung)});
        if (da.next() && da.value(0).toInt() > 0)
            continue;
        einfügen("Service",
            {{"Kennung", Variant(QString::fromUtf8(kennung))},
                {"Bezeichnung", Variant(QString::fromUtf8(bezeichnung))},
                {"Priorität", Variant(4)},
                {"Zeitregel", Variant(QStringLiteral("d"))},
                {"Timeout", Variant(600)}});
    }
    if (!fälle)
        return;
    // The first insurer cases with messages take the states.
    QSqlQuery q = db.ausführen(QStringLiteral(
        "SELECT k.\"Nummer\" FROM \"FallKK\" k WHERE EXISTS (SELECT 1 FROM \"Nachricht\" n WHERE n.\"FallNrKK\" = "
        "CAST(k.\"Nummer\" AS TEXT)) ORDER BY k.\"Nummer\""));
    // Case numbers in ascending order, one position per state: 0 locked, 1 closed, 2 limited
    // coverage, 3 unlimited. The query casts the number to text because the message's FallNrKK is
    // compared as text.
    std::vector<qlonglong> nummern;
    while (q.next() && nummern.size() < 4)
        nummern.push_back(q.value(0).toLongLong());
    // All or nothing: with three cases found, none is changed, and the indexes 0 to 3 below are
    // sure to exist.
    if (nummern.size() < 4)
        return;
    // Read once, so the lock three days back, the coverage 30 days ahead and the admission two
    // days back all count from the same day.
    const QDate heute = QDate::currentDate();
    db.ausführen(QStringLiteral("UPDATE \"FallKK\" SET \"SperrKennzeichen\" = ?, \"SperrText\" = ?, \"SperrDatum\" = ? "
                                "WHERE \"Nummer\" = ?"),
        {wahr(db), QStringLiteral("Rückfrage zum Versicherungsverhältnis"), datum(db, heute.addDays(-3)), nummern[0]});
    db.ausführen(
        QStringLiteral("UPDATE \"FallKK\" SET \"IstAbgeschlossen\" = ?, \"Benutzer\" = ? WHERE \"Nummer\" = ?"),
        {wahr(db), QStringLiteral("SACHBEARBEITER"), nummern[1]});
    db.ausführen(QStringLiteral("UPDATE \"FallKK\" SET \"MerkmalKostenübernahme\" = ?, \"KostenübernahmeBis\" = ?, "
                                "\"Versichertenstatus\" = ?, \"Versichertenart\" = ? WHERE \"Nummer\" = ?"),
        {wahr(db), datum(db, heute.addDays(30)), QStringLiteral("10451"), QStringLiteral("1"), nummern[2]});
    // Unlimited coverage is the flag set with no end date. The NULL stands in the statement itself
    // because datum() turns an invalid date into day 0, which is a date and not an empty value.
    db.ausführen(QStringLiteral("UPDATE \"FallKK\" SET \"MerkmalKostenübernahme\" = ?, \"KostenübernahmeBis\" = NULL "
                                "WHERE \"Nummer\" = ?"),
        {wahr(db), nummern[3]});

    // A case the hospital reported by phone only: no messages yet.
    QSqlQuery kh = db.ausführen(QStringLiteral(
        "SELECT h.\"IKKH\", h.\"KHNr\", k.\"IKKK\" FROM \"FallKH\" h JOIN \"FallKK\" k ON k.\"FallNr\" = "
        "h.\"Nummer\" JOIN \"Krankenkasse\" kk ON kk.\"IK\" = k.\"IKKK\" WHERE kk.\"Typ\" = 'KK' ORDER BY "
        "k.\"Nummer\""));
    // Just the first row is used: the lowest-numbered insurer case whose insurer has Typ 'KK'. It
    // supplies hospital IK, KHNr and insurer IK, so the new case refers to a pairing that already
    // occurs.
    if (!kh.next())
        return;
    const Variant aufnahme = Variant::date(platform::automation::toOADate(heute.addDays(-2)));
    // The hospital's side goes in first, since its returned number becomes FallNr of the insurer's
    // side. That is the same link the query above joins on.
    const qint32 fall = einfügen("FallKH",
        {{"IKKH", Variant(kh.value(0).toString())},
            {"KHNr", Variant(int(kh.value(1).toLongLong()))},
            {"FallNrKH", Variant(QStringLiteral("A2029995"))},
            {"Name", Variant(QStringLiteral("Ohnenachricht"))},
            {"Vorname", Variant(QStringLiteral("Paula"))},
            {"Geburtsdatum", Variant(QStringLiteral("19640312"))},
            {"Länderkennzeichen", Variant(QStringLiteral("D"))},
            {"Aufnahmedatum", aufnahme},
            {"Geschlecht", Variant(QStringLiteral("W"))},
            {"KHVersichertenKennz", Variant(QStringLiteral("A2029995"))},
            {"Vorsystem", Variant(1)},
            {"Status", Variant(QString())},
            {"IKKK", Variant(kh.value(2).toString())},
            {"Erfasst", aufnahme}});
    // Name, birth date, sex, country, admission and FallNrKH repeat the hospital row and must be
    // changed in both places. No message is inserted for this case, which is the state it is there
    // to show.
    einfügen("FallKK",
        {{"IKKH", Variant(kh.value(0).toString())},
            {"FallNrKH", Variant(QStringLiteral("A2029995"))},
            {"FallNr", Variant(int(fall))},
            {"IKKK", Variant(kh.value(2).toString())},
            {"IKKARTE", Variant(kh.value(2).toString())},
            {"FallNrKK", Variant(QStringLiteral("KK709995"))},
            {"SperrKennzeichen", Variant(false)},
            {"FallKKStorniert", Variant(false)},
            {"NameVersicherter", Variant(QStringLiteral("Ohnenachricht"))},
            {"VornameVersicherter", Variant(QStringLiteral("Paula"))},
            {"GeburtsdatumVersicherter", Variant(QStringLiteral("19640312"))},
            {"Länderkennzeichen", Variant(QStringLiteral("D"))},
            {"AufnahmeDatum", aufnahme},
            {"GeschlechtKK", Variant(QStringLiteral("W"))},
            {"IstAbgeschlossen", Variant(false)},
            {"Versichertenstatus", Variant(QStringLiteral("10000"))}});
}

} // namespace platform::server
