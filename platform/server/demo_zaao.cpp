// SPDX-License-Identifier: GPL-3.0-or-later
// The demo's payments of outpatient-surgery invoices and the routing services of the private
// insurers.
#include "platform/server/demo_zaao.h"

#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_ambo.h"
#include "platform/server/nachricht.h"
#include "platform/server/schema.h"

#include <QDateTime>

#include <map>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

/// A segment of the structure key up to its last position, the positions given filled.
Variant segment(const QString& schlüssel, const char* tag, int letzte, const std::map<int, QString>& werte)
{
    // The bounds are inclusive, so `letzte` = 5 gives six elements, 0 to 5. Positions 0 and 1 hold
    // the structure key and the tag, which is why the callers' values start at 2.
    SafeArray s(0, letzte);
    // Every position gets an empty text first, so one that a version leaves out is still present
    // as text and the later positions keep their index.
    for (int i = 0; i <= letzte; ++i)
        s(i) = Variant(QString());
    s(0) = Variant(schlüssel);
    s(1) = Variant(QString::fromUtf8(tag));
    // Positions beyond `letzte` are dropped without a message instead of being written outside the
    // array. With `letzte` = 2 and {2, "EUR"} the result is ("CUX", "CUX", "EUR").
    for (const auto& [p, w] : werte)
        if (p <= letzte)
            s(p) = Variant(w);
    return Variant(s);
}

} // namespace

void zahlungAmbulanteOperationDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten)
{
    // The cut-off orders of the private insurers' messages run as services of their own.
    for (const auto& [kennung, bezeichnung] :
        {std::pair {"KP_NACHRICHTEN_ABGRENZEN_PKV", "Nachrichten abgrenzen PKV (Kostenträger)"},
            std::pair {"IP_NACHRICHTEN_ABGRENZEN_PKV", "Nachrichten abgrenzen PKV (Inhauspartner)"}}) {
        // The look-up by name lets this run on a database that already has one of the services:
        // that one is skipped and the other is still added.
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
    // The services above are wanted in either case; only the payments depend on the flag.
    if (!nachrichten)
        return;
    // The case of the first insurer case, which holds an outpatient-surgery invoice too (the long
    // case "A2029990" is full enough).
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT kk.\"FallNr\", kk.\"Nummer\", kk.\"IKKH\", kk.\"IKKK\" FROM "
                                              "\"FallKK\" kk ORDER BY kk.\"Nummer\""));
    // Without an insurer case there is nothing the payments could be attached to, so none is made,
    // not even the private insurer's.
    if (!q.next())
        return;
    const qint32 fallKH = q.value(0).toInt(), fallKK = q.value(1).toInt();
    const QString khIK = q.value(2).toString(), kkIK = q.value(3).toString();
    // They pay the demo's invoices of their versions.
    zahlungAmbulanteOperationDemoNachrichtAnlegen(
        db, 12, QStringLiteral("M"), fallKH, fallKK, khIK, kkIK, false, QStringLiteral("AO-12-E"));
    // The invoice number is given because the default ends in "-M": version 12 would otherwise pay
    // "AO-12-M" instead of "AO-12-E". For version 16 the default would be the same "AO-16-M".
    zahlungAmbulanteOperationDemoNachrichtAnlegen(
        db, 16, QStringLiteral("E"), fallKH, fallKK, khIK, kkIK, false, QStringLiteral("AO-16-M"));
    // The private insurer with the lowest IK sends the payment below; if the table has none, the
    // insurer of the case stands in as sender.
    QSqlQuery p = db.ausführen(
        QStringLiteral("SELECT \"IK\" FROM \"Krankenkasse\" WHERE \"KostenträgerArt\" = 'PK' ORDER BY \"IK\""));
    // The private insurer's payment belongs to none of the statutory insurer's cases: the message
    // list shows it.
    zahlungAmbulanteOperationDemoNachrichtAnlegen(
        db, 10, QStringLiteral("M"), 0, 0, khIK, p.next() ? p.value(0).toString() : kkIK, true);
}

// Collects the segments in message order, inserts the message row, stores the segments under its
// number and finally notes in the row which tables hold them. The version decides which structure
// key each segment gets and which positions are filled.
qint32 zahlungAmbulanteOperationDemoNachrichtAnlegen(Datenbank& db,
    int v,
    const QString& status,
    qint32 fallKH,
    qint32 fallKK,
    const QString& khIK,
    const QString& kkIK,
    bool privat,
    const QString& rechnungsNr)
{
    const QDate heute = QDate::currentDate();
    // Both days move with today's date: the services lie 20 days back and the invoice 10, so the
    // invoice always follows the services.
    const QString tag = heute.addDays(-20).toString(QStringLiteral("yyyyMMdd"));
    const QString rechnungsTag = heute.addDays(-10).toString(QStringLiteral("yyyyMMdd"));
    // Element 0 stays null, so the segments count from 1.
    std::vector<Variant> s {Variant::null()};
    s.push_back(segment(QStringLiteral("FKT"), "FKT", 5, {{2, "10"}, {3, "01"}, {4, kkIK}, {5, khIK}}));
    // These positions are filled in every version. The inserts below only add positions missing
    // here, which matters because `insert` on a map leaves an existing key unchanged.
    std::map<int, QString> inv {{2, "A777000111"},
        {3, "10000"},
        {6, "2812"},
        {8, "A2029990"},
        {10, "KK799999"},
        {11, "AZ-17"},
        {12, "20250101"}};
    if (v >= 7)
        inv.insert({13, "VK-01"});
    // Version 11 is the gap: position 5 is filled in versions 7 to 10 and again from 12.
    if ((v >= 7 && v <= 10) || v >= 12)
        inv.insert({5, "00001"});
    if (v >= 12)
        inv.insert({{4, "1"}, {7, "00"}, {9, "01"}});
    if (v >= 16)
        inv.insert({16, "VN-4711"});
    // Only versions 7 to 10 have a private form of this segment. A private payment of version 12
    // keeps "INV12" and differs only in its "9DOK" segment.
    const bool pnv = privat && v >= 7 && v <= 10;
    const QString invSchlüssel = v <= 6 ? QStringLiteral("INV")
        : v <= 10                       ? (pnv ? QStringLiteral("9PNV07") : QStringLiteral("INV07"))
        : v == 11                       ? QStringLiteral("INV11")
                                        : QStringLiteral("INV12");
    s.push_back(segment(invSchlüssel, pnv ? "PNV" : "INV", 17, inv));
    std::map<int, QString> nad {{2, "Langzeit"},
        {3, "Käthe"},
        {5, "19480312"},
        {6, "Lindenweg 4"},
        {7, "10115"},
        {8, "Berlin"},
        {9, "Dr."},
        {10, "D"}};
    if (v >= 7)
        nad.insert({4, "w"});
    s.push_back(segment(v <= 6 ? QStringLiteral("NAD") : QStringLiteral("NAD07"), "NAD", 13, nad));
    s.push_back(segment(QStringLiteral("CUX"), "CUX", 2, {{2, "EUR"}}));
    // The invoiced amount is the one the demo's invoice of the version carries, computed from its
    // fees; the payment is that amount less the check's cut of the fees.
    const QString rechnungsbetrag = ambulanteOperationDemoRechnungsbetrag(v);
    // Removing the comma turns the amount into cents: "211,74" becomes 21174, and less 1000
    // (10,00) leaves 20174. This needs exactly two decimals and no thousands separator in the
    // text.
    const qint64 zahlung = QString(rechnungsbetrag).remove(QLatin1Char(',')).toLongLong() - 1000;
    // The default number pads the version to two digits, so version 3 pays "AO-03-M". The fixed
    // "211,74" is the sum of the two fees below, 165,96 + 45,78; change them together.
    s.push_back(segment(QStringLiteral("REC"),
        "REC",
        11,
        {{2, rechnungsNr.isEmpty() ? QStringLiteral("AO-%1-M").arg(v, 2, 10, QLatin1Char('0')) : rechnungsNr},
            {3, rechnungsTag},
            {4, "02"},
            {5, rechnungsTag},
            {6, rechnungsbetrag},
            {8, "REF-17"},
            {10, "211,74"},
            {11, "10,00"}}));
    // The cents are padded to two digits: 20105 gives "201,05", not "201,5". The fixed "201,74" is
    // 211,74 less the cut of 10,00.
    s.push_back(segment(QStringLiteral("ZPR"),
        "ZPR",
        5,
        {{2, QStringLiteral("%1,%2").arg(zahlung / 100).arg(zahlung % 100, 2, 10, QLatin1Char('0'))},
            {3, "01"},
            {4, "201,74"},
            {5, "10,00"}}));
    s.push_back(segment(QStringLiteral("ZLG"), "ZLG", 3, {{2, "10,00"}, {3, "1"}}));
    // An empty key means that the version has no such segment: versions 3 and 4 go without the fee
    // lines.
    const QString enaSchlüssel = v <= 4 ? QString()
        : v == 5                        ? QStringLiteral("ENA05")
        : v <= 9                        ? QStringLiteral("ENA06")
        : v == 10                       ? QStringLiteral("ENA10")
                                        : QStringLiteral("ENA11");
    if (!enaSchlüssel.isEmpty())
        for (const auto& [art, punkte, betrag, anzahl] :
            {std::tuple {"00031102", "1479", "165,96", "1"}, std::tuple {"00031501", "408", "45,78", "1"}}) {
            // One segment per fee, both on the service day; from version 11 each also carries the
            // reason for the cut and its mark.
            std::map<int, QString> ena {{2, art}, {4, tag}, {5, punkte}, {8, "11,2206"}, {9, betrag}, {10, anzahl}};
            if (v >= 11)
                ena.insert({{6, "Kürzung nach Prüfung"}, {7, "J"}});
            s.push_back(segment(enaSchlüssel, "ENA", 15, ena));
        }
    std::map<int, QString> ezv {{2, "12,50"}, {3, "01"}, {4, "Nahtmaterial"}, {5, "0"}};
    if (v >= 12)
        ezv.insert({{6, "1"}, {7, tag}});
    // The key changes at the same version that adds positions 6 and 7 above; the two conditions
    // have to move together.
    s.push_back(segment(v <= 11 ? QStringLiteral("EZV03") : QStringLiteral("EZV12"), "EZV", 7, ezv));
    s.push_back(
        segment(privat ? QStringLiteral("9DOK") : QStringLiteral("DOK"), "DOK", 4, {{2, "DOK-ZA-1"}, {3, "PAT-0815"}}));

    // Version 3 gives "ZAAO03". The same text finds the variant and is stored as the message's
    // identifier.
    const QString kennung = QStringLiteral("ZAAO%1").arg(v, 2, 10, QLatin1Char('0'));
    // This value is stored when no variant bears the name.
    qint32 variante = 12;
    QSqlQuery zeile = db.ausführen(
        QStringLiteral("SELECT \"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" = ?"), {kennung});
    if (zeile.next())
        variante = zeile.value(0).toInt();
    const QDateTime jetzt = QDateTime::currentDateTime();
    // The number is drawn first because the message row, its segments and the closing update all
    // refer to it.
    const qint32 nummer = db.neueNummer(QStringLiteral("Nachricht"));
    // The flag and the dates pass through `schreiben` with their column type because this
    // statement binds its values directly. A case number of 0 is stored as NULL, and the insurer's
    // case number is bound as text.
    db.ausführen(
        QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", \"NachrichtenTypVariante\", "
                       "\"NachrichtStatus\", \"Herkunft\", \"Empfänger\", \"TestNachricht\", \"Mandant\", "
                       "\"NachrichtDatum\", \"Eingelesen\", \"Benutzer\", \"FallNr\", \"FallNrKK\") VALUES (?, "
                       "?, ?, ?, 'KK', 'KH', ?, 1, ?, ?, 'ADMIN', ?, ?)"),
        {qlonglong(nummer),
            kennung,
            qlonglong(variante),
            status,
            db.schreiben(Variant(false), Spaltentyp::Boolean),
            db.schreiben(Variant::date(platform::automation::toOADate(jetzt.addDays(-1))), Spaltentyp::Date),
            db.schreiben(Variant::date(platform::automation::toOADate(jetzt.addDays(-1))), Spaltentyp::Date),
            fallKH > 0 ? QVariant(qlonglong(fallKH)) : QVariant(),
            fallKK > 0 ? QVariant(QString::number(fallKK)) : QVariant()});
    // The table names are known only once the segments are written, hence the second statement on
    // the row. `s` is moved from here and must not be used afterwards.
    const QStringList tabellen = segmente::schreiben(db, nummer, Variant(SafeArray::of(std::move(s))));
    db.ausführen(
        QStringLiteral(
            "UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"SegmentePlatzhalter\" = 1 WHERE \"Nummer\" = ?"),
        {tabellen.join(QLatin1Char(';')), qlonglong(nummer)});
    return nummer;
}

} // namespace platform::server
