// SPDX-License-Identifier: GPL-3.0-or-later
// The demo's section-300 prescription billing of format 8: key tables, settings, services, the
// data centre and the RECP08 messages with references, totals, reductions, import drugs, the
// single and collective invoices and their tax sums.
#include "platform/server/demo_300.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_302_weitere.h"
#include "platform/server/nachricht.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

using W = std::vector<std::pair<const char*, Variant>>;

// Stands for the insurer in both directions: recipient in 2FKT of the invoices and of the
// prescription data, sender in 2FKT of a correction, and KrankenkassenIK in the supplement rows.
// The texts in the 2FHL segments that begin with KK repeat the same digits as plain literals, so a
// change here does not reach them.
const char* const Kasse = "101000015";

// One row for SchluesselVerzeichnis: the table's key and its pairs of entry key and text. It holds
// bare pointers, so the strings must outlive it; the literals used here do. They are turned into
// QString through s() or fromUtf8 when the row is written.
struct Schlüsseltabelle
{
    const char* kennung;
    std::vector<std::pair<const char*, const char*>> werte;
};

// Built once on the first call and handed out by reference, so callers must not expect a copy of
// their own. The order of the tables here is the order in which their rows are inserted.
const std::vector<Schlüsseltabelle>& schlüsseltabellen()
{
    static const std::vector<Schlüsseltabelle> t {
        {"300_STATUS", {{"1", "Mitglieder"}, {"3", "Familienversicherte"}, {"5", "Rentner"}, {"9", "Gesamtsumme"}}},
        {"300_RECHNUNGSART", {{"1", "Einzelrechnung Apotheke"}, {"2", "Sammelrechnung Rechenzentrum"}}},
        {"300_TYPNUMMER", {{"1", "IK der Apotheke"}, {"2", "Rechnungsnummer"}, {"3", "Belegnummer"}}},
        {"300_FUNKTION", {{"01", "Abrechnung"}, {"02", "Korrektur"}, {"03", "Storno"}}},
        {"300_LEISTUNGSERBRINGERTYP", {{"01", "Apotheke"}, {"02", "Sonstiger Leistungserbringer"}}},
        {"300_Laendercode", {{"D", "Deutschland"}, {"A", "Österreich"}, {"NL", "Niederlande"}}},
        {"300_Produktart", {{"01", "Fertigarzneimittel"}, {"02", "Rezepturen"}, {"03", "Hilfsmittel"}}},
        {"300_ZuAbschlag_dritte_Seite",
            {{"R001", "Herstellerabschlag"}, {"R004", "Apothekenabschlag"}, {"Z001", "Zuschlag Notdienst"}}},
    };
    return t;
}

// Packs the pairs of a key table into the nested array kept in the column Werte. Index 0 is a
// missing placeholder on both levels, so entries and their fields count from 1. For 300_STATUS the
// result has five elements, and element 1 is (missing, "1", false, "", "", "", "Mitglieder"): the
// key sits at 1 and the text at 6. Shifting a field changes what a reader finds at a fixed index.
Variant schlüsselWerte(const std::vector<std::pair<const char*, const char*>>& werte)
{
    std::vector<Variant> e {Variant::missing()};
    for (const auto& [schlüssel, text] : werte)
        e.emplace_back(SafeArray::of({Variant::missing(),
            Variant(QString::fromUtf8(schlüssel)),
            Variant(false),
            Variant(QString()),
            Variant(QString()),
            Variant(QString()),
            Variant(QString::fromUtf8(text))}));
    return Variant(SafeArray::of(std::move(e)));
}

// Forwards to the segment builder shared with the section-302 demo. Values are given as pairs of
// position and text, so positions can be left out, as 2RFP does with position 4. In the calls
// below the positions start at 2 and stay under `anzahl`; a new value at a higher position needs a
// larger `anzahl` as well.
Variant seg(const char* schlüssel, int anzahl, std::initializer_list<std::pair<int, QString>> werte)
{
    return demo302Segment(schlüssel, anzahl, werte);
}

// Decodes as UTF-8, which the umlauts and other non-ASCII letters in the literals need; reading
// them as Latin-1 would turn each such letter into two characters.
QString s(const char* t)
{
    return QString::fromUtf8(t);
}

// Date text relative to today, so the demo data keeps its age whenever it is created. A larger
// argument lies further back: run on 2 March of a common year, tag(3) ends in 0227.
QString tag(int tageZurück)
{
    return QDate::currentDate().addDays(-tageZurück).toString(QStringLiteral("yyyyMMdd"));
}

/// Totals with their reductions, as one sub-group.
Variant summen(const char* status, const char* brutto, std::initializer_list<std::pair<const char*, const char*>> npr)
{
    // Status and gross amount come from the caller, while positions 4 to 8 are the same in each
    // group. The 2GEP segment has to come first, since the reductions that follow in the list
    // belong to it.
    std::vector<Variant> u {seg("2GEP",
        9,
        {{2, s(status)},
            {3, s(brutto)},
            {4, QStringLiteral("12,40")},
            {5, QStringLiteral("35,00")},
            {6, QStringLiteral("402,60")},
            {7, QStringLiteral("42")},
            {8, QStringLiteral("0,00")}})};
    // One 2NPR per pair, in the order given; with an empty list the group consists of its 2GEP
    // segment alone.
    for (const auto& [code, betrag] : npr)
        u.push_back(seg("2NPR", 4, {{2, s(code)}, {3, s(betrag)}}));
    return demo302Liste(std::move(u));
}

/// The tax sums of an invoice: `zeilen` SGA rows, one SGB, one SEU.
std::vector<Variant> steuern(int zeilen, bool mitSGB)
{
    // Amounts rise by one euro per row so that a row still adds up. Row 0 has 100,00 less 2,00 and
    // 1,50, which is 96,50, and less 18,34 leaves 78,16. Row 1 has code 02, quantity 4, 101,00,
    // 97,50 and 79,16. With `zeilen` 0 there are no 2SGA rows, but the closing 2SEU is still
    // added.
    std::vector<Variant> e;
    for (int i = 0; i < zeilen; ++i)
        e.push_back(seg("2SGA",
            11,
            {{2, i % 2 == 0 ? QStringLiteral("01") : QStringLiteral("02")},
                {3, QString::number(3 + i % 7)},
                {4, QStringLiteral("%1,00").arg(100 + i)},
                {5, QStringLiteral("2,00")},
                {6, QStringLiteral("1,50")},
                {7, QStringLiteral("%1,50").arg(96 + i)},
                {8, QStringLiteral("19,00")},
                {9, QStringLiteral("18,34")},
                {10, QStringLiteral("%1,16").arg(78 + i)}}));
    // The invoice of the data centre itself is built without this segment; the single invoices and
    // the collective sum have it. It goes between the rows and the 2SEU.
    if (mitSGB)
        e.push_back(seg("2SGB", 4, {{2, QStringLiteral("R004")}, {3, QStringLiteral("-1,77")}}));
    // Fixed figures, not summed from the rows: 19 percent of 78,16 is 14,85. They correspond to
    // one 2SGA row, whatever `zeilen` is.
    e.push_back(seg("2SEU",
        6,
        {{2, QStringLiteral("19,00")},
            {3, QStringLiteral("78,16")},
            {4, QStringLiteral("14,85")},
            {5, QStringLiteral("1")}}));
    return e;
}

// Reads the first column of the first row. No row, a NULL and a stored 0 come back alike as 0, so
// it suits counts and record numbers where 0 means none. The values are bound to the question
// marks by position.
qint32 zahl(Datenbank& db, const QString& sql, const QVariantList& werte)
{
    QSqlQuery q = db.ausführen(sql, werte);
    return q.next() ? qint32(q.value(0).toLongLong()) : 0;
}

/// The invoice of the `lfd`-th prescription-data message of the dispatch demo: its number and
/// the days back to its date.
QString versandRechnungsNr(int lfd)
{
    // Pads to eight digits, so 12 becomes AP00000012. The segments and the supplement row both
    // take their number from here, together with the two functions below, which is what keeps the
    // two places in agreement.
    return QStringLiteral("AP%1").arg(lfd, 8, 10, QLatin1Char('0'));
}

// Gives 4 to 8 days for a non-negative `lfd`; 12 gives 4 + 2 = 6. The other date in 2REC uses 12 +
// lfd % 5, so it lies eight days before the invoice date for the same `lfd`.
int versandRechnungsTage(int lfd)
{
    return 4 + lfd % 5;
}

// Even numbers get kind 1 and odd ones kind 2, so consecutive messages alternate between the two
// kinds.
QString versandRechnungsArt(int lfd)
{
    return lfd % 2 == 0 ? QStringLiteral("1") : QStringLiteral("2");
}

} // namespace

// Master data goes through the callback `einfügen`, whereas the messages are written straight to
// `db`. With `nachrichten` false the database is not touched directly and only the master data is
// inserted. With true, the variant RECP08 must already be in NachrichtenTypVariante, or the last
// step throws.
void rezept300DemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten)
{
    for (const Schlüsseltabelle& t : schlüsseltabellen()) {
        // The key length of a table is that of its longest key: 300_Laendercode has D, A and NL
        // and so gets 2, 300_ZuAbschlag_dritte_Seite gets 4. strlen counts bytes, which equals
        // characters as long as the keys stay ASCII.
        int länge = 0;
        for (const auto& w : t.werte)
            länge = std::max(länge, int(std::strlen(w.first)));
        einfügen("SchluesselVerzeichnis",
            {{"Kennung", s(t.kennung)},
                {"SchlüsselPosition", 1},
                {"SchlüsselLänge", länge},
                {"Bezeichnung", s(t.kennung)},
                {"Werte", schlüsselWerte(t.werte)}});
    }
    // The conversion of the version for the data centre, and everywhere else; the direct
    // cut-off after saving. All off, as in most installations. A reference 0 is read as none.
    for (const auto& [kennung, referenz1] : {std::pair {"300VersionWandeln", Rezept300AbsenderIK},
             std::pair {"300VersionWandeln", ""},
             std::pair {"300_direktAbgrenzen", ""}})
        einfügen("Einstellung",
            {{"Kennung", s(kennung)},
                {"Referenz1", s(referenz1)},
                {"Referenz2", QString()},
                {"Wert", QStringLiteral("False")},
                {"Typ", 11}});
    for (const auto& [kennung, bezeichnung] :
        {std::pair {"KP_NACHRICHTEN_ABGRENZEN_300", "Nachrichten abgrenzen §300 (Kostenträger)"},
            std::pair {"IP_NACHRICHTEN_ABGRENZEN_300", "Nachrichten abgrenzen §300 (Inhauspartner)"}})
        einfügen("Service",
            {{"Kennung", s(kennung)},
                {"Bezeichnung", s(bezeichnung)},
                {"Priorität", 4},
                {"Zeitregel", QStringLiteral("d")},
                {"Timeout", 600}});
    // The IK is the one that the messages name as the data centre and that the supplement rows
    // carry as LeistungsErbringerIK. Both sides use the constant, so the provider can be found
    // from a message.
    einfügen("Leistungserbringer",
        {{"IK", s(Rezept300AbsenderIK)},
            {"Name", QStringLiteral("Apothekenrechenzentrum Nord")},
            // The data centre's address was the town alone.
            {"Straße", QStringLiteral("Apothekerweg 3")},
            {"PLZ", QStringLiteral("22083")},
            {"Ort", QStringLiteral("Hamburg")},
            // Its messages are client 1's: with no house the workbench listed none of them.
            {"KrankenhausNr", 1},
            {"GesetzesVorlage", 6},
            {"Aktiv", true}});
    // Comes last, after the key tables, settings and provider that belong to the messages.
    if (nachrichten)
        rezept300DemoNachrichten(db);
}

// Creates one message for each of the statuses M, C, E and S. Nothing here looks for earlier ones,
// so a further call adds four more. The order matters for the running numbers, because each call
// counts the messages already stored.
void rezept300DemoNachrichten(Datenbank& db)
{
    // Two tax rows for the first message; an insurer error in the one with errors. Each has one
    // supplement row: a second one listed the message twice in the provider billing's workbench,
    // whose list then stayed empty.
    rezept300NachrichtAnlegen(db, QStringLiteral("M"), 3, 2, 1);
    // The three numbers are single invoices, tax rows per single invoice and supplement rows. The
    // 2 therefore doubles the 2SGA rows in the 2SER groups; the data centre's own invoice and the
    // collective sum keep one row.
    rezept300NachrichtAnlegen(db, QStringLiteral("C"), 3, 1, 1);
    // The error flag is separate from the status: status E alone would produce neither the error
    // segment nor the swapped sender and recipient.
    rezept300NachrichtAnlegen(db, QStringLiteral("E"), 3, 1, 1, true);
    rezept300NachrichtAnlegen(db, QStringLiteral("S"), 3, 1, 1);
}

// Builds the whole segment list in memory, then writes in a fixed order: the row in Nachricht, its
// segments, the names of the segment tables back into that row, and the supplement rows that point
// to it. Returns the new record number. The status is stored as given; within the segments it
// makes a difference only for C.
qint32 rezept300NachrichtAnlegen(
    Datenbank& db, const QString& status, int einzelrechnungen, int steuerzeilen, int zusätze, bool fehler)
{
    // The record number of the variant is looked up by name since it can differ between databases.
    const qint32 typ = zahl(db,
        QStringLiteral("SELECT \"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" = ?"),
        {QStringLiteral("RECP08")});
    // Record numbers of 0 count as not found. The check stands before the first write, so a
    // catalogue without the variant leaves no half-made message.
    if (typ == 0)
        throw platform::automation::AutomationError(-90000, QStringLiteral("Die Variante RECP08 fehlt im Katalog."));
    // A running number for readable values only; the key of the row comes from neueNummer further
    // down. With seven messages of any kind stored, `lfd` is 8, the number in 2FKT is 0008 and the
    // invoice is RZ00000008. The 2FKT number keeps the last four digits, so 12345 gives 2345.
    const qint32 lfd = zahl(db, QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\""), {}) + 1;
    const QString absender = s(Rezept300AbsenderIK);
    // The order of this list is the order of the segments in the message. A plain segment stands
    // by itself; a nested list ties a leading segment to those subordinate to it, such as 2RES or
    // 2RFP to their totals.
    std::vector<Variant> teile {seg("2FKT",
                                    8,
                                    {{2, QStringLiteral("01")},
                                        {3, QStringLiteral("%1").arg(lfd % 10000, 4, 10, QLatin1Char('0'))},
                                        {4, absender},
                                        {5, s(Kasse)},
                                        // The checked invoice reached the wrong insurer.
                                        {6, status == QLatin1String("C") ? QStringLiteral("J") : QString()}}),
        seg("2REC19",
            9,
            {{2, QStringLiteral("RZ%1").arg(lfd, 8, 10, QLatin1Char('0'))},
                {3, tag(3)},
                {4, QStringLiteral("2")},
                {5, tag(10)},
                {6, QStringLiteral("EUR")},
                {7, QStringLiteral("01")},
                {8, QStringLiteral("1")}}),
        // The invoice sums with their totals and reductions.
        demo302Liste({seg("2RES",
                          19,
                          {{2, QStringLiteral("1250,00")},
                              {3, QStringLiteral("37,20")},
                              {4, QStringLiteral("105,00")},
                              {5, QStringLiteral("1107,80")},
                              {6, QStringLiteral("0,00")},
                              {7, QStringLiteral("1107,80")},
                              {8, QStringLiteral("126")},
                              {9, QStringLiteral("3")},
                              {10, QStringLiteral("0,00")},
                              {11, QStringLiteral("0,00")},
                              {12, QStringLiteral("0,00")},
                              {13, QStringLiteral("0,00")},
                              {14, QStringLiteral("0,00")},
                              {15, QStringLiteral("0,00")},
                              {16, QStringLiteral("126")},
                              {17, QStringLiteral("0")},
                              {18, QStringLiteral("0,00")}}),
            summen("9", "1250,00", {{"R004", "-1,77"}, {"EBK", "-5,00"}, {"Z001", "2,50"}})}),
        // Two references, each with its totals.
        demo302Liste({seg("2RFP", 5, {{2, QStringLiteral("1")}, {3, QStringLiteral("308811111")}}),
            summen("1", "450,00", {{"R001", "-3,00"}})}),
        demo302Liste({seg("2RFP", 5, {{2, QStringLiteral("1")}, {3, QStringLiteral("308822222")}}),
            summen("5", "800,00", {{"R004", "-1,77"}, {"R001", "-4,00"}})})};
    // The import segments are appended directly to the message, not inside the groups of the
    // references.
    for (int i = 0; i < 2; ++i)
        teile.push_back(seg("2IMP",
            12,
            {{2, QStringLiteral("30881%1").arg(1111 * (i + 1), 4, 10, QLatin1Char('0'))},
                {3, QStringLiteral("5000,00")},
                {4, QStringLiteral("600,00")},
                {5, QStringLiteral("450,00")},
                {6, QStringLiteral("12,00")},
                {7, QStringLiteral("0,00")},
                {8, QStringLiteral("120,00")},
                {9, QStringLiteral("150,00")},
                {10, QStringLiteral("30,00")},
                {11, QStringLiteral("0,00")}}));
    // Each pass makes one group: a 2SER with its tax segments behind it. The first has 308810001
    // and ER000001, the second 308810002 and ER000002. The amounts are the same in each: 78,16 net
    // plus the 14,85 tax of the 2SEU gives 93,01. With 0 invoices no group is added.
    for (int i = 0; i < einzelrechnungen; ++i) {
        std::vector<Variant> ser {seg("2SER",
            17,
            {{2, QStringLiteral("3088%1").arg(10001 + i, 5, 10, QLatin1Char('0'))},
                {3, QStringLiteral("Apotheke %1").arg(i + 1)},
                {4, QStringLiteral("Inhaberin %1").arg(i + 1)},
                {5, QStringLiteral("D")},
                {6, QStringLiteral("20095")},
                {7, QStringLiteral("Hamburg")},
                {8, QStringLiteral("Marktstraße %1").arg(i + 1)},
                {9, QStringLiteral("DE12345678%1").arg(i % 10)},
                {10, QStringLiteral("DE987654321")},
                {11, QStringLiteral("ER%1").arg(i + 1, 6, 10, QLatin1Char('0'))},
                {12, QStringLiteral("42")},
                {13, QStringLiteral("78,16")},
                {14, QStringLiteral("93,01")},
                {15, QStringLiteral("93,01")},
                {16, QStringLiteral("0")}})};
        // The loop keeps the returned temporary vector alive until it ends, so moving its elements
        // out is allowed; they are not read again.
        for (Variant& t : steuern(steuerzeilen, true))
            ser.push_back(std::move(t));
        // `ser` is declared inside the loop, so handing it over by move does not affect the next
        // invoice.
        teile.push_back(demo302Liste(std::move(ser)));
    }
    // The data centre's invoice for its own service, in a group like the single invoices. 12,40
    // net with 19 percent tax is 14,756, rounded to 14,76.
    std::vector<Variant> srr {seg("2SRR",
        13,
        {{2, absender},
            {3, QStringLiteral("Apothekenrechenzentrum Nord")},
            {4, QStringLiteral("D")},
            {5, QStringLiteral("20097")},
            {6, QStringLiteral("Hamburg")},
            {7, QStringLiteral("Hafenweg 7")},
            {8, QStringLiteral("DE112233445")},
            {9, QStringLiteral("DE987654321")},
            {10, QStringLiteral("RZ-ER-0001")},
            {11, QStringLiteral("12,40")},
            {12, QStringLiteral("14,76")}})};
    // One tax row and no 2SGB here, unlike the two other kinds of invoice group.
    for (Variant& t : steuern(1, false))
        srr.push_back(std::move(t));
    teile.push_back(demo302Liste(std::move(srr)));
    // The sum over the single invoices, written as literals for three of them: 3 × 78,16 = 234,48
    // and 3 × 93,01 = 279,03. Calling with another `einzelrechnungen` leaves these figures as they
    // are, so they have to be adapted along with it.
    std::vector<Variant> ssa {seg("2SSA",
        6,
        {{2, QStringLiteral("DE987654321")},
            {3, QStringLiteral("234,48")},
            {4, QStringLiteral("279,03")},
            {5, QStringLiteral("279,03")}})};
    for (Variant& t : steuern(1, true))
        ssa.push_back(std::move(t));
    teile.push_back(demo302Liste(std::move(ssa)));
    // Element 0 is an empty placeholder and real entries start at 1. Without an error the column
    // Fehler thus still receives an array, holding just this placeholder.
    std::vector<Variant> prüfFehler {Variant()};
    // An error message carries two errors in two places: this one becomes a segment of the
    // message, the next one goes into the column Fehler of the row. mid(2) drops the century,
    // turning yyyyMMdd into yyMMdd.
    if (fehler) {
        teile.push_back(seg("2FHL",
            14,
            {{2, QStringLiteral("SER")},
                {3, QStringLiteral("2")},
                {4, QStringLiteral("9")},
                {5, QStringLiteral("USt-IdNr. der Apotheke ungültig")},
                {6, QStringLiteral("30012")},
                {7, QStringLiteral("KK101000015.012")},
                {8, tag(1).mid(2)},
                {9, QStringLiteral("0815")},
                {10, QStringLiteral("00000042")},
                {11, QStringLiteral("12")}}));
        // Same segment layout as above, but kept out of `teile`, so it is not written with the
        // segments. It has no file name, date or later positions.
        prüfFehler.push_back(seg("2FHL",
            14,
            {{2, QStringLiteral("REC")},
                {3, QStringLiteral("1")},
                {4, QStringLiteral("5")},
                {5, QStringLiteral("Letzter Tag der Leistung liegt nach dem Rechnungsdatum")},
                {6, QStringLiteral("20005")}}));
    }

    // The insured person the prescriptions of the invoice are about, as the billing workbench's
    // name search and the dispatch log read it; behind every other segment.
    static const std::pair<const char*, const char*> versicherte[]
        = {{"O'Brien", "Anna"}, {"Müller", "Jonas"}, {"Schulz", "Petra"}, {"Yılmaz", "Deniz"}};
    // Counts the rows before this message's own segments are written. The remainder picks the
    // entry and wraps round the four names: with five rows stored, 5 % 4 = 1 selects the second.
    // The array can grow without a change here, as its size is taken from std::size.
    const qint32 vorige = zahl(db, QStringLiteral("SELECT COUNT(*) FROM \"SegmentNameAnschrift300\""), {});
    const auto& [nachname, vorname] = versicherte[std::size_t(vorige) % std::size(versicherte)];
    teile.push_back(seg("2NAD",
        9,
        {{2, s(nachname)},
            {3, s(vorname)},
            {4, QStringLiteral("Rosenweg %1").arg(lfd % 90 + 1)},
            {5, QStringLiteral("20095")},
            {6, QStringLiteral("Hamburg")}}));

    // `teile` is moved from here on, so further segments have to be appended above this line.
    const Variant segmente = demo302Liste(std::move(teile));
    const qint32 nummer = db.neueNummer(QStringLiteral("Nachricht"));
    const QDateTime jetzt = QDateTime::currentDateTime();
    // Two days back with the current time of day, used for both NachrichtDatum and Eingelesen.
    // Gedruckt is one day back, so it comes after them.
    const Variant datum = Variant::date(platform::automation::toOADate(jetzt.addDays(-2)));
    // Thirteen values are bound by position to seventeen columns; RECP08, client 1, ADMIN and the
    // processing status 0 stand in the statement itself. A new column needs its place in the
    // column list, in the VALUES list and in the bound values alike. Values other than numbers and
    // plain text go through db.schreiben with their column type.
    db.ausführen(QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", "
                                "\"NachrichtenTypVariante\", \"NachrichtStatus\", \"Herkunft\", \"Empfänger\", "
                                "\"TestNachricht\", \"Mandant\", \"NachrichtDatum\", \"Eingelesen\", \"Gedruckt\", "
                                "\"Benutzer\", \"BearbeitungsStatus\", \"Gelöscht\", \"GebundenAn\", "
                                "\"Bindungen\", \"Fehler\") VALUES (?, 'RECP08', ?, ?, ?, ?, ?, 1, ?, ?, ?, "
                                "'ADMIN', 0, ?, ?, ?, ?)"),
        // The invoice with the insurer's error came back from the insurer: the pre-check takes a
        // message of the pharmacy's side with insurer errors only on that way.
        {qlonglong(nummer),
            qlonglong(typ),
            status,
            fehler ? QStringLiteral("KK") : QStringLiteral("KH"),
            fehler ? QStringLiteral("KH") : QStringLiteral("KK"),
            db.schreiben(Variant(false), Spaltentyp::Boolean),
            db.schreiben(datum, Spaltentyp::Date),
            db.schreiben(datum, Spaltentyp::Date),
            db.schreiben(Variant::date(platform::automation::toOADate(jetzt.addDays(-1))), Spaltentyp::Date),
            db.schreiben(Variant(false), Spaltentyp::Boolean),
            db.schreiben(demo302Liste({}), Spaltentyp::Array),
            db.schreiben(demo302Liste({}), Spaltentyp::Array),
            db.schreiben(Variant(SafeArray::of(std::move(prüfFehler))), Spaltentyp::Array)});
    // Runs after the insert because the segments belong to the number just stored. The local
    // variable `segmente` does not hide the namespace of the same name: before `::` the language
    // looks for namespaces and types, not variables.
    const QStringList tabellen = segmente::schreiben(db, nummer, segmente);
    // The table names are known only once the segments are written, hence a second statement
    // instead of a value in the insert. Several names are joined with semicolons into one text.
    db.ausführen(
        QStringLiteral(
            "UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"SegmentePlatzhalter\" = 1 WHERE \"Nummer\" = ?"),
        {tabellen.join(QLatin1Char(';')), qlonglong(nummer)});
    // The supplement carries the invoice's number, date and kind as its segments hold them: the
    // workbench searched another number than the one its list and the form show.
    const QString rechnungsNr = QStringLiteral("RZ%1").arg(lfd, 8, 10, QLatin1Char('0'));
    // Three days back, matching tag(3) in the 2REC19 segment; change both together. Midnight makes
    // the OLE date a whole number, so the column holds a day without a time part.
    const Variant rechnungsDatum
        = Variant::date(platform::automation::toOADate(QDateTime(QDate::currentDate().addDays(-3), QTime(0, 0))));
    // The rows of one message differ in their own record number alone. The fixed kind 2 is the one
    // in position 4 of 2REC19. With `zusätze` 0 the message has no supplement row.
    for (int z = 0; z < zusätze; ++z)
        db.ausführen(QStringLiteral(
                         "INSERT INTO \"NachrichtenZusatz300\" (\"Nummer\", \"NachrichtNr\", "
                         "\"LeistungsErbringerIK\", \"KrankenkassenIK\", \"RechnungsNr\", \"RechnungsNrIntern\", "
                         "\"RechnungsDatum\", \"AbrechnungsDatum\", \"RechnungsArt\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                         "'2')"),
            {qlonglong(db.neueNummer(QStringLiteral("NachrichtenZusatz300"))),
                qlonglong(nummer),
                absender,
                s(Kasse),
                rechnungsNr,
                rechnungsNr,
                db.schreiben(rechnungsDatum, Spaltentyp::Date),
                db.schreiben(rechnungsDatum, Spaltentyp::Date)});
    return nummer;
}

// Builds segments without touching the database; storing them is up to the caller. The prefix of
// `kennung` decides: KKOR gives a correction from the insurer to the data centre, ABRP
// prescription data the other way, and anything else a null Variant that the caller must expect.
// The comparison is case-sensitive. The same arguments on the same day give the same result.
Variant rezept300VersandSegmente(const QString& kennung, const QString& status, int lfd)
{
    const bool korrektur = kennung.startsWith(QLatin1String("KKOR"));
    if (!korrektur && !kennung.startsWith(QLatin1String("ABRP")))
        return Variant::null();
    const QString rz = s(Rezept300AbsenderIK);
    const QString kasse = s(Kasse);
    const QString nr = QString::number(lfd);
    // The invoice the prescriptions belong to, and which the correction names.
    const QString rechnungsNr = versandRechnungsNr(lfd);
    // A correction has function 02 and swaps the two IKs. For ABRP with `lfd` 12 the number is
    // 0012 and J is set, as 12 divides by 3; 2REC then names AP00000012, dated six days back, kind
    // 1. For a correction the J stays empty whatever `lfd` is.
    std::vector<Variant> teile {seg("2FKT",
                                    8,
                                    {{2, korrektur ? QStringLiteral("02") : QStringLiteral("01")},
                                        {3, QStringLiteral("%1").arg(lfd % 10000, 4, 10, QLatin1Char('0'))},
                                        {4, korrektur ? kasse : rz},
                                        {5, korrektur ? rz : kasse},
                                        // Every third pharmacy's prescriptions went astray.
                                        {6, !korrektur && lfd % 3 == 0 ? QStringLiteral("J") : QString()}}),
        seg("2REC",
            9,
            {{2, rechnungsNr},
                {3, tag(versandRechnungsTage(lfd))},
                {4, versandRechnungsArt(lfd)},
                {5, tag(12 + lfd % 5)},
                {6, QStringLiteral("EUR")},
                {7, QStringLiteral("01")}})};
    // Prescription data and corrections share the head above and the closing segments below; just
    // this middle part differs.
    if (!korrektur) {
        // Two prescriptions of the pharmacy, each with its supplement position.
        for (int i = 0; i < 2; ++i) {
            // Seven digits of the message and two of the prescription: `lfd` 12 gives 000001201
            // and 000001202. That keeps the numbers apart within a message and between messages.
            const QString beleg
                = QStringLiteral("%1%2").arg(lfd, 7, 10, QLatin1Char('0')).arg(i + 1, 2, 10, QLatin1Char('0'));
            // The prescription and its position form one group and must show the same amount: 38 +
            // 11 * i gives 38,40 for the first and 49,40 for the second, in position 11 of 2EFP19
            // and position 5 of 2ZUP11. A change to the formula has to be made in both.
            teile.push_back(demo302Liste({seg("2EFP19",
                                              16,
                                              {{2, beleg},
                                                  {3, QStringLiteral("3088%1").arg(10001 + i, 5, 10, QLatin1Char('0'))},
                                                  {4, tag(20 + i)},
                                                  {5, tag(18 + i)},
                                                  {6, QStringLiteral("123456700")},
                                                  {7, QStringLiteral("987654300")},
                                                  {8, QStringLiteral("A12345678%1").arg(i)},
                                                  {9, QStringLiteral("1")},
                                                  {10, QStringLiteral("5,00")},
                                                  {11, QStringLiteral("%1,40").arg(38 + 11 * i)},
                                                  {12, QStringLiteral("0")},
                                                  {13, QStringLiteral("1")},
                                                  {14, QStringLiteral("0")},
                                                  {15, QStringLiteral("1")}}),
                seg("2ZUP11",
                    28,
                    {{2, QStringLiteral("1")},
                        {3, QStringLiteral("0%1").arg(4877765 + 13 * i)},
                        {4, QStringLiteral("1")},
                        {5, QStringLiteral("%1,40").arg(38 + 11 * i)},
                        {6, QStringLiteral("19")},
                        {7, QStringLiteral("01")},
                        {8, QStringLiteral("N1")},
                        {9, QStringLiteral("20")},
                        {10, QStringLiteral("1")},
                        {11, QStringLiteral("0,00")},
                        {12, QStringLiteral("1,77")},
                        {13, QStringLiteral("0,00")},
                        {14, QStringLiteral("5,00")},
                        {15, QStringLiteral("0,00")},
                        {16, QStringLiteral("0")},
                        {17, QStringLiteral("0")},
                        {18, QStringLiteral("0,00")},
                        {19, QStringLiteral("0,00")},
                        {20, QStringLiteral("0,00")},
                        {21, QStringLiteral("0,00")},
                        {22, QStringLiteral("0")},
                        {23, QStringLiteral("0")},
                        {24, QStringLiteral("0")},
                        {25, QStringLiteral("0,00")},
                        {26, QStringLiteral("0,00")},
                        {27, QStringLiteral("D")}})}));
        }
    } else {
        // The insurer's corrections of a prescription and of its supplement position: segment,
        // field, old and new value.
        teile.push_back(seg("2KOREFP",
            6,
            {{2, QStringLiteral("EFP")},
                {3, QStringLiteral("10")},
                {4, QStringLiteral("38,40")},
                {5, QStringLiteral("36,63")}}));
        // The two corrections belong together by amount: the 1,77 that drops to 0,00 here is the
        // difference between 38,40 and 36,63 in the segment before.
        teile.push_back(seg("2KORZUP",
            6,
            {{2, QStringLiteral("ZUP")},
                {3, QStringLiteral("12")},
                {4, QStringLiteral("1,77")},
                {5, QStringLiteral("0,00")}}));
        // Ties the correction to an invoice by the number that prescription data with the same
        // `lfd` carries in its 2REC segment.
        teile.push_back(seg("2KOR",
            6,
            {{2, QStringLiteral("REC")},
                {3, QStringLiteral("2")},
                {4, rechnungsNr},
                {5, QStringLiteral("Rezeptkorrektur ") + nr}}));
    }
    // Here the error segment depends on the status, not on a flag as in rezept300NachrichtAnlegen.
    // Segment name and text follow the direction of the message. Position 10 takes at most the
    // last three digits of `lfd`, so 1234 ends in 234.
    if (status == QLatin1String("E"))
        teile.push_back(seg("2FHL",
            14,
            {{2, korrektur ? QStringLiteral("KOR") : QStringLiteral("EFP")},
                {3, QStringLiteral("3")},
                {4, QStringLiteral("8")},
                {5,
                    korrektur ? QStringLiteral("Korrigierter Betrag ohne Rechnungsbezug")
                              : QStringLiteral("Versichertennummer fehlt auf dem Rezept")},
                {6, QStringLiteral("30031")},
                {7, QStringLiteral("KK101000015.014")},
                {8, tag(1).mid(2)},
                {9, QStringLiteral("1015")},
                {10, QStringLiteral("00000") + nr.right(3)},
                {11, QStringLiteral("14")}}));
    // The insured person whom the prescriptions were made out to, behind every other segment.
    static const std::pair<const char*, const char*> versicherte[]
        = {{"Krüger", "Hannelore"}, {"Nowak", "Piotr"}, {"Albers", "Jens"}, {"Öztürk", "Elif"}};
    // Chosen by `lfd` rather than by a count of stored rows, so no database is needed: 12 % 4 = 0
    // takes the first entry. The house number runs from 1 to 90 and then starts again.
    const auto& [nachname, vorname] = versicherte[std::size_t(lfd) % std::size(versicherte)];
    teile.push_back(seg("2NAD",
        9,
        {{2, s(nachname)},
            {3, s(vorname)},
            {4, QStringLiteral("Lindenallee %1").arg(lfd % 90 + 1)},
            {5, QStringLiteral("22081")},
            {6, QStringLiteral("Hamburg")}}));
    return demo302Liste(std::move(teile));
}

// Brings the supplement of a stored message into line with its segments, so `lfd` must be the one
// given to rezept300VersandSegmente. It updates and does not insert: the supplement row has to
// exist already, otherwise nothing changes. Should a message have several rows, they all get the
// same values. KrankenkassenIK is left as it is.
void rezept300VersandZusatzErgänzen(Datenbank& db, qint32 nachricht, int lfd)
{
    // Counts back the same days as position 3 of 2REC and sets midnight, so the column holds the
    // bare day. For `lfd` 12 that is six days ago, stored as both invoice and accounting date.
    const Variant datum = Variant::date(platform::automation::toOADate(
        QDateTime(QDate::currentDate().addDays(-versandRechnungsTage(lfd)), QTime(0, 0))));
    db.ausführen(
        QStringLiteral("UPDATE \"NachrichtenZusatz300\" SET \"LeistungsErbringerIK\" = ?, \"RechnungsNr\" = ?, "
                       "\"RechnungsNrIntern\" = ?, \"RechnungsDatum\" = ?, \"AbrechnungsDatum\" = ?, "
                       "\"RechnungsArt\" = ? WHERE \"NachrichtNr\" = ?"),
        {s(Rezept300AbsenderIK),
            versandRechnungsNr(lfd),
            versandRechnungsNr(lfd),
            db.schreiben(datum, Spaltentyp::Date),
            db.schreiben(datum, Spaltentyp::Date),
            versandRechnungsArt(lfd),
            qlonglong(nachricht)});
}

} // namespace platform::server
