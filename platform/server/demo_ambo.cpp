// SPDX-License-Identifier: GPL-3.0-or-later
// The demo's outpatient surgery: the key directories the invoice form lists, the setting of the
// point value and invoices of several format versions in every state.
#include "platform/server/demo_ambo.h"

#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/nachricht.h"
#include "platform/server/schema.h"

#include <QDateTime>
#include <QFile>
#include <QMap>

#include <map>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Fills the demo database with the key directories of a tab-separated resource, a setting and, on
// request, outpatient invoices of several format versions. Each invoice is a list of segments
// whose structure keys and filled positions depend on the version number. The fee rows come from
// one function that both the segment building and the amount calculation call, so the stated total
// agrees with the rows. An invoice is stored in order: its message row first, then its segments
// under the same number, then the names of the tables they went to.
struct Schlüssel
{
    // The last two stay empty when the line of the key file ends after its third column.
    QString schlüssel, bezeichnung, daten1, daten2;
};

/// The lines of the key file, by directory, in the file's order.
QList<std::pair<QString, QList<Schlüssel>>> schlüsselDatei()
{
    // If the resource can't be opened the list is empty: no directories are added, but the setting
    // and the invoices are still written.
    QFile datei(QStringLiteral(":/tessaro/katalog/schluessel_ambo.tsv"));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    QList<std::pair<QString, QList<Schlüssel>>> verzeichnisse;
    // The first line that is neither empty nor a "#" line holds the column headings and is
    // dropped, so comment lines may stand above it.
    bool kopf = true;
    for (const QString& zeile : QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'))) {
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        if (kopf) {
            kopf = false;
            continue;
        }
        const QStringList f = zeile.split(QLatin1Char('\t'));
        // Directory, key and label are required; a shorter line is skipped without a message.
        if (f.size() < 3)
            continue;
        // Only neighbouring lines are grouped. A directory whose lines are split by another one
        // would appear twice in the list, so its lines must stand together in the file.
        if (verzeichnisse.isEmpty() || verzeichnisse.last().first != f[0])
            verzeichnisse.append({f[0], {}});
        verzeichnisse.last().second.append({f[1], f[2], f.value(3), f.value(4)});
    }
    return verzeichnisse;
}

/// A segment of the structure key with its last position, the positions given filled.
/// One fee row of the demo invoice: fee kind, points, amount and count.
struct Entgelt
{
    QString art;
    QString punkte;
    // The amount of a single unit, with a decimal comma and exactly two decimals; the total
    // multiplies it by the count.
    QString betrag;
    QString anzahl;
};

/// The fee rows of the demo invoice of the version: two fees and a deduction, then further fees
/// up to `anzahl` rows.
std::vector<Entgelt> entgelteDerRechnung(int v, int anzahl)
{
    // These three rows are present whatever `anzahl` says, so 0 to 3 all give three rows. From
    // version 9 on the fee kinds have eight characters instead of five.
    std::vector<Entgelt> e {{v >= 9 ? QStringLiteral("00031102") : QStringLiteral("31102"), "1479", "165,96", "1"},
        {v >= 9 ? QStringLiteral("00031501") : QStringLiteral("31501"), "408", "45,78", "2"},
        {v >= 9 ? QStringLiteral("09000001") : QStringLiteral("40120"), "", "2,31", "1"}};
    // The further rows cycle through three fee kinds: rows 3, 4 and 5 get 31101, 31102 and 31103,
    // row 6 starts again with 31101.
    for (int i = 3; i < anzahl; ++i)
        e.push_back({v >= 9 ? QStringLiteral("000%1").arg(31101 + i % 3) : QString::number(31101 + i % 3),
            "1195",
            "134,10",
            "1"});
    return e;
}

/// The lump sum and the single payment of the demo invoice.
const QString PauschaleDerRechnung = QStringLiteral("10,00");
// Used both for the EZV segment and in the total; a literal in only one of the two places would
// let them drift apart.
const QString EinzelvergütungDerRechnung = QStringLiteral("12,50");

// Turns an amount into whole cents by dropping the comma, so "165,96" gives 16596. It relies on
// two decimals: "12,5" would count as 125 cents. Text that isn't a number gives 0.
qint64 cent(const QString& betrag)
{
    return QString(betrag).remove(QLatin1Char(',')).toLongLong();
}

// Builds an array from 0 to `letzte` with the structure key at 0 and the tag at 1, so `letzte`
// must be at least 1. Positions not given hold an empty string rather than Null. The values are
// written last: one at position 0 or 1 would replace the key or tag, and one beyond `letzte` is
// dropped.
Variant seg(const char* schlüssel, const char* tag, int letzte, const std::map<int, QString>& werte)
{
    SafeArray s(0, letzte);
    for (int i = 0; i <= letzte; ++i)
        s(i) = Variant(QString());
    s(0) = Variant(QString::fromUtf8(schlüssel));
    s(1) = Variant(QString::fromUtf8(tag));
    for (const auto& [p, w] : werte)
        if (p <= letzte)
            s(p) = Variant(w);
    return Variant(s);
}

/// The structure keys of a format version (first match of the version ranges).
const char* schlüsselNachVersion(const char* tag, int v)
{
    // Compared as QByteArray because == on two char pointers would compare addresses, not text.
    const QByteArray t(tag);
    if (t == "INV")
        return v <= 6 ? "INV" : v <= 10 ? "INV07" : v == 11 ? "INV11" : "INV12";
    if (t == "NAD")
        return v <= 6 ? "NAD" : v <= 11 ? "NAD07" : "NAD12";
    // Not monotonous: versions up to 4 share RZA11 with version 11, while 5 to 10 use other keys.
    // PRZ below does the same with PRZ11.
    if (t == "RZA")
        return v <= 4 ? "RZA11"
            : v == 5  ? "RZA03"
            : v <= 7  ? "RZA04"
            : v == 8  ? "RZA08"
            : v <= 10 ? "RZA09"
            : v == 11 ? "RZA11"
                      : "RZA12";
    if (t == "BDG")
        return v <= 8 ? "BDG06" : v <= 11 ? "BDG09" : "BDG12";
    if (t == "PRZ")
        return v <= 4 || v >= 11 ? "PRZ11" : "PRZ05";
    if (t == "ENA")
        return v <= 4 ? "ENA03" : v == 5 ? "ENA05" : v <= 9 ? "ENA06" : v == 10 ? "ENA10" : v == 11 ? "ENA11" : "ENA12";
    if (t == "EZV")
        return v <= 11 ? "EZV03" : "EZV12";
    // A tag without version ranges is its own structure key.
    return tag;
}

} // namespace

// Adds the directories and the setting each time it is called, the invoices only with
// `nachrichten`. The invoices hang on cases already in the database, so those must be filled in
// beforehand; without them no invoice is made.
void ambulanteOperationDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten)
{
    for (const auto& [kennung, schlüssel] : schlüsselDatei()) {
        // A directory the demo already holds stays as it is; identifiers are matched without
        // regard to case, as the server looks them up.
        QSqlQuery da = db.ausführen(QStringLiteral("SELECT COUNT(*) FROM \"SchluesselVerzeichnis\" WHERE "
                                                   "tessaro_fold(\"Kennung\") = tessaro_fold(?)"),
            {kennung});
        if (da.next() && da.value(0).toInt() > 0)
            continue;
        // One element more than there are keys: element 0 is a missing value and the keys count
        // from 1, as do the fields within each row.
        SafeArray werte(0, qint32(schlüssel.size()));
        werte(0) = Variant::missing();
        qint32 i = 0, länge = 0;
        for (const Schlüssel& s : schlüssel) {
            werte(++i) = SafeArray::of({Variant::missing(),
                Variant(s.schlüssel),
                Variant(false),
                Variant(s.daten1),
                Variant(s.daten2),
                Variant(QString()),
                Variant(s.bezeichnung)});
            // The directory's key length is that of its longest key.
            länge = std::max(länge, qint32(s.schlüssel.size()));
        }
        einfügen("SchluesselVerzeichnis",
            {{"Kennung", Variant(kennung)},
                {"SchlüsselPosition", Variant(1)},
                {"SchlüsselLänge", Variant(länge)},
                {"Bezeichnung", Variant(kennung)},
                {"Werte", Variant(werte)}});
    }
    // Point values with six decimals instead of four: off, as in most installations.
    einfügen("Einstellung",
        {{"Kennung", Variant(QStringLiteral("3011_Punktwert_Sechs_Nachkommastellen"))},
            {"Referenz1", Variant(QString())},
            {"Referenz2", Variant(QString())},
            {"Wert", Variant(QStringLiteral("False"))},
            {"Typ", Variant(11)}});
    if (!nachrichten)
        return;

    // The invoices of the case the README names, in five versions and five states.
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT k.\"Nummer\", kk.\"Nummer\", kk.\"IKKH\", kk.\"IKKK\" FROM "
                                              "\"FallKH\" k JOIN \"FallKK\" kk ON kk.\"FallNr\" = k.\"Nummer\" "
                                              "WHERE k.\"FallNrKH\" = 'A2029990'"));
    if (q.next()) {
        const qint32 fallKH = q.value(0).toInt(), fallKK = q.value(1).toInt();
        const QString khIK = q.value(2).toString(), kkIK = q.value(3).toString();
        // Version 16 occurs twice with different states; the invoice number contains both version
        // and state, so the two still differ (AO-16-L and AO-16-M).
        const std::pair<int, const char*> fälle[] = {{1, "M"}, {9, "C"}, {12, "E"}, {15, "S"}, {16, "L"}, {16, "M"}};
        int n = 0;
        for (const auto& [version, status] : fälle)
            ambulanteOperationDemoNachrichtAnlegen(
                db, version, QString::fromLatin1(status), fallKH, fallKK, khIK, kkIK, ++n == 4);
    }
    // An insurer case whose message is of version 11: a new invoice for it ("-FKK") takes that version.
    QSqlQuery f = db.ausführen(QStringLiteral("SELECT kk.\"FallNr\", kk.\"Nummer\", kk.\"IKKH\", kk.\"IKKK\" FROM "
                                              "\"FallKK\" kk ORDER BY kk.\"Nummer\""));
    // Takes the insurer case with the lowest number.
    if (f.next())
        ambulanteOperationDemoNachrichtAnlegen(db,
            11,
            QStringLiteral("M"),
            f.value(0).toInt(),
            f.value(1).toInt(),
            f.value(2).toString(),
            f.value(3).toString());
}

// Builds the segments for version `v`, stores the message and returns its number. `entgelte` sets
// how many fee rows it has, with three as the minimum; `fehlerKK` adds an error segment. A case
// number of 0 or less is stored as NULL.
qint32 ambulanteOperationDemoNachrichtAnlegen(Datenbank& db,
    int v,
    const QString& status,
    qint32 fallKH,
    qint32 fallKK,
    const QString& khIK,
    const QString& kkIK,
    bool fehlerKK,
    int entgelte)
{
    // The days are relative to today, so the demo doesn't age: treatment 20 days ago, invoice 10
    // days ago, message 3 days ago.
    const QDate heute = QDate::currentDate();
    const QString tag = heute.addDays(-20).toString(QStringLiteral("yyyyMMdd"));
    const QString rechnungsTag = heute.addDays(-10).toString(QStringLiteral("yyyyMMdd"));
    // Element 0 is Null; the segments count from 1.
    std::vector<Variant> s {Variant::null()};
    s.push_back(seg("FKT", "FKT", 5, {{2, "10"}, {3, "01"}, {4, khIK}, {5, kkIK}}));
    // The maps hold position and value. The later inserts only add positions, since
    // std::map::insert leaves an existing entry unchanged.
    std::map<int, QString> inv {{2, "A777000111"}, {3, "10000"}, {6, "2812"}, {8, "A2029990"}};
    if (v >= 7)
        inv.insert({13, "VK-01"});
    // Version 11 carries no insurer case number, file mark and cover start.
    if (v >= 7 && v != 11)
        inv.insert({{10, "KK799999"}, {11, "AZ-2026-17"}, {12, "20250101"}});
    // From version 15 on two of these values have two digits, "00" and "01" instead of "0" and
    // "1".
    if (v >= 12)
        inv.insert({{4, "1"}, {7, v >= 15 ? "00" : "0"}, {9, v >= 15 ? "01" : "1"}});
    if (v >= 16)
        inv.insert({16, "VN-4711"});
    s.push_back(seg(schlüsselNachVersion("INV", v), "INV", 17, inv));
    std::map<int, QString> nad {
        {2, "Langzeit"}, {3, "Käthe"}, {5, "19400315"}, {6, "Lindenweg 7"}, {7, "20095"}, {8, "Hamburg"}, {10, "D"}};
    // The sex as the key directory "3011_GESCHLECHT" has it, in lower case.
    if (v >= 7)
        nad.insert({4, "w"});
    if (v >= 12)
        nad.insert({{11, "Freifrau"}, {12, "von"}});
    s.push_back(seg(schlüsselNachVersion("NAD", v), "NAD", 13, nad));
    if (v >= 3)
        s.push_back(seg("CUX", "CUX", 2, {{2, "EUR"}}));
    if (v >= 4)
        s.push_back(seg("DPV04", "DPV", 4, {{2, "2026"}, {3, "2026"}}));
    s.push_back(seg("REC",
        "REC",
        11,
        {{2, QStringLiteral("AO-%1-%2").arg(v, 2, 10, QLatin1Char('0')).arg(status)},
            {3, rechnungsTag},
            {4, "02"},
            {5, rechnungsTag},
            // The amount the invoice form computes from the segments.
            {6, ambulanteOperationDemoRechnungsbetrag(v, entgelte)},
            {8, "REF-17"},
            {11, PauschaleDerRechnung}}));
    std::map<int, QString> rza {{2, "1500"}, {4, "123456789"}, {8, ""}, {9, "M23.2"}};
    // Before version 6 there is no BDG segment, so the diagnosis and its side are carried here.
    if (v < 6)
        rza.insert({{3, "M23.2"}, {7, "R"}});
    if (v >= 11)
        rza.insert({{21, "987654321"}, {23, "771234500"}});
    if (v >= 12)
        rza.insert({{25, "02"}, {26, "20260101"}});
    s.push_back(seg(schlüsselNachVersion("RZA", v), "RZA", 26, rza));
    if (v >= 6) {
        std::map<int, QString> bdg {{2, "M23.2"}, {3, "R"}, {5, "I10"}};
        if (v >= 9)
            bdg.insert({{4, "G"}, {7, "G"}});
        if (v >= 12)
            bdg.insert({{8, "1"}, {9, "123456789"}});
        if (v >= 14)
            bdg.insert({{10, "771234500"}, {11, "1500"}, {12, tag}});
        s.push_back(seg(schlüsselNachVersion("BDG", v), "BDG", 12, bdg));
    }
    std::map<int, QString> prz {{2, "5-812.5"}, {3, "R"}};
    if (v >= 11)
        prz.insert({{4, tag}, {5, ""}});
    s.push_back(seg(schlüsselNachVersion("PRZ", v), "PRZ", 5, prz));
    if (v >= 16)
        s.push_back(seg("IBE16", "IBE", 5, {{2, "MB-2026-0001"}, {3, "a1b2c3d4e5f6"}, {4, "1"}, {5, "f6e5d4c3"}}));
    // Two fees and a deduction, with their reasons from version 11 on, and the further fees.
    const std::vector<Entgelt> zeilen = entgelteDerRechnung(v, entgelte);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const Entgelt& e = zeilen[i];
        std::map<int, QString> ena {{2, e.art}, {4, tag}, {5, e.punkte}, {8, "11,2206"}, {9, e.betrag}, {10, e.anzahl}};
        // Only the three fixed rows get position 7; the further fees leave it empty.
        if (v >= 11 && i < 3)
            ena.insert({7, "J"});
        s.push_back(seg(schlüsselNachVersion("ENA", v), "ENA", 15, ena));
    }
    std::map<int, QString> ezv {{2, EinzelvergütungDerRechnung}, {3, "01"}, {4, "Nahtmaterial"}, {5, "0"}};
    if (v >= 12)
        ezv.insert({{6, "1"}, {7, tag}});
    s.push_back(seg(schlüsselNachVersion("EZV", v), "EZV", 7, ezv));
    if (v >= 11)
        s.push_back(seg("LEI11", "LEI", 4, {{2, "1"}, {3, "5-812.5"}, {4, tag}}));
    if (fehlerKK)
        s.push_back(seg("FHL",
            "FHL",
            13,
            {{2, "REC"}, {3, "6"}, {4, "1"}, {5, "Rechnungsbetrag stimmt nicht"}, {6, "5001"}, {10, "AMBO"}}));
    s.push_back(seg("DOK", "DOK", 4, {{2, "DOK-AO-1"}, {3, "PAT-0815"}}));

    // Version 1 has no number in its name: 1 gives "AMBO", 9 gives "AMBO09", 16 gives "AMBO16".
    const QString kennung = v <= 1 ? QStringLiteral("AMBO") : QStringLiteral("AMBO%1").arg(v, 2, 10, QLatin1Char('0'));
    // The variant's number from the structure table (the catalogue's numbers are appended to).
    qint32 variante = 9;
    QSqlQuery zeile = db.ausführen(
        QStringLiteral("SELECT \"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" = ?"), {kennung});
    if (zeile.next())
        variante = zeile.value(0).toInt();
    const QDateTime jetzt = QDateTime::currentDateTime();
    // Drawn before the insert because the message row, its segments and the closing update all use
    // it.
    const qint32 nummer = db.neueNummer(QStringLiteral("Nachricht"));
    db.ausführen(
        QStringLiteral(
            "INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", \"NachrichtenTypVariante\", "
            "\"NachrichtStatus\", \"Herkunft\", \"Empfänger\", \"TestNachricht\", \"Mandant\", "
            "\"NachrichtDatum\", \"Eingelesen\", \"Gedruckt\", \"Benutzer\", \"FallNr\", \"FallNrKK\") VALUES (?, "
            "?, ?, ?, 'KH', 'KK', ?, 1, ?, ?, ?, 'ADMIN', ?, ?)"),
        {qlonglong(nummer),
            kennung,
            qlonglong(variante),
            status,
            db.schreiben(Variant(false), Spaltentyp::Boolean),
            db.schreiben(Variant::date(platform::automation::toOADate(jetzt.addDays(-3))), Spaltentyp::Date),
            db.schreiben(Variant::date(platform::automation::toOADate(jetzt.addDays(-3))), Spaltentyp::Date),
            db.schreiben(Variant::date(platform::automation::toOADate(jetzt.addDays(-2))), Spaltentyp::Date),
            fallKH > 0 ? QVariant(qlonglong(fallKH)) : QVariant(),
            fallKK > 0 ? QVariant(QString::number(fallKK)) : QVariant()});
    // Moves the segment list away, so `s` must not be used after this. The table names it returns
    // are known only now, which is why they are added by a separate update.
    const QStringList tabellen = segmente::schreiben(db, nummer, Variant(SafeArray::of(std::move(s))));
    db.ausführen(
        QStringLiteral(
            "UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"SegmentePlatzhalter\" = 1 WHERE \"Nummer\" = ?"),
        {tabellen.join(QLatin1Char(';')), qlonglong(nummer)});
    return nummer;
}

// Adds the lump sum, the single payment and amount times count of each fee row, in whole cents to
// avoid rounding. With three rows in version 12: 1000 + 1250 + 16596 + 2 * 4578 - 231 = 27771, so
// "277,71". In version 9 the last row is added instead, giving "282,33".
QString ambulanteOperationDemoRechnungsbetrag(int version, int entgelte)
{
    qint64 summe = cent(PauschaleDerRechnung) + cent(EinzelvergütungDerRechnung);
    for (const Entgelt& e : entgelteDerRechnung(version, entgelte)) {
        const qint64 wert = cent(e.betrag) * e.anzahl.toLongLong();
        // From version 10 on a fee kind with "9" as its second character is a deduction.
        summe += version >= 10 && e.art.at(1) == QLatin1Char('9') ? -wert : wert;
    }
    // The cents are padded to two digits, so 28205 becomes "282,05" and not "282,5".
    return QStringLiteral("%1,%2").arg(summe / 100).arg(summe % 100, 2, 10, QLatin1Char('0'));
}

} // namespace platform::server
