// SPDX-License-Identifier: GPL-3.0-or-later
// The bindings of the demo's section-301 error record.
#include "platform/server/demo_301_fehler.h"

#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/edifact/edifact.h"

#include <QSqlQuery>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Gives the first column of the first row, or 0. A MIN over an empty table still returns one row,
// which holds NULL, so that case ends as 0 just like a query without rows.
qint32 ersteNummer(Datenbank& db, const QString& abfrage, const QList<QVariant>& werte = {})
{
    QSqlQuery q = db.ausführen(abfrage, werte);
    return q.next() && !q.value(0).isNull() ? q.value(0).toInt() : 0;
}

Variant eintrag(qint32 typ, qint32 nummer)
{
    return Variant(SafeArray::of({Variant(QString()), Variant(typ), Variant(nummer)}));
}

} // namespace

void fehlersatzBindungenSetzen(Datenbank& db,
    const DemoZeileEinfügen& einfügen,
    qint32 fehler,
    qint32 rechnung,
    const QString& ikKH,
    const QString& ikKK)
{
    QString text;
    // The trailers have to agree with the rest: UNT gives 4 segments, counting UNH, FKT, NAD and
    // itself, and repeats the 00001 of UNH. UNZ gives 1 message and repeats the 4712 of UNB.
    for (const edifact::Segment& s : std::initializer_list<edifact::Segment> {
             {QStringLiteral("UNB"),
                 {QStringLiteral("UNOC:3"), ikKH, ikKK, QStringLiteral("260101:1200"), QStringLiteral("4712")}},
             {QStringLiteral("UNH"), {QStringLiteral("00001"), QStringLiteral("AUFN:13:000:00")}},
             {QStringLiteral("FKT"), {QStringLiteral("10"), QStringLiteral("01"), ikKH, ikKK}},
             {QStringLiteral("NAD"), {QStringLiteral("Muster"), QStringLiteral("Erika"), QStringLiteral("W")}},
             {QStringLiteral("UNT"), {QStringLiteral("4"), QStringLiteral("00001")}},
             {QStringLiteral("UNZ"), {QStringLiteral("1"), QStringLiteral("4712")}}})
        edifact::schreiben(text, s);
    // The text is stored first, because the number of its row goes into the list as the entry of
    // type 85.
    const qint32 textNr = einfügen("Texte", {{"Text", Variant(text)}});
    SafeArray liste
        = SafeArray::of({Variant::null(), Variant(SafeArray::of({Variant::null(), Variant(27), Variant(rechnung)}))});
    liste.append(eintrag(85, textNr));
    // A result of 0 makes the condition false, so the list gets no entry of type 8 instead of one
    // that points to no row.
    if (const qint32 datei
        = ersteNummer(db, QStringLiteral("SELECT MIN(\"Nummer\") FROM \"DateiKommunikationsPartner\"")))
        liste.append(eintrag(8, datei));
    if (const qint32 kasse
        = ersteNummer(db, QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Krankenkasse\" WHERE \"IK\" = ?"), {ikKK}))
        liste.append(eintrag(25, kasse));
    // The whole list replaces the earlier value of the column, and the record has to exist
    // already, since this is an UPDATE.
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"GebundenAn\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(Variant(liste), Spaltentyp::Array), qlonglong(fehler)});
}

} // namespace platform::server
