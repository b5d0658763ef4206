// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/demo_uebersichten.h"

#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_faelle.h"
#include "platform/server/nachricht.h"
#include "platform/server/schema.h"

#include <QDateTime>
#include <QSqlQuery>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

// Adds service entries that are still absent and, on request, a set of receipt messages in a
// hospital case made for them. The second part depends on what the database already holds: without
// a hospital case, a hospital or the "MELD" variant it ends early and leaves only the services.
// Each receipt is written as a message row first and then as segments, whose table names are noted
// back in that row. All receipts share the one case, the hospital's number and its IK.
void übersichtenDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten)
{
    // The cut-off services of the dispatch list's procedures, those not there yet.
    for (const auto& [kennung, bezeichnung] : {
             // `std::pair` deduces both members as `const char*`, whatever the length of the
             // literals. The braced list needs this, since all its elements must have one type.
             std::pair {"KP_NACHRICHTEN_ABGRENZEN", "Nachrichten abgrenzen (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_PKV", "Nachrichten abgrenzen PKV (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_3014XML", "Nachrichten abgrenzen §301 Abs 4 XML (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_3014", "Nachrichten abgrenzen §301 Abs 4 (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_302", "Nachrichten abgrenzen §302 (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_105", "Nachrichten abgrenzen §105 (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_105XML", "Nachrichten abgrenzen §105 XML (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_295", "Nachrichten abgrenzen §295 (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_300", "Nachrichten abgrenzen §300 (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_L4L5", "Nachrichten abgrenzen Statistik BPflV (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_DALE", "Nachrichten abgrenzen DALE-UV (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_ASV", "Nachrichten abgrenzen ASV (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_115F", "Nachrichten abgrenzen §115f (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_DICM", "Nachrichten abgrenzen DICM (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_QS", "Nachrichten abgrenzen §137 (Kostenträger)"},
             std::pair {"KP_NACHRICHTEN_ABGRENZEN_EDIKUR", "Nachrichten abgrenzen EDIKUR (Kostenträger)"},
         }) {
        // An entry that exists under the same `Kennung` is kept as it is, with its own name,
        // priority and timeout.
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
    if (!nachrichten)
        return;

    // Receipts between the hospital's own systems, in a hospital case of their own, so that the
    // insurer cases and their message counts stay as the rest of the demo made them.
    // Only an installation with hospital cases has receipts of them.
    QSqlQuery fälle = db.ausführen(QStringLiteral("SELECT COUNT(*) FROM \"FallKH\""));
    // This has to be asked before the insert below, which would itself make the count nonzero.
    if (!fälle.next() || fälle.value(0).toInt() == 0)
        return;
    // With several hospitals the one with the lowest number is taken; its number and IK serve the
    // case and all receipts.
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Nummer\", \"IK\" FROM \"Krankenhaus\" ORDER BY \"Nummer\""));
    if (!q.next())
        return;
    const qint32 haus = qint32(q.value(0).toLongLong());
    const QString ik = q.value(1).toString();
    const QSqlQuery v
        = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" = 'MELD'"));
    // Stepping with `next()` changes a query, so the const result is copied into one that may be
    // moved to its first row.
    QSqlQuery variante = v;
    if (!variante.next())
        return;
    // Looked up before the case is inserted, so that a database without this variant is not left
    // with an empty case.
    const qlonglong meld = variante.value(0).toLongLong();
    // The returned number goes into `FallNr` of every receipt below.
    const qint32 fall = einfügen("FallKH",
        {{"IKKH", Variant(ik)},
            {"KHNr", Variant(int(haus))},
            {"FallNrKH", Variant(QStringLiteral("Q-MELD-01"))},
            {"Name", Variant(QStringLiteral("Quittung"))},
            {"Vorname", Variant(QStringLiteral("Demo"))}});
    // What differs between the receipts; everything else is the same for all of them apart from
    // number and date.
    struct Quittung
    {
        // Document ID, stored as element 2 of the DOK segment.
        const char* dokument;
        const char* status;
        // Receiver side of the row. The sender is fixed as "KH" in the INSERT, so "KH" here means
        // a receipt that stays within the hospital's side.
        const char* empfänger;
        // Changes only the sender IK in the segments, not the status, which is chosen
        // independently.
        bool fehlerhaft;
    };
    // The second and the last are faulty, but only the second also has status "E"; the last has
    // "C", so its fault shows in the content alone.
    const Quittung quittungen[] = {{"MELD-2024-0001", "C", "KH", false},
        {"MELD-2024-0002", "E", "KH", true},
        {"MELD-2024-0003", "S", "KH", false},
        {"MELD-2024-0004", "C", "KK", false},
        {"MELD-2024-0005", "O", "KH", false},
        {"MELD-2024-0010", "C", "KH", true}};
    // Read once before the loop, so that the receipts lie exactly whole days apart.
    const QDateTime jetzt = QDateTime::currentDateTime();
    int i = 0;
    for (const Quittung& z : quittungen) {
        // Each receipt is a day older than the one before: the first is dated now, the sixth five
        // days back. The value fills both the message date and the read-in date.
        const QVariant wann
            = db.schreiben(Variant::date(platform::automation::toOADate(jetzt.addDays(-i))), Spaltentyp::Date);
        ++i;
        const qint32 nr = db.neueNummer(QStringLiteral("Nachricht"));
        // The values must follow the order of the question marks, as kind, sender, source system,
        // user and processing status are literals in between. The hospital's number is bound as
        // the client.
        db.ausführen(QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", "
                                    "\"NachrichtenTypVariante\", \"NachrichtStatus\", \"Herkunft\", \"Empfänger\", "
                                    "\"TestNachricht\", \"Mandant\", \"Vorsystem\", \"NachrichtDatum\", "
                                    "\"Eingelesen\", \"Benutzer\", \"BearbeitungsStatus\", \"Gelöscht\", \"FallNr\") "
                                    "VALUES (?, 'MELD', ?, ?, 'KH', ?, ?, ?, 1, ?, ?, 'ADMIN', 0, ?, ?)"),
            {qlonglong(nr),
                meld,
                QString::fromUtf8(z.status),
                QString::fromUtf8(z.empfänger),
                db.schreiben(Variant(false), Spaltentyp::Boolean),
                qlonglong(haus),
                wann,
                wann,
                db.schreiben(Variant(false), Spaltentyp::Boolean),
                qlonglong(fall)});
        // A faulty receipt names a sender IK of five digits where nine are required.
        const Variant segmente(SafeArray::of({Variant::null(),
            segmentAn("FKT",
                {{2, QStringLiteral("10")},
                    {3, QStringLiteral("01")},
                    {4, z.fehlerhaft ? QStringLiteral("12345") : ik},
                    {5, ik}}),
            segmentAn("DOK", {{2, QString::fromUtf8(z.dokument)}})}));
        // Needs the number of the row inserted above and returns the names of the tables it wrote
        // to. They are joined with semicolons into `SegmentTabellen`, so the row can be completed
        // only afterwards.
        const QStringList tabellen = segmente::schreiben(db, nr, segmente);
        db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"SegmentePlatzhalter\" = 1 "
                                    "WHERE \"Nummer\" = ?"),
            {tabellen.join(QLatin1Char(';')), qlonglong(nr)});
    }
}

} // namespace platform::server
