// SPDX-License-Identifier: GPL-3.0-or-later
// The demo of the small section-302 dialogs: payment notices of the insurers.
#include "platform/server/demo_302_klein.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_302.h"
#include "platform/server/demo_302_weitere.h"
#include "platform/server/schema.h"

#include <QDate>
#include <QSqlQuery>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

Variant seg(const char* schlüssel, int höchster, std::initializer_list<std::pair<int, QString>> werte)
{
    return demo302Segment(schlüssel, höchster + 1, werte);
}

qint32 variante(Datenbank& db, const QString& name)
{
    QSqlQuery q
        = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" = ?"), {name});
    const qint32 typ = q.next() ? q.value(0).toInt() : 0;
    if (typ == 0)
        throw platform::automation::AutomationError(
            -90000, QStringLiteral("Die Demodaten nennen die unbekannte Variante ") + name + QLatin1Char('.'));
    return typ;
}

Variant fehlerSegment(const char* schlüssel, std::initializer_list<std::pair<int, QString>> werte)
{
    return seg(schlüssel, 13, werte);
}

} // namespace

qint32 demo302ZahlungAnlegen(Datenbank& db, const QString& leIK, const QString& kkIK)
{
    const qint32 typ = variante(db, QStringLiteral("SLZA"));
    const QString rechnungsDatum = QDate::currentDate().addDays(-30).toString(QStringLiteral("yyyyMMdd"));
    std::vector<Variant> segmente {
        // Biller at 5, provider at 6, insurer at 7 of the structure "6FKT2".
        seg("6FKT2", 12, {{2, QStringLiteral("01")}, {5, leIK}, {6, leIK}, {7, kkIK}}),
        seg("6REC2", 3, {{2, QStringLiteral("SR004711")}, {3, rechnungsDatum}}),
        seg("6ZZO", 3, {{2, QStringLiteral("1234,56")}, {3, QStringLiteral("01")}}),
        fehlerSegment("6FHL",
            {{2, QStringLiteral("ENF")},
                {3, QStringLiteral("2")},
                {4, QStringLiteral("7")},
                {5, QStringLiteral("Betrag gekürzt")},
                {6, QStringLiteral("31005")},
                {13, kkIK}}),
        fehlerSegment("6FHL",
            {{2, QStringLiteral("INV")},
                {3, QStringLiteral("1")},
                {4, QStringLiteral("2")},
                {5, QStringLiteral("Versichertennummer fehlt")},
                {6, QStringLiteral("31010")}}),
        // A note of the insurer in a record the dialog does not show: it is written back as read.
        seg("6TXT", 2, {{2, QStringLiteral("Zahlung erfolgt mit Sammelüberweisung")}}),
    };
    const qint32 nummer = demo302SegmenteSpeichern(db,
        typ,
        leIK,
        kkIK,
        demo302Liste(std::move(segmente)),
        QStringLiteral("SLZA"),
        QStringLiteral("KK"),
        QStringLiteral("KH"));
    const Variant fehler(SafeArray::of({Variant::null(),
        fehlerSegment("FHL",
            {{2, QStringLiteral("ZZO")},
                {3, QStringLiteral("1")},
                {4, QStringLiteral("3")},
                {5, QStringLiteral("Prüfvermerk unbekannt")},
                {6, QStringLiteral("9001")}})}));
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Fehler\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(fehler, Spaltentyp::Array), qlonglong(nummer)});
    return nummer;
}

void demo302KleinFüllen(Datenbank& db, bool nachrichten)
{
    if (!nachrichten)
        return;
    demo302ZahlungAnlegen(db);
    demo302ZahlungAnlegen(db, QStringLiteral("330100023"));
}

} // namespace platform::server
