// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/demo_105_pflege.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/nachricht.h"
#include "platform/server/schema.h"

#include <QDateTime>

#include <cstring>
#include <utility>
#include <vector>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

using Werte = std::vector<std::pair<int, QString>>;

// Builds the demo data of the section-105 care billing as nested Variant arrays and stores it in
// the database. The small builders nest: segment makes one record, gruppe puts records behind a
// null first element, and leistung, einsatz and fall stack these into a billing case.
// pflege105NachrichtAnlegen sets header segments before the cases and hands the tree to
// einfügenNachricht, which writes the row of Nachricht, then the segments, then the names of their
// tables. Order matters: the provider has to exist before partnerBindungen looks it up, and
// billing messages before binden can enter their numbers in another message.
Variant segment(const char* schlüssel, const char* tag, int letztes, const Werte& werte)
{
    // letztes is the highest index, not a count, so letztes = 5 gives six elements, 0 to 5.
    // Prefilling with empty strings means that a position left out of werte reads as empty text
    // and not as an empty Variant.
    std::vector<Variant> e(static_cast<size_t>(letztes + 1), Variant(QString()));
    e[0] = Variant(QString::fromUtf8(schlüssel));
    e[1] = Variant(QString::fromUtf8(tag));
    // Values are placed by index, so the pairs may come in any order, and a repeated position
    // keeps the last text. Positions have to lie between 2 and letztes: 0 and 1 would overwrite
    // key and tag, and the index is not checked.
    for (const auto& [position, text] : werte)
        e[static_cast<size_t>(position)] = Variant(text);
    return Variant(SafeArray::of(std::move(e)));
}

// Shifts the parts up by one, so that the first part sits at index 1 behind a null. A segment has
// its key string at index 0, so the two shapes differ in their first element.
Variant gruppe(std::vector<Variant> teile)
{
    teile.insert(teile.begin(), Variant::null());
    return Variant(SafeArray::of(std::move(teile)));
}

// Returns the first column of the first row, or 0 if the query finds nothing. einfügenNachricht
// relies on that 0 to detect an unknown variant.
qint32 zahl(Datenbank& db, const QString& sql, const QVariantList& werte)
{
    QSqlQuery q = db.ausführen(sql, werte);
    // A QSqlQuery stands before its first record after execution, so next() has to run before
    // value().
    return q.next() ? qint32(q.value(0).toLongLong()) : 0;
}

// The literals hold umlauts in UTF-8; reading them as Latin-1 would split the "ä" of "Währung"
// into two characters.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// Holds bare pointers to string literals, which live as long as the program, so nothing here owns
// or frees text.
struct Schlüsseltabelle
{
    const char* kennung;
    const char* bezeichnung;
    // Pairs of code and text. The list must not be empty, and the codes of one table need the same
    // length, because pflege105DemoFüllen takes the key length from the first entry.
    std::vector<std::pair<const char*, const char*>> werte;
};

const std::vector<Schlüsseltabelle>& schlüsseltabellen()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the caller's loop.
    static const std::vector<Schlüsseltabelle> tabellen {
        {"105_WÄHRUNG", "Währung", {{"EUR", "Euro"}, {"DEM", "Deutsche Mark"}}},
        {"105_RECHNUNGSART", "Rechnungsart", {{"1", "Abrechnung Leistungserbringer"}, {"2", "Abrechnungsstelle"}}},
        {"105_VKZ",
            "Verarbeitungskennzeichen",
            {{"01", "Abrechnung ohne Besonderheiten"}, {"02", "Nachberechnung"}, {"03", "Stornierung"}}},
        {"105_MWS", "Mehrwertsteuer", {{"1", "voller Satz"}, {"2", "ermäßigter Satz"}, {"3", "steuerfrei"}}},
        {"105_ZUSCHLAGSZUORDNUNG", "Zuschlagszuordnung", {{"1", "Position"}, {"2", "Einsatz"}}},
        {"105_ENDEKENNZ", "Endekennzeichen", {{"0", "weitere Zuschläge folgen"}, {"1", "letzter Zuschlag"}}},
        {"105_KENNZ_ZUABZUG", "Kennzeichen Zu-/Abschlag", {{"0", "Zuschlag"}, {"1", "Abschlag"}}},
        {"105_BERECHNUNG", "Berechnung", {{"01", "Prozent"}, {"02", "Betrag"}}},
        {"105_KENNZEICHNEN_PFLEGEHILFSMI",
            "Kennzeichen Pflegehilfsmittel",
            {{"00", "kein Pflegehilfsmittel"}, {"01", "zum Verbrauch bestimmt"}, {"02", "technisch"}}},
        {"105_PFLEGEKLASSE", "Pflegeklasse", {{"1", "Pflegeklasse 1"}, {"2", "Pflegeklasse 2"}}},
        {"105_PFLEGESTUFE",
            "Pflegestufe",
            {{"0", "keine Pflegestufe"}, {"1", "Pflegestufe I"}, {"2", "Pflegestufe II"}, {"3", "Pflegestufe III"}}},
        {"105_TARIFKENNZEICHEN", "Tarifkennzeichen", {{"01", "Tarif Nord"}, {"02", "Tarif Süd"}}},
        {"105_ZUSCHLAGSART", "Zuschlagsart", {{"1", "Nachtzuschlag"}, {"2", "Feiertagszuschlag"}}},
        {"105_ZU_ABSCHLAG", "Zu-/Abschlag", {{"1", "Wegepauschale"}, {"2", "Investitionskosten"}}},
        {"105_PFLEGEGRAD",
            "Pflegegrad",
            {{"1", "Pflegegrad 1"},
                {"2", "Pflegegrad 2"},
                {"3", "Pflegegrad 3"},
                {"4", "Pflegegrad 4"},
                {"5", "Pflegegrad 5"}}}};
    return tabellen;
}

// Turns the pairs into a list whose entries start at index 1. An entry has seven elements with the
// code at 1 and the text at 6: "EUR" becomes missing, "EUR", false, three empty strings, "Euro".
Variant schlüsselWerte(const std::vector<std::pair<const char*, const char*>>& einträge)
{
    // The missing value fills index 0 of the outer list, just as another one does in every entry.
    // Without it the first code would slip to index 0.
    std::vector<Variant> werte {Variant::missing()};
    for (const auto& [schlüssel, text] : einträge)
        werte.emplace_back(SafeArray::of({Variant::missing(),
            Variant(s(schlüssel)),
            Variant(false),
            Variant(QString()),
            Variant(QString()),
            Variant(QString()),
            Variant(s(text))}));
    return Variant(SafeArray::of(std::move(werte)));
}

/// An Einsatz: the ESK, then its positions (ELS with surcharges and an optional HIL).
Variant einsatz(const QString& tag, const QString& zeit, std::vector<Variant> positionen)
{
    // The ESK goes in before gruppe adds its null, which gives the order null, ESK, positions.
    // With two positions the result has four elements.
    positionen.insert(positionen.begin(), segment("7ESK", "ESK", 3, {{2, tag}, {3, zeit}}));
    return gruppe(std::move(positionen));
}

// Makes one ELS segment and cuts the service code into four fields by character position. Codes
// may be shorter than six characters, since left() and mid() return empty text past the end.
Variant leistung(const QString& code, const QString& preis, const QString& anzahl, int version)
{
    // "0405BC" gives "04" at position 2, "05" at 8, "B" at 9 and "C" at 10; "0203" leaves 9 and 10
    // empty. Prices and amounts are text with a decimal comma, so they can't be used as numbers
    // without conversion.
    Werte w {{2, code.left(2)},
        {8, code.mid(2, 2)},
        {9, code.mid(4, 1)},
        {10, code.mid(5)},
        {3, preis},
        {5, QStringLiteral("0,0512")},
        {6, QStringLiteral("250")},
        {7, anzahl},
        {4, QStringLiteral("0930")}};
    // Among the demo's messages this applies to version 6. For lower versions positions 11 and 12
    // still exist as empty text, because segment gets the same highest index, 12, either way.
    if (version >= 4) {
        w.emplace_back(11, QStringLiteral("123456789"));
        w.emplace_back(12, QString());
    }
    return segment("7ELS2", "ELS", 12, w);
}

/// One billing case of the version: INV, NAD, IMG, the month with its Einsätze, IAF.
Variant fall(int version, int nummer, const QDate& monat)
{
    // nummer % 3 picks the person, so neighbouring cases differ: 30, 31 and 32 give Kowalski,
    // Brandt and Yilmaz, while 20 starts with Yilmaz.
    static const char* namen[][2] = {{"Kowalski", "Hedwig"}, {"Brandt", "Otto"}, {"Yilmaz", "Ayse"}};
    // Year and month without a separator, such as "202602", so that left(4) yields the year and
    // mid(4) the month further down.
    const QString jjjjmm = monat.toString(QStringLiteral("yyyyMM"));
    // Adding nummer to a fixed base gives each case its own numbers of constant width: case 30 has
    // "P410000030" and "B7030".
    std::vector<Variant> teile {segment("7INV2",
        "INV",
        7,
        {{2, QStringLiteral("P%1").arg(410000000 + nummer)}, {4, QStringLiteral("B%1").arg(7000 + nummer)}})};
    // Case 30 gives 30 + 30 % 20 = 40 and so "19400415"; the years run from 1930 to 1949. "0415"
    // is appended outside the pattern because arg() would read "%10" as place marker 10.
    const Werte nad {{2, s(namen[nummer % 3][0])},
        {3, s(namen[nummer % 3][1])},
        {4, QStringLiteral("19%1").arg(30 + nummer % 20) + QStringLiteral("0415")},
        {5, QStringLiteral("Gartenweg %1").arg(nummer + 1)},
        {6, QStringLiteral("22041")},
        {7, QStringLiteral("Hamburg")}};
    // From version 3 on the segment has another key and a value at position 8. Earlier versions
    // keep the same length and leave that position empty.
    if (version >= 3) {
        // nad is const and serves both branches, so the additional value goes into a copy.
        Werte mit = nad;
        mit.emplace_back(8, QStringLiteral("a"));
        teile.push_back(segment("7NAD03", "NAD", 8, mit));
    } else {
        teile.push_back(segment("7NAD", "NAD", 8, nad));
    }
    // Tests for version 6 exactly, so a higher version would take the other branch. Version 6 has
    // two IMG segments with one combined text at position 5; the others have one segment with
    // year, month and provider IK at 2 to 4. That IK is a literal equal to
    // Pflege105LeistungserbringerIK, and the two have to be changed together.
    if (version == 6) {
        teile.push_back(segment("7IMG6", "IMG", 5, {{5, QStringLiteral("LN-%1-0001").arg(jjjjmm)}}));
        teile.push_back(segment("7IMG6", "IMG", 5, {{5, QStringLiteral("LN-%1-0002").arg(jjjjmm)}}));
    } else {
        teile.push_back(
            segment("7IMG2", "IMG", 5, {{2, jjjjmm.left(4)}, {3, jjjjmm.mid(4)}, {4, QStringLiteral("460100017")}}));
    }
    // The month stands here undivided as "yyyyMM", whereas the IMG segment of the versions below 6
    // splits it into two positions.
    Werte man {{2, jjjjmm}, {3, QStringLiteral("2")}, {4, QStringLiteral("1")}};
    if (version >= 3)
        man.emplace_back(5, QStringLiteral("3"));
    // Goes into the group of the first service of the first visit, directly behind its ELS; the
    // other services have no surcharge.
    const Variant zuschlag = segment("7ZUS2",
        "ZUS",
        11,
        {{2, QStringLiteral("01")},
            {3, QStringLiteral("1")},
            {4, QStringLiteral("1")},
            {5, QStringLiteral("Nachtzuschlag")},
            {6, QStringLiteral("1")},
            {7, QStringLiteral("01")},
            {8, QStringLiteral("0")},
            {9, QStringLiteral("10,00")},
            {10, QStringLiteral("2,50")},
            {11, QStringLiteral("1")}});
    // One value used in two groups, the second service of the first visit and the one of the
    // third. Appending "01" to year and month gives the first day of the billing month, "20260201"
    // for February 2026. Positions 7, 11 and 12 are not set and stay empty.
    const Variant hilfsmittel = segment("7HIL2",
        "HIL",
        13,
        {{2, QStringLiteral("2")},
            {3, QStringLiteral("1,12")},
            {4, QStringLiteral("0,00")},
            {5, QStringLiteral("G-77")},
            {6, monat.toString(QStringLiteral("yyyyMM")) + QStringLiteral("01")},
            {8, QStringLiteral("01")},
            {9, QStringLiteral("Einmalhandschuhe")},
            {10, QString()},
            {13, QStringLiteral("INV-%1").arg(nummer)}});
    // Index 0 is null, index 1 the MAN segment, and 2 to 4 are the visits: day "03" at 0730 and
    // 1815, day "17" at 0800. Each service is wrapped in a group of its own, even when nothing
    // follows it, so a reader finds the ELS at index 1 of a position in every case.
    const Variant monatsGruppe = gruppe({segment(version >= 3 ? "7MAN2" : "7MAN", "MAN", 5, man),
        einsatz(QStringLiteral("03"),
            QStringLiteral("0730"),
            {gruppe(
                 {leistung(QStringLiteral("0101A"), QStringLiteral("12,80"), QStringLiteral("1"), version), zuschlag}),
                gruppe({leistung(QStringLiteral("0203"), QStringLiteral("6,40"), QStringLiteral("2"), version),
                    hilfsmittel})}),
        einsatz(QStringLiteral("03"),
            QStringLiteral("1815"),
            {gruppe({leistung(QStringLiteral("0101A"), QStringLiteral("12,80"), QStringLiteral("1"), version)})}),
        einsatz(QStringLiteral("17"),
            QStringLiteral("0800"),
            {gruppe({leistung(QStringLiteral("0405BC"), QStringLiteral("25,60"), QStringLiteral("1"), version),
                hilfsmittel})})});
    teile.push_back(monatsGruppe);
    // Depends on the case number alone and is not summed from the services above: case 30 gives
    // 150 + 300 and so "450,60". The same text goes to positions 2 and 6, which agree because 4
    // and 5 are zero.
    const QString betrag = QStringLiteral("%1,60").arg(150 + 10 * nummer);
    teile.push_back(segment(
        "7IAF2", "IAF", 6, {{2, betrag}, {4, QStringLiteral("0,00")}, {5, QStringLiteral("0,00")}, {6, betrag}}));
    return gruppe(std::move(teile));
}

// Makes the list for the column Fehler. Index 0 is an empty Variant here, not the null that gruppe
// uses, and the lines start at 1. The key decides the segment layout, while the tag is "FHL" for
// both keys in use.
Variant fehler(const char* schlüssel, std::initializer_list<Werte> zeilen)
{
    std::vector<Variant> liste {Variant()};
    for (const Werte& w : zeilen)
        liste.push_back(segment(schlüssel, "FHL", 13, w));
    return Variant(SafeArray::of(std::move(liste)));
}

// Stores a finished segment tree as one message and returns its number. The default direction is
// from "KH" to "KK"; the error messages pass both values the other way round. The message's own
// Bindungen list starts with nothing but its null and is filled later by binden.
qint32 einfügenNachricht(Datenbank& db,
    const QString& kennung,
    const QString& variante,
    const Variant& segmente,
    const Variant& gebundenAn,
    const Variant& fehlerListe,
    const QString& herkunft = QStringLiteral("KH"),
    const QString& empfänger = QStringLiteral("KK"))
{
    const qint32 typ
        = zahl(db, QStringLiteral("SELECT \"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" = ?"), {variante});
    // A variant without a row has the type 0. Throwing at this point means that no number has been
    // drawn and nothing written yet.
    if (typ == 0)
        throw platform::automation::AutomationError(
            -90000, QStringLiteral("Die Demodaten nennen die unbekannte Variante ") + variante + QLatin1Char('.'));
    // Drawn before the insert because the row, its segments and the later update all use the same
    // number.
    const qint32 nummer = db.neueNummer(QStringLiteral("Nachricht"));
    // Read once, so the dates derived from it fit together: message date and read-in date are the
    // same moment four days ago, the print date follows two days later.
    const QDateTime jetzt = QDateTime::currentDateTime();
    // The values are bound by order. The constants 'M', 1, 'ADMIN' and 0 stand in the SQL text and
    // have no entry in the list, so a new column needs its place in the column list, in VALUES
    // and, if bound, at the matching spot among the values.
    db.ausführen(
        QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", "
                       "\"NachrichtenTypVariante\", \"NachrichtStatus\", \"Herkunft\", \"Empfänger\", "
                       "\"TestNachricht\", \"Mandant\", \"NachrichtDatum\", \"Eingelesen\", \"Gedruckt\", "
                       "\"Benutzer\", \"Gelöscht\", \"GebundenAn\", \"Bindungen\", \"Fehler\", "
                       "\"BearbeitungsStatus\") VALUES (?, ?, ?, 'M', ?, ?, ?, 1, ?, ?, ?, 'ADMIN', ?, ?, ?, ?, "
                       // Not yet worked on: without it the lists showed no processing state.
                       "0)"),
        {qlonglong(nummer),
            kennung,
            qlonglong(typ),
            herkunft,
            empfänger,
            db.schreiben(Variant(false), Spaltentyp::Boolean),
            db.schreiben(Variant::date(platform::automation::toOADate(jetzt.addDays(-4))), Spaltentyp::Date),
            db.schreiben(Variant::date(platform::automation::toOADate(jetzt.addDays(-4))), Spaltentyp::Date),
            db.schreiben(Variant::date(platform::automation::toOADate(jetzt.addDays(-2))), Spaltentyp::Date),
            db.schreiben(Variant(false), Spaltentyp::Boolean),
            db.schreiben(gebundenAn, Spaltentyp::Array),
            db.schreiben(Variant(SafeArray::of({Variant::null()})), Spaltentyp::Array),
            db.schreiben(fehlerListe, Spaltentyp::Array)});
    // The row is already there when the segments are written under its number. The call returns
    // the table names, which are therefore known too late for the insert.
    const QStringList tabellen = segmente::schreiben(db, nummer, segmente);
    // Adds the table names to the row as one text, joined by semicolons without spaces.
    db.ausführen(
        QStringLiteral(
            "UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"SegmentePlatzhalter\" = 1 WHERE \"Nummer\" = ?"),
        {tabellen.join(QLatin1Char(';')), qlonglong(nummer)});
    return nummer;
}

// Builds the value for the column GebundenAn from two lookups by IK. A partner that isn't found
// does not stop the message: zahl returns 0, and the text "0" is entered.
Variant partnerBindungen(Datenbank& db)
{
    const qint32 kk = zahl(
        db, QStringLiteral("SELECT \"Nummer\" FROM \"Krankenkasse\" WHERE \"IK\" = ?"), {QStringLiteral("101000015")});
    const qint32 le = zahl(db,
        QStringLiteral("SELECT \"Nummer\" FROM \"Leistungserbringer\" WHERE \"IK\" = ?"),
        {Pflege105LeistungserbringerIK});
    // Element 0 holds just a null; 1 and 2 are triples of null, a number code and the partner's
    // row number as text. An insurer in row 12 gives null, 128, "12"; the provider stands beside
    // 127.
    return Variant(SafeArray::of({Variant(SafeArray::of({Variant::null()})),
        Variant(SafeArray::of({Variant::null(), Variant(128), Variant(QString::number(kk))})),
        Variant(SafeArray::of({Variant::null(), Variant(127), Variant(QString::number(le))}))}));
}

// Replaces the whole Bindungen list of message an, it does not append. Numbers that belong
// together have to come in one call: {v2, v3} is stored as null, v2, v3, and an empty list
// restores the state after the insert.
void binden(Datenbank& db, qint32 an, const QList<qint32>& nummern)
{
    std::vector<Variant> liste {Variant::null()};
    for (qint32 n : nummern)
        liste.emplace_back(n);
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Bindungen\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(Variant(SafeArray::of(std::move(liste))), Spaltentyp::Array), qlonglong(an)});
}

} // namespace

// Assembles header segments and cases into one group, stores it and adds the supplement row. An
// unknown variant throws out of einfügenNachricht before anything is written. With fälle at 0 the
// message has its headers but no case.
qint32 pflege105NachrichtAnlegen(Datenbank& db, const QString& variante, int fälle)
{
    // Reads the version from the fifth character on: "PLAA06" gives 6, and plain "PLAA" counts as
    // version 1. A suffix that is not a number becomes 0, since toInt() returns 0 on failure.
    const int version = variante.size() > 4 ? variante.mid(4).toInt() : 1;
    // addMonths() moves to the last valid day where needed, so 31 March gives the end of February
    // and not a day in March.
    const QDate monat = QDate::currentDate().addMonths(-1);
    const QString ik = Pflege105LeistungserbringerIK;
    // "101000015" is the IK by which partnerBindungen finds the insurer, so message text and
    // binding name the same partner. The invoice number is padded to twelve digits,
    // "PS000000000003" for version 3, and position 5 of the REC to six, "000003".
    std::vector<Variant> teile {segment("7FKT5",
                                    "FKT",
                                    12,
                                    {{2, QStringLiteral("01")},
                                        {4, ik},
                                        {6, ik},
                                        {7, QStringLiteral("101000015")},
                                        {8, QStringLiteral("101000015")}}),
        segment("7REC2",
            "REC",
            7,
            {{2, QStringLiteral("PS%1").arg(version, 12, 10, QLatin1Char('0'))},
                {4, QDate::currentDate().addDays(-5).toString(QStringLiteral("yyyyMMdd"))},
                {5, QStringLiteral("%1").arg(version, 6, 10, QLatin1Char('0'))},
                {6, QStringLiteral("1")},
                {7, QStringLiteral("EUR")}})};
    // Case numbers start at ten times the version: version 3 with three cases uses 30, 31 and 32.
    // Up to ten cases the versions keep apart; an eleventh case of version 2 would get number 30
    // as well.
    for (int i = 0; i < fälle; ++i)
        teile.push_back(fall(version, version * 10 + i, monat));
    // The form of an error list without errors: just the empty element 0 that fehler also puts
    // first.
    Variant prüfFehler = Variant(SafeArray::of({Variant()}));
    if (version == 3) {
        // The insurer's complaint, and the server's check errors, one of them at segment position 1.
        teile.push_back(segment("7FHL",
            "FHL",
            13,
            {{2, QStringLiteral("INV")},
                {3, QStringLiteral("4")},
                {4, QStringLiteral("2")},
                {5, QStringLiteral("Versichertennummer unbekannt")},
                {6, QStringLiteral("P0123")},
                {7, QStringLiteral("PL0001")},
                {8, QStringLiteral("20260110")},
                {9, QStringLiteral("1200")},
                {10, QStringLiteral("101000015")},
                {11, QStringLiteral("00017")},
                {12, QStringLiteral("00001")},
                {13, QStringLiteral("00003")}}));
        // These two lines become elements 1 and 2 of the list stored in the column Fehler. The
        // segment pushed above travels inside the message tree instead, so the two kinds of error
        // are kept in different places.
        prüfFehler = fehler("7FHL",
            {{{2, QStringLiteral("FKT")},
                 {3, QStringLiteral("1")},
                 {4, QStringLiteral("7")},
                 {5, QStringLiteral("IK des Kostenträgers fehlt in der Verteilerdatei")},
                 {6, QStringLiteral("F0007")}},
                {{2, QStringLiteral("ELS")},
                    {3, QStringLiteral("12")},
                    {4, QStringLiteral("3")},
                    {5, QStringLiteral("Leistungsschlüssel nicht vereinbart")},
                    {6, QStringLiteral("F0102")}}});
    }
    // Has to come before the supplement and the update below, which both refer to the number it
    // returns.
    const qint32 nummer = einfügenNachricht(
        db, QStringLiteral("PLAA"), variante, gruppe(std::move(teile)), partnerBindungen(db), prüfFehler);
    // The provider billing's workbench finds an invoice by its supplement and its pre-system:
    // without them the care invoices were listed under no provider.
    const QString rechnungsNr = QStringLiteral("PS%1").arg(version, 12, 10, QLatin1Char('0'));
    // Midnight keeps the value a whole number of days, because an OLE automation date carries the
    // time of day as its fraction.
    const Variant datum
        = Variant::date(platform::automation::toOADate(QDateTime(QDate::currentDate().addDays(-5), QTime(0, 0))));
    // The supplement draws a number of its own and points to the message by NachrichtNr. Its
    // invoice number is formed by the same pattern as position 2 of the REC segment; if one
    // pattern changes, the other must follow, or row and message would name different invoices.
    db.ausführen(
        QStringLiteral("INSERT INTO \"NachrichtenZusatz105\" (\"Nummer\", \"NachrichtNr\", "
                       "\"LeistungsErbringerIK\", \"KrankenkassenIK\", \"RechnungsNr\", \"RechnungsNrIntern\", "
                       "\"RechnungsDatum\", \"AbrechnungsDatum\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {qlonglong(db.neueNummer(QStringLiteral("NachrichtenZusatz105"))),
            qlonglong(nummer),
            ik,
            QStringLiteral("101000015"),
            rechnungsNr,
            rechnungsNr,
            db.schreiben(datum, Spaltentyp::Date),
            db.schreiben(datum, Spaltentyp::Date)});
    // Set here and not in einfügenNachricht, which also stores the summary and the error messages;
    // those get no value from this code.
    db.ausführen(
        QStringLiteral("UPDATE \"Nachricht\" SET \"Vorsystem\" = 1 WHERE \"Nummer\" = ?"), {qlonglong(nummer)});
    return nummer;
}

// Inserts the key tables, the services and the provider, then the messages if wanted. The insurer
// and the message variants are not created here: the first is looked up by IK, and a missing
// variant makes the message step throw.
void pflege105DemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten)
{
    // One row per table. The key length is the byte count of the first code, 3 for "EUR" and 2 for
    // "01", which equals the character count because the codes are plain ASCII.
    for (const Schlüsseltabelle& t : schlüsseltabellen())
        einfügen("SchluesselVerzeichnis",
            {{"Kennung", s(t.kennung)},
                {"SchlüsselPosition", 1},
                {"SchlüsselLänge", static_cast<int>(std::strlen(t.werte.front().first))},
                {"Bezeichnung", s(t.bezeichnung)},
                {"Werte", schlüsselWerte(t.werte)}});
    // std::pair deduces const char* for the literals, so both entries have one type although their
    // texts differ in length; a loop over a braced list needs that.
    for (const auto& [kennung, bezeichnung] :
        {std::pair {"KP_NACHRICHTEN_ABGRENZEN_105", "Nachrichten abgrenzen §105 (Kostenträger)"},
            std::pair {"IP_NACHRICHTEN_ABGRENZEN_105", "Nachrichten abgrenzen §105 (Inhauspartner)"}})
        einfügen("Service",
            {{"Kennung", Variant(s(kennung))},
                {"Bezeichnung", Variant(s(bezeichnung))},
                {"Priorität", Variant(4)},
                {"Zeitregel", Variant(QStringLiteral("d"))},
                {"Timeout", Variant(600)}});
    // Must precede the messages: partnerBindungen searches for this IK and would enter "0" for the
    // provider otherwise.
    einfügen("Leistungserbringer",
        {{"IK", Pflege105LeistungserbringerIK},
            {"Name", QStringLiteral("Ambulanter Pflegedienst Sonnenschein")},
            // The provider's address was the town alone.
            {"Straße", QStringLiteral("Sonnenweg 7")},
            {"PLZ", QStringLiteral("22111")},
            {"Ort", QStringLiteral("Hamburg")},
            // Its messages are client 1's: with no house the workbench listed none of them.
            {"KrankenhausNr", 1},
            {"GesetzesVorlage", 7},
            {"Aktiv", true}});
    if (nachrichten)
        pflege105DemoNachrichten(db);
}

// Draws fresh numbers and inserts a further set of six messages on every call; it does not look
// for an existing one.
Pflege105Demo pflege105DemoNachrichten(Datenbank& db)
{
    Pflege105Demo demo;
    const qint32 v2 = pflege105NachrichtAnlegen(db, QStringLiteral("PLAA02"), 2);
    const qint32 v3 = pflege105NachrichtAnlegen(db, QStringLiteral("PLAA03"), 3);
    const qint32 v6 = pflege105NachrichtAnlegen(db, QStringLiteral("PLAA06"), 2);
    // The version-6 message is bound to the version-3 one: the summary finds it through it.
    binden(db, v3, {v6});
    // The order v2, v3, v6 is part of the result, as callers tell the versions apart by index
    // alone.
    demo.plaa = {v2, v3, v6};

    const QString ik = Pflege105LeistungserbringerIK;
    // A flat group without cases. In this FKT the provider stands at positions 4 and 9, where the
    // billing messages use 4 and 6. The REC repeats the invoice number of the version-2 message.
    // In the second GES the amounts fit together: 310,20 less 15,00 is 295,20.
    const Variant gesamt = gruppe({segment("7FKT6",
                                       "FKT",
                                       12,
                                       {{2, QStringLiteral("01")},
                                           {4, ik},
                                           {7, QStringLiteral("101000015")},
                                           {8, QStringLiteral("101000015")},
                                           {9, ik}}),
        segment("7REC2",
            "REC",
            7,
            {{2, QStringLiteral("PS000000000002")},
                {4, QDate::currentDate().addDays(-5).toString(QStringLiteral("yyyyMMdd"))},
                {5, QStringLiteral("000002")},
                {6, QStringLiteral("1")},
                {7, QStringLiteral("EUR")}}),
        segment(
            "7SRD2", "SRD", 4, {{2, QStringLiteral("35")}, {3, QStringLiteral("00001")}, {4, QStringLiteral("01")}}),
        segment("7GES2",
            "GES",
            9,
            {{2, QStringLiteral("1240,80")},
                {4, QStringLiteral("0,00")},
                {7, QStringLiteral("0,00")},
                {8, QStringLiteral("1240,80")},
                {9, QStringLiteral("12,40")}}),
        segment("7GES2",
            "GES",
            9,
            {{2, QStringLiteral("310,20")},
                {4, QStringLiteral("0,00")},
                {7, QStringLiteral("15,00")},
                {8, QStringLiteral("295,20")},
                {9, QStringLiteral("3,10")}}),
        // The biller's name in its one line of 30 characters, then the contact, the telephone
        // and the street: the name ran on below the contact in the third line.
        segment("7NAM",
            "NAM",
            5,
            {{2, QStringLiteral("Amb. Pflegedienst Sonnenschein")},
                {3, QStringLiteral("Frau Lind")},
                {4, QStringLiteral("Tel. 040 123456")},
                {5, QStringLiteral("Sonnenweg 7, 22111 Hamburg")}}),
        segment("7FHL",
            "FHL",
            13,
            {{2, QStringLiteral("GES")},
                {3, QStringLiteral("4")},
                {4, QStringLiteral("2")},
                {5, QStringLiteral("Summe weicht von den Einzelrechnungen ab")},
                {6, QStringLiteral("G0001")}})});
    // Keeps the number in the result and in a local constant, which the next call needs as its
    // target.
    const qint32 summe = demo.summe = einfügenNachricht(db,
        QStringLiteral("PLGA"),
        QStringLiteral("PLGA-L02"),
        gesamt,
        partnerBindungen(db),
        Variant(SafeArray::of({Variant()})));
    // Names v2 and v3 in a single call because binden overwrites the list. v6 is left out here and
    // reached by way of v3.
    binden(db, summe, {v2, v3});

    // The error message of the procedure, from the insurer, in the error-record layout that
    // the error-record dialog opening it reads and writes: function and errors, no group.
    demo.fehler = einfügenNachricht(db,
        QStringLiteral("FEHL105"),
        QStringLiteral("FEHL105"),
        Variant(SafeArray::of({Variant::null(),
            segment("FKT",
                "FKT",
                5,
                {{2, QStringLiteral("10")}, {3, QStringLiteral("01")}, {4, QStringLiteral("101000015")}, {5, ik}}),
            segment("FHL",
                "FHL",
                13,
                {{2, QStringLiteral("REC")},
                    {3, QStringLiteral("2")},
                    {4, QStringLiteral("1")},
                    {5, QStringLiteral("Rechnungsnummer doppelt")},
                    {6, QStringLiteral("R0001")}})})),
        partnerBindungen(db),
        Variant(SafeArray::of({Variant()})),
        QStringLiteral("KK"),
        QStringLiteral("KH"));

    // The error message of the XML procedure: the faulty file and its errors.
    const Variant feh = gruppe({segment("elnHDR",
                                    "HDR",
                                    8,
                                    {{2, QStringLiteral("fehler@musterkasse-nord.kim.telematik")},
                                        {3, QStringLiteral("101000015")},
                                        {4, ik},
                                        {5, QStringLiteral("20260305")},
                                        {6, QStringLiteral("081500")},
                                        {7, QStringLiteral("9a8b7c6d-1111-2222-3333-444455556666")},
                                        {8, QStringLiteral("EPFL0")}}),
        segment("elnFEH",
            "FEH",
            3,
            {{2, QStringLiteral("6f1c2b9e-5d43-4a8e-9b7a-1d2e3f4a5b6c")},
                {3, QStringLiteral("<msg-4711@kim.telematik>")}}),
        segment("elnFHI",
            "FHI",
            4,
            {{2, QStringLiteral("E100")},
                {3, QStringLiteral("Pflichtelement fehlt")},
                {4, QStringLiteral("/Abrechnung/Zeitraum")}}),
        segment("elnFHI",
            "FHI",
            4,
            {{2, QStringLiteral("E210")},
                {3, QStringLiteral("Betrag negativ")},
                {4, QStringLiteral("/Abrechnung/Betrag")}}),
        segment("elnFHI",
            "FHI",
            4,
            {{2, QStringLiteral("E305")},
                {3, QStringLiteral("Unbekannter Inhaltstyp")},
                {4, QStringLiteral("/Anhang[2]/Typ")}}),
        segment("elnDOK",
            "DOK",
            4,
            {{2, QStringLiteral("DOK-4712")}, {3, QStringLiteral("PAT-0815")}, {4, QStringLiteral("REF-2026-03")}})});
    // Runs from "KK" to "KH" like the error message before it. The lines for the column Fehler use
    // the key "elnFHL"; that position 10 is listed after 13 has no effect, since segment places
    // values by index.
    demo.elnFehler = einfügenNachricht(db,
        QStringLiteral("ELNFEH"),
        QStringLiteral("ELNFEH"),
        feh,
        partnerBindungen(db),
        fehler("elnFHL",
            {{{2, QStringLiteral("HDR")},
                 {3, QStringLiteral("1")},
                 {4, QStringLiteral("3")},
                 {5, QStringLiteral("Absender nicht zugelassen")},
                 {6, QStringLiteral("X001")},
                 {7, QStringLiteral("EPFL0001")},
                 {8, QStringLiteral("20260305")},
                 {9, QStringLiteral("0815")},
                 {11, QStringLiteral("00012")},
                 {12, QStringLiteral("00001")},
                 {13, QStringLiteral("00002")},
                 {10, QStringLiteral("101000015")}},
                {{2, QStringLiteral("FEH")},
                    {3, QStringLiteral("2")},
                    {4, QStringLiteral("2")},
                    {5, QStringLiteral("Nachrichten-ID unbekannt")},
                    {6, QStringLiteral("X014")}}}),
        QStringLiteral("KK"),
        QStringLiteral("KH"));
    return demo;
}

} // namespace platform::server
