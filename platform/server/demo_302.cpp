// SPDX-License-Identifier: GPL-3.0-or-later
// The demo's section-302 billing of format 6: key tables, providers and billing messages of the
// provider groups A to D, and the stand-in's member that stores one key of a key table.
#include "platform/server/demo_302.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_302_weitere.h"
#include "platform/server/nachricht.h"
#include "platform/server/schema_spalten.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlQuery>

namespace platform::server
{

// The key tables as UTF-8 text, which schlüsselTabellenFüllen splits into lines and tab-separated
// fields. The declaration stands outside the unnamed namespace, because inside it the name would
// mean a separate function local to this source file.
const char* demo302SchlüsselDaten();

using platform::automation::SafeArray;
using platform::automation::Variant;
using namespace spalten;

namespace
{

using W = std::vector<std::pair<const char*, Variant>>;

// Builds a group: element 0 is a null placeholder and the members start at index 1. A group
// without members therefore still has one element and the upper bound 0, which is what ohneLeere
// tests for.
Variant liste(std::vector<Variant> elemente)
{
    elemente.insert(elemente.begin(), Variant::null());
    return Variant(SafeArray::of(std::move(elemente)));
}

/// A segment of the key with `anzahl` elements, the values at their positions.
Variant segment(const char* schlüssel, int anzahl, std::initializer_list<std::pair<int, QString>> werte)
{
    // `anzahl` counts the key and the tag as well, so it must be at least 2, and each position
    // must lie below it, since the vector access isn't checked. With 5 elements the values can go
    // to positions 2 to 4, and those not named stay empty strings.
    const QString s = QString::fromUtf8(schlüssel);
    std::vector<Variant> e(size_t(anzahl), Variant(QString {}));
    // Elements 0 and 1 are taken from the key: "6EHI20" is stored whole at 0 and gives the tag
    // "EHI" at 1. This is why the callers number their values from 2.
    e[0] = Variant(s);
    // The tag follows the procedure's digit; a key without it ("HEB07") begins with its tag.
    e[1] = Variant(s.front().isDigit() ? s.mid(1, 3) : s.left(3));
    for (const auto& [pos, wert] : werte)
        e[size_t(pos)] = Variant(wert);
    return Variant(SafeArray::of(std::move(e)));
}

// One row of a key table. The positions matter to schlüsselEintragSchreiben, which finds a row by
// the key part at 1, writes to 4, 5 and 6, and skips rows whose upper bound is below 6.
Variant schlüsselZeile(const QString& teil, const QString& daten2, const QString& text)
{
    return Variant(SafeArray::of({Variant::missing(),
        Variant(teil),
        Variant(false),
        Variant(QString()),
        Variant(daten2),
        Variant(QString()),
        Variant(text)}));
}

// Groups the lines of the key data by their first field and inserts one record for each table. The
// rows are collected completely before the first insert, because the key length of a table is
// known only after its last line.
void schlüsselTabellenFüllen(const DemoZeileEinfügen& einfügen)
{
    // A QHash has no defined order, so the list keeps the tables in the order of their first
    // appearance and the inserts follow it.
    QStringList reihenfolge;
    QHash<QString, std::vector<Variant>> tabellen;
    QHash<QString, int> längen;
    bool kopf = true;
    for (const QString& zeile : QString::fromUtf8(demo302SchlüsselDaten()).split(QLatin1Char('\n'))) {
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        // The first line that is neither empty nor marked with # holds the column headings and is
        // dropped. A comment above it doesn't use up the flag.
        if (kopf) {
            kopf = false;
            continue;
        }
        const QStringList f = zeile.split(QLatin1Char('\t'));
        const QString kennung = f.value(0);
        if (!tabellen.contains(kennung)) {
            reihenfolge << kennung;
            // Element 0 of the table's array is a missing value, so the rows start at index 1,
            // where the search in schlüsselEintragSchreiben begins.
            tabellen[kennung] = {Variant::missing()};
            längen[kennung] = 0;
        }
        // The fields change places here: the line has table, key, text and second data value,
        // while the row takes the second data value before the text. value() gives an empty string
        // for a field the line lacks, so short lines are accepted.
        tabellen[kennung].push_back(schlüsselZeile(f.value(1), f.value(3), f.value(2)));
        längen[kennung] = std::max(längen[kennung], int(f.value(1).size()));
    }
    for (const QString& kennung : reihenfolge)
        einfügen("SchluesselVerzeichnis",
            {{"Kennung", kennung},
                {"SchlüsselPosition", 1},
                // The learning tables take position numbers of up to ten characters.
                {"SchlüsselLänge", std::max(längen[kennung], kennung.startsWith(QLatin1String("302")) ? 1 : 10)},
                {"Bezeichnung", kennung},
                {"Werte", Variant(SafeArray::of(std::move(tabellen[kennung])))}});
}

// The texts are UTF-8 literals and are converted with QString::fromUtf8 when a provider is
// inserted.
struct Anbieter
{
    const char* ik;
    const char* name;
    const char* code;
    const char* tarif;
    const char* rechnungsArt;
    const char* straße;
    const char* plz;
};

// Providers of each invoice kind: billing themselves (1, 5), through the group of their hospital
// (2), none (0).
constexpr Anbieter anbieter[] = {{"330100012", "Sanitätshaus Nordlicht", "15", "12345", "1", "Kai 4", "12345"},
    {"330100023", "Physiotherapie am Markt", "22", "23007", "2", "Marktplatz 9", "12345"},
    {"330100034", "Pflegedienst Lindenhof", "31", "00", "5", "Lindenhof 1", "12346"},
    {"330100045", "Familienhilfe Sonnenberg", "33", "12", "0", "Sonnenberg 15", "12346"}};

// The day that lies the given number of days before today, as yyyyMMdd. The demo's dates move with
// the day of filling, so two fillings on different days give different segments.
QString tag(int tageZurück)
{
    return QDate::currentDate().addDays(-tageZurück).toString(QStringLiteral("yyyyMMdd"));
}

/// The assignments of a large message for the benchmarks: one group of `anzahl` assignments of
/// one position each, at their own start times (an empty group for none).
Variant weitereEinsätze(const QString& datum, int anzahl, const Variant& position)
{
    std::vector<Variant> e;
    for (int i = 0; i < anzahl; ++i) {
        // The loop index is read as minutes after midnight, which gives each assignment its own
        // start: index 0 becomes 0000 and index 75 becomes 0115. The end is set to the same time.
        const QString beginn
            = QStringLiteral("%1%2").arg(i / 60, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'));
        e.push_back(segment("6ESK06", 6, {{2, datum}, {3, beginn}, {4, beginn}, {5, QStringLiteral("1")}}));
        e.push_back(liste({position}));
    }
    return liste(std::move(e));
}

/// The items without the empty groups.
std::vector<Variant> ohneLeere(std::vector<Variant> elemente)
{
    std::erase_if(elemente, [](const Variant& e) { return e.isArray() && e.asArray().upperBound() < 1; });
    return elemente;
}

/// The segments of the services part of a message of the group and version.
std::vector<Variant> leistungen(QChar gruppe, int version)
{
    // The group letter selects the structure and the version selects between segment keys. The
    // amounts in each branch are written out by hand, so a changed price or quantity has to be
    // carried into the totals of the same branch.
    const QString d1 = tag(20);
    const QString d2 = tag(19);
    switch (gruppe.unicode()) {
    case 'A': {
        // Version 20 also satisfies the test for 16, so it gets both the newer 6EHI20 and the
        // newer 6MWS16. Versions 16 and 19 combine 6EHI06 with 6MWS16.
        const bool v20 = version >= 20;
        const bool v16 = version >= 16;
        auto ehi = [&](const char* pos, const char* anzahl, const char* betrag) {
            Variant s = segment(v20 ? "6EHI20" : "6EHI06",
                19,
                {{2, QStringLiteral("15")},
                    {3, QStringLiteral("12345")},
                    {4, QString::fromUtf8(pos)},
                    {5, QString::fromUtf8(anzahl)},
                    {6, QString::fromUtf8(betrag)},
                    {7, d1},
                    {8, QStringLiteral("00")}});
            // Position 18 is the last of the 19 elements. Before version 20 it stays an empty
            // string.
            if (v20)
                s.array().set(18, Variant(QStringLiteral("01")));
            return s;
        };
        // The older segment carries a key at 2 and the amount at 3, the newer one leaves 2 empty
        // and adds the rate at 4. The amount is the same in both: 19 percent of 49,90 is 9,48.
        Variant mws = v16 ? segment("6MWS16", 5, {{3, QStringLiteral("9,48")}, {4, QStringLiteral("19,00")}})
                          : segment("6MWS", 5, {{2, QStringLiteral("1")}, {3, QStringLiteral("9,48")}});
        // The totals follow from the positions: 1 x 49,90 and 2 x 12,50 make the 74,90 in 6ZUH06,
        // and with the tax of 9,48 they make the 84,38 in 6BES6A.
        return {
            liste({segment("6HIL06", 3, {{2, QStringLiteral("01")}}),
                liste({ehi("1599000001", "1,00", "49,90"), segment("6TXT", 3, {{2, QStringLiteral("Rollator")}}), mws}),
                liste({ehi("1599000002", "2,00", "12,50")}),
                segment("6ZUH06",
                    9,
                    {{2, QStringLiteral("01")},
                        {3, QStringLiteral("74,90")},
                        {4, QStringLiteral("01")},
                        {5, QStringLiteral("10,00")}}),
                segment("6MEH13", 3, {{2, QStringLiteral("5,00")}})}),
            segment("6ZHI06",
                11,
                {{2, QStringLiteral("999999999")},
                    {3, QStringLiteral("123456789")},
                    {4, d1},
                    {5, QStringLiteral("3")}}),
            segment("6DIA06", 4, {{2, QStringLiteral("M17.1")}, {3, QStringLiteral("Gonarthrose")}}),
            segment("6SKZ", 5, {{2, QStringLiteral("G-2026-17")}, {3, d2}, {4, QStringLiteral("A2")}}),
            segment("6BES6A", 8, {{2, QStringLiteral("84,38")}, {3, QStringLiteral("10,00")}})};
    }
    case 'B': {
        const bool v16 = version >= 16;
        auto ehe = [&](const char* datum) {
            return segment("6EHE06",
                10,
                {{2, QStringLiteral("22")},
                    {3, QStringLiteral("23007")},
                    {4, QStringLiteral("X0501")},
                    {5, QStringLiteral("1,00")},
                    {6, QStringLiteral("21,11")},
                    {7, QString::fromUtf8(datum)},
                    {8, QStringLiteral("2,11")}});
        };
        // The lambda takes a char pointer, so the converted dates are kept in named arrays that
        // outlive the calls using their data.
        const QByteArray t1 = d1.toUtf8();
        const QByteArray t2 = d2.toUtf8();
        // Two treatments at 21,11 make the 42,22 in 6BES5, and two payments of 2,11 make the 4,22
        // there and in 6GZF12. Version 14 already takes 6ZHE14 but still the older 6MWS, which
        // changes only at 16.
        return {liste({ehe(t1.constData()), segment("6TXT", 3, {{2, QStringLiteral("Krankengymnastik")}})}),
            liste({ehe(t2.constData()),
                v16 ? segment("6MWS16", 5, {{3, QStringLiteral("1,48")}, {4, QStringLiteral("07,00")}})
                    : segment("6MWS", 5, {{2, QStringLiteral("2")}, {3, QStringLiteral("1,48")}})}),
            segment(version >= 14 ? "6ZHE14" : "6ZHE06",
                19,
                {{2, QStringLiteral("999999999")},
                    {3, QStringLiteral("123456789")},
                    {4, d1},
                    {5, QStringLiteral("3")},
                    {6, QStringLiteral("WS1")},
                    {7, QStringLiteral("99")}}),
            segment("6DIA06", 4, {{2, QStringLiteral("M54.5")}, {3, QStringLiteral("Kreuzschmerz")}}),
            segment("6BES5", 8, {{2, QStringLiteral("42,22")}, {3, QStringLiteral("4,22")}}),
            segment("6GZF12", 5, {{2, QStringLiteral("4,22")}})};
    }
    case 'C': {
        auto ehk = [&](const char* pos, const char* betrag) {
            return segment("6EHK06",
                10,
                {{2, QStringLiteral("31")},
                    {3, QStringLiteral("00")},
                    {4, QString::fromUtf8(pos)},
                    {5, QStringLiteral("1,00")},
                    {6, QString::fromUtf8(betrag)}});
        };
        // The three positions written out here come to 14,20 + 9,80 + 14,20 = 38,20, the amount in
        // 6BES5.
        return ohneLeere({liste({segment("6ESK06",
                                     6,
                                     {{2, d1},
                                         {3, QStringLiteral("0800")},
                                         {4, QStringLiteral("0830")},
                                         {5, QStringLiteral("30")}}),
                              liste({ehk("3100000001", "14,20"),
                                  segment("6TXT", 3, {{2, QStringLiteral("Medikamentengabe")}}),
                                  segment(
                                      "6ELP06", 4, {{2, QStringLiteral("3100000011")}, {3, QStringLiteral("1,00")}})}),
                              liste({ehk("3100000002", "9,80")})}),
            liste({segment("6ESK06",
                       6,
                       {{2, d2}, {3, QStringLiteral("1800")}, {4, QStringLiteral("1815")}, {5, QStringLiteral("15")}}),
                liste({ehk("3100000001", "14,20")})}),
            weitereEinsätze(d2, demo302Positionen() - 3, ehk("3100000001", "14,20")),
            liste({segment("6ZHK06", 8, {{2, QStringLiteral("999999999")}, {3, QStringLiteral("123456789")}, {4, d1}}),
                segment("6DIA06", 4, {{2, QStringLiteral("I50.1")}, {3, QStringLiteral("Herzinsuffizienz")}}),
                segment("6SKZ", 5, {{2, QStringLiteral("HKP-4711")}, {3, d2}, {4, QStringLiteral("C1")}})}),
            segment("6BES5", 8, {{2, QStringLiteral("38,20")}})});
    }
    // Serves group D, the only other letter that demo302NachrichtAnlegen passes on. The hours
    // agree with the times and the total: 0900 to 1200 is 180 minutes and 3,00, 1400 to 1600 is
    // 120 minutes and 2,00, and 5 x 18,00 makes 90,00.
    default: {
        auto ehh = [&](const char* anzahl) {
            return segment("6EHH06",
                7,
                {{2, QStringLiteral("33")},
                    {3, QStringLiteral("12000")},
                    {4, QStringLiteral("3300000001")},
                    {5, QString::fromUtf8(anzahl)},
                    {6, QStringLiteral("18,00")}});
        };
        return {
            liste({segment("6ESH06",
                       6,
                       {{2, d1}, {3, QStringLiteral("0900")}, {4, QStringLiteral("1200")}, {5, QStringLiteral("180")}}),
                liste({ehh("3,00"), segment("6TXT", 3, {{2, QStringLiteral("Haushaltsführung")}})}),
                // A second assignment on the same day: its own start time, its own ESH.
                segment("6ESH06",
                    6,
                    {{2, d1}, {3, QStringLiteral("1400")}, {4, QStringLiteral("1600")}, {5, QStringLiteral("120")}}),
                liste({ehh("2,00"),
                    segment("6ELP06", 4, {{2, QStringLiteral("3300000009")}, {3, QStringLiteral("1,00")}})})}),
            liste({segment("6ZHH06", 8, {{2, QStringLiteral("999999999")}, {3, QStringLiteral("123456789")}, {4, d2}}),
                segment("6DIA06", 4, {{2, QStringLiteral("S72.0")}, {3, QStringLiteral("Schenkelhalsfraktur")}})}),
            segment("6SKZ", 5, {{2, QStringLiteral("HH-0815")}, {3, d2}, {4, QStringLiteral("D1")}}),
            segment("6BES5", 8, {{2, QStringLiteral("90,00")}})};
    }
    }
}

} // namespace

// Makes the group builder of the unnamed namespace callable from other sources, so that groups
// built there have the same null placeholder at index 0.
Variant demo302Liste(std::vector<Variant> elemente)
{
    return liste(std::move(elemente));
}

// The same for segments. The rules of the local builder apply: `anzahl` includes key and tag, and
// the values begin at position 2.
Variant demo302Segment(const char* schlüssel, int anzahl, std::initializer_list<std::pair<int, QString>> werte)
{
    return segment(schlüssel, anzahl, werte);
}

namespace
{

// The first column as a number. No row and NULL both give 0, so a caller can't tell them from a
// stored 0.
qint32 zahl(Datenbank& db, const QString& sql, const QVariantList& werte)
{
    QSqlQuery q = db.ausführen(sql, werte);
    return q.next() ? qint32(q.value(0).toLongLong()) : 0;
}

} // namespace

// Adds the columns this billing needs to classes already in the list. A class that klasseFinden
// doesn't find is passed over without an error.
void klassen302Ergänzen(std::vector<Klasse>& klassen)
{
    // "0" none, "1" and "5" the provider bills itself, "2", "3", "6", "7" through the hospital
    // group its hospital sends to the insurers through.
    if (Klasse* k = klasseFinden(klassen, "Leistungserbringer"))
        spaltenErgänzen(*k, {S("RechnungsArt")});
    if (Klasse* k = klasseFinden(klassen, "Krankenhaus"))
        spaltenErgänzen(*k, {L("KrankenhausGruppeSendenKK")});
}

// Fills key tables and providers in any case, and the messages only on request. The further groups
// are filled in both cases and receive the flag themselves.
void demo302Füllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten)
{
    schlüsselTabellenFüllen(einfügen);
    // The providers come before the messages, because demo302SegmenteSpeichern looks up their
    // numbers by IK and would bind a message to 0 if the row were not there yet.
    for (const Anbieter& a : anbieter)
        einfügen("Leistungserbringer",
            {{"IK", QString::fromUtf8(a.ik)},
                {"Name", QString::fromUtf8(a.name)},
                // The providers' addresses were the town alone.
                {"Straße", QString::fromUtf8(a.straße)},
                {"PLZ", QString::fromUtf8(a.plz)},
                {"Ort", QStringLiteral("Musterstadt")},
                // No hospital of the installation: the users of a house keep seeing only their
                // own partners.
                {"KrankenhausNr", 0},
                {"GesetzesVorlage", 2},
                {"Abrechnungscode", QString::fromUtf8(a.code)},
                {"Tarifkennzeichen", QString::fromUtf8(a.tarif)},
                {"RechnungsArt", QString::fromUtf8(a.rechnungsArt)},
                {"Aktiv", true}});
    if (!nachrichten) {
        demo302WeitereGruppenFüllen(db, einfügen, nachrichten);
        return;
    }
    const char gruppen[] = {'A', 'B', 'C', 'D'};
    for (int g = 0; g < 4; ++g)
        for (int version : {6, 13, 14, 16, 19, 20})
            demo302NachrichtAnlegen(db,
                QStringLiteral("SLLA%1%2").arg(version, 2, 10, QLatin1Char('0')).arg(QLatin1Char(gruppen[g])),
                QString::fromUtf8(anbieter[g].ik));
    demo302WeitereGruppenFüllen(db, einfügen, nachrichten);
}

// Stores a message in three steps: the record with its bindings, then the segments under the
// record's number, and last the names of the segment tables in the record. Returns the new number.
qint32 demo302SegmenteSpeichern(Datenbank& db,
    qint32 typ,
    const QString& leIK,
    const QString& kkIK,
    const Variant& segmente,
    const QString& kennung,
    const QString& herkunft,
    const QString& empfänger)
{
    // An IK without a row doesn't stop the saving; the binding then carries the number 0.
    const qint32 leNr
        = zahl(db, QStringLiteral("SELECT \"Nummer\" FROM \"Leistungserbringer\" WHERE \"IK\" = ?"), {leIK});
    const qint32 kkNr = zahl(db, QStringLiteral("SELECT \"Nummer\" FROM \"Krankenkasse\" WHERE \"IK\" = ?"), {kkIK});
    const qint32 nummer = db.neueNummer(QStringLiteral("Nachricht"));
    // Each binding is a group of its own, so after the null placeholder it has the type at 1 and
    // the number at 2. The number is stored as text here.
    const Variant gebunden = liste(
        {liste({Variant(103), Variant(QString::number(leNr))}), liste({Variant(104), Variant(QString::number(kkNr))})});
    const QDateTime jetzt = QDateTime::currentDateTime();
    // The values have to follow the order of the question marks, not that of the columns: 'M', the
    // 1 and 'ADMIN' are fixed in the statement and take no value. Fourteen columns thus need
    // eleven values.
    db.ausführen(QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", "
                                "\"NachrichtenTypVariante\", \"NachrichtStatus\", \"Herkunft\", \"Empfänger\", "
                                "\"TestNachricht\", \"Mandant\", \"NachrichtDatum\", \"Eingelesen\", \"Benutzer\", "
                                "\"Gelöscht\", \"GebundenAn\", \"Bindungen\") VALUES (?, ?, ?, 'M', ?, ?, "
                                "?, 1, ?, ?, 'ADMIN', ?, ?, ?)"),
        {qlonglong(nummer),
            kennung,
            qlonglong(typ),
            herkunft,
            empfänger,
            db.schreiben(Variant(false), Spaltentyp::Boolean),
            db.schreiben(Variant::date(platform::automation::toOADate(jetzt.addDays(-3))), Spaltentyp::Date),
            db.schreiben(Variant::date(platform::automation::toOADate(jetzt.addDays(-3))), Spaltentyp::Date),
            db.schreiben(Variant(false), Spaltentyp::Boolean),
            db.schreiben(gebunden, Spaltentyp::Array),
            db.schreiben(liste({}), Spaltentyp::Array)});
    // The table names are known only once the segments are written, which is why the record is
    // completed by an UPDATE instead of getting them in the INSERT.
    const QStringList tabellen = segmente::schreiben(db, nummer, segmente);
    db.ausführen(
        QStringLiteral(
            "UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"SegmentePlatzhalter\" = 1 WHERE \"Nummer\" = ?"),
        {tabellen.join(QLatin1Char(';')), qlonglong(nummer)});
    return nummer;
}

// Builds a complete message from the name of its variant: SLLA16B gives the version 16 from the
// two characters after SLLA, and the group B from the last one. The segments are then passed to
// demo302SegmenteSpeichern.
qint32 demo302NachrichtAnlegen(Datenbank& db, const QString& variante, const QString& leIK, const QString& kkIK)
{
    const qint32 typ
        = zahl(db, QStringLiteral("SELECT \"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" = ?"), {variante});
    // The lookup gives 0 for an unknown name. Stopping here keeps a message without a valid type
    // from being stored.
    if (typ == 0)
        throw platform::automation::AutomationError(
            -90000, QStringLiteral("Die Demodaten nennen die unbekannte Variante ") + variante + QLatin1Char('.'));
    const int version = variante.mid(4, 2).toInt();
    const QChar gruppe = variante.back();
    // The running number comes from the count of all messages, not only those of this billing.
    // With 5 messages stored the next one gets the invoice SR000006 and the receipt B6.
    const qint32 lfd = zahl(db, QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\""), {}) + 1;
    const QString rechnung = QStringLiteral("SR%1").arg(lfd, 6, 10, QLatin1Char('0'));

    std::vector<Variant> versicherter {segment("6INV06",
        10,
        {{2, QStringLiteral("A123456789")},
            {3, QStringLiteral("10000")},
            {4, QStringLiteral("1")},
            {6, QStringLiteral("B%1").arg(lfd)}})};
    // The original invoice of a remedies message that corrects an earlier one.
    if (gruppe == QLatin1Char('B'))
        versicherter.push_back(segment(
            "6URI12", 8, {{2, leIK}, {3, QStringLiteral("SR000001")}, {4, QStringLiteral("000001")}, {5, tag(60)}}));
    // Both segments use the day of the first service, 20 days back: for 20260115 the 6IMG segment
    // gets 2026 and 01. They have to be added before the services, since the order in the vector
    // becomes the order in the group.
    for (Variant& s : std::vector<Variant> {segment("6NAD06",
                                                9,
                                                {{2, QStringLiteral("Mustermann")},
                                                    {3, QStringLiteral("Erika")},
                                                    {4, QStringLiteral("19480312")},
                                                    {5, QStringLiteral("Lindenweg 3")},
                                                    {6, QStringLiteral("20095")},
                                                    {7, QStringLiteral("Hamburg")},
                                                    {8, QStringLiteral("D")}}),
             segment("6IMG", 5, {{2, tag(20).left(4)}, {3, tag(20).mid(4, 2)}})})
        versicherter.push_back(std::move(s));
    // Here the whole rest of the name counts, not just its last letter. Only a single letter from
    // A to D goes to `leistungen`; a longer rest goes to demo302WeitereLeistungen, even if it ends
    // in one of these letters.
    const QString sart = variante.mid(6);
    for (Variant& s : sart.size() == 1 && sart[0] >= QLatin1Char('A') && sart[0] <= QLatin1Char('D')
            ? leistungen(gruppe, version)
            : demo302WeitereLeistungen(sart, version))
        versicherter.push_back(std::move(s));

    // The insured person's segments form a nested group between the invoice header and the
    // complaint, so they are one member of the outer list. `versicherter` is moved from and must
    // not be used afterwards.
    const Variant segmente
        = liste({segment("6FKT5", 13, {{2, QStringLiteral("01")}, {5, leIK}, {6, leIK}, {7, kkIK}, {8, kkIK}}),
            segment("6REC3", 8, {{2, rechnung}, {4, tag(5)}, {5, QStringLiteral("000001")}, {6, QStringLiteral("1")}}),
            liste(std::move(versicherter)),
            // The insurer's complaint about the message.
            segment("6FHL",
                14,
                {{2, QStringLiteral("EHI")},
                    {3, QStringLiteral("4")},
                    {4, QStringLiteral("5")},
                    {5, QStringLiteral("Positionsnummer unbekannt")},
                    {6, QStringLiteral("12345")}})});
    return demo302SegmenteSpeichern(db, typ, leIK, kkIK, segmente);
}

// Changes one row of a key table or adds it, by reading the whole array, editing it and writing it
// back. The empty names are refused before the transaction starts, so that error needs no
// rollback.
void schlüsselEintragSchreiben(Datenbank& db,
    const QString& kennung,
    const QString& schlüssel,
    const Variant& daten2,
    const Variant& daten3,
    const Variant& bezeichnung)
{
    if (kennung.trimmed().isEmpty() || schlüssel.isEmpty())
        throw platform::automation::AutomationError(
            -90000, QStringLiteral("Schlüsselverzeichnis und Schlüssel müssen gefüllt sein!"));
    // Read and written in one transaction: two users learning in the same table keep both keys.
    db.beginTrans(Datenbank::Sperre::Sofort);
    try {
        // The name is compared trimmed and folded on both sides. PostgreSQL additionally locks the
        // row until the transaction ends, so a second writer waits and then reads the array with
        // the first key in it.
        QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Nummer\", \"Werte\", \"SchlüsselPosition\", "
                                                  "\"SchlüsselLänge\" FROM \"SchluesselVerzeichnis\" WHERE "
                                                  "tessaro_fold(TRIM(\"Kennung\")) = tessaro_fold(?)")
                + (db.dialekt() == Dialekt::PostgreSQL ? QStringLiteral(" FOR UPDATE") : QString()),
            {kennung.trimmed()});
        if (!q.next())
            throw platform::automation::AutomationError(
                -90000, QStringLiteral("Das Schlüsselverzeichnis ") + kennung + QStringLiteral(" existiert nicht"));
        const qlonglong nummer = q.value(0).toLongLong();
        Variant werte = db.lesen(q.value(1), Spaltentyp::Array);
        // The position counts from 1, and an empty or zero value is taken as 1. With position 1
        // and length 10 a key of 12 characters is reduced to its first 10; a length of 0 keeps the
        // whole key.
        const int position = std::max(1, q.value(2).toInt());
        const int länge = q.value(3).toInt();
        const QString teil = länge > 0 ? schlüssel.mid(position - 1, länge) : schlüssel;
        // A table without stored rows begins with the placeholder at index 0, so that the first
        // row appended gets index 1.
        if (!werte.isArray())
            werte = Variant(SafeArray::of({Variant::missing()}));
        SafeArray& zeilen = werte.array();
        qint32 gefunden = -1;
        // The search starts after the placeholder and compares the shortened key, because that is
        // the form in which rows are stored. The first match wins.
        for (qint32 i = zeilen.lowerBound() + 1; i <= zeilen.upperBound(); ++i) {
            const Variant& z = zeilen.at(i);
            if (z.isArray() && z.asArray().upperBound() >= 6
                && platform::automation::toText(z.asArray().at(1)) == teil) {
                gefunden = i;
                break;
            }
        }
        // A new row starts with empty texts and then takes the same path as an existing one, so
        // values that are missing in the call stay empty.
        if (gefunden < 0) {
            zeilen.append(schlüsselZeile(teil, QString(), QString()));
            gefunden = zeilen.upperBound();
        }
        Variant zeile = zeilen.at(gefunden);
        // A missing argument leaves the element as it is, so a caller can change the label alone
        // and keep both data values. Other values are stored as text.
        auto setzen = [&zeile](int element, const Variant& wert) {
            if (!wert.isMissing())
                zeile.array().set(element, Variant(platform::automation::toText(wert)));
        };
        setzen(4, daten2);
        setzen(5, daten3);
        setzen(6, bezeichnung);
        // The edits were made on the variable `zeile`; setting it back puts them into `werte`,
        // which is what the UPDATE writes.
        zeilen.set(gefunden, zeile);
        // A key written changes the table's record: its stamp moves on, so that the key directory
        // dialog's form of the table, loaded before, is refused on saving over it.
        db.ausführen(QStringLiteral("UPDATE \"SchluesselVerzeichnis\" SET \"Werte\" = ?, \"Änderungsstand\" = "
                                    "COALESCE(\"Änderungsstand\", 0) + 1 WHERE \"Nummer\" = ?"),
            {db.schreiben(werte, Spaltentyp::Array), nummer});
        db.commitTrans();
    } catch (...) {
        // Catches errors of every type, including the one for an unknown table above, so that the
        // transaction and its lock end before the error reaches the caller unchanged.
        db.rollbackTrans();
        throw;
    }
}

} // namespace platform::server
