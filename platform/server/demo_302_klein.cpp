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

qint32 demo302FehlersatzAnlegen(Datenbank& db, const QString& leIK, const QString& kkIK)
{
    const qint32 typ = variante(db, QStringLiteral("FEHL302"));
    auto fehler = [&](const char* segment, const char* position, const char* feld, const char* text, const char* code) {
        return fehlerSegment("6FHL",
            {{2, QString::fromUtf8(segment)},
                {3, QString::fromUtf8(position)},
                {4, QString::fromUtf8(feld)},
                {5, QString::fromUtf8(text)},
                {6, QString::fromUtf8(code)},
                {7, QDate::currentDate().addDays(-5).toString(QStringLiteral("yyMMdd"))},
                {8, QStringLiteral("1015")},
                {9, QStringLiteral("00012")},
                {10, QStringLiteral("00001")},
                {11, QStringLiteral("00003")},
                {12, QStringLiteral("SLGA0012")},
                {13, kkIK}});
    };
    std::vector<Variant> segmente {fehler("INV", "1", "2", "Versichertennummer ungültig", "31010"),
        fehler("ENF", "3", "5", "Positionsnummer unbekannt", "31205"),
        fehler("BES", "1", "2", "Gesamtbetrag stimmt nicht", "31400"),
        // What the dialog does not show goes back as read.
        demo302Liste({seg("6TXT", 2, {{2, QStringLiteral("Rückfragen an die Abrechnungsstelle")}})}),
        seg("6TXT", 2, {{2, QStringLiteral("Bitte korrigiert erneut einreichen")}})};
    const qint32 nummer = demo302SegmenteSpeichern(db,
        typ,
        leIK,
        kkIK,
        demo302Liste(std::move(segmente)),
        QStringLiteral("FEHL302"),
        QStringLiteral("KK"),
        QStringLiteral("KH"));
    const Variant prüfung(SafeArray::of({Variant::null(),
        fehlerSegment("FHL",
            {{2, QStringLiteral("FHL")},
                {3, QStringLiteral("2")},
                {4, QStringLiteral("6")},
                {5, QStringLiteral("Fehlercode unbekannt")},
                {6, QStringLiteral("9002")}})}));
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Fehler\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(prüfung, Spaltentyp::Array), qlonglong(nummer)});
    return nummer;
}

void demo302KleinFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten)
{
    if (!nachrichten)
        return;
    demo302ZahlungAnlegen(db);
    demo302ZahlungAnlegen(db, QStringLiteral("330100023"));
    // The error record answers the first billing message of its provider.
    const qint32 fehlersatz = demo302FehlersatzAnlegen(db);
    QSqlQuery q
        = db.ausführen(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = "
                                      "'SLLA' AND \"Nummer\" < ?"),
            {qlonglong(fehlersatz)});
    const qint32 abrechnung = q.next() ? q.value(0).toInt() : 0;
    if (abrechnung <= 0)
        return;
    einfügen("NachrichtenBindung",
        {{"Nachricht", int(fehlersatz)},
            {"GebundenAn", int(abrechnung)},
            {"ObjektTyp", 27},
            {"Art", QStringLiteral("Fehler")}});
    QSqlQuery g = db.ausführen(
        QStringLiteral("SELECT \"GebundenAn\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {qlonglong(fehlersatz)});
    Variant gebunden = g.next() ? db.lesen(g.value(0), Spaltentyp::Array) : Variant();
    SafeArray a = gebunden.isArray() ? gebunden.asArray() : SafeArray::of({Variant::null()});
    a.append(Variant(SafeArray::of({Variant::null(), Variant(27), Variant(int(abrechnung))})));
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"GebundenAn\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(Variant(a), Spaltentyp::Array), qlonglong(fehlersatz)});
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Bindungen\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(Variant(SafeArray::of({Variant::null(), Variant(int(fehlersatz))})), Spaltentyp::Array),
            qlonglong(abrechnung)});
}

} // namespace platform::server
