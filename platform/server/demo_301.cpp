// SPDX-License-Identifier: GPL-3.0-or-later
// The key tables of the section-301 billing dialogs in the demo installation.
#include "platform/server/demo_301.h"

#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_301_fehler.h"
#include "platform/server/demo_faelle.h"
#include "platform/server/nachricht.h"

#include <QDateTime>
#include <QSqlQuery>

#include <algorithm>
#include <vector>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// One entry of a key table. Both pointers are kept as they are, not copied, so the strings must
// live until tabelleEinfügen has turned them into QStrings; literals always do.
struct Schlüssel
{
    const char* schlüssel;
    const char* text;
};

// One key table as it becomes a single row of "SchluesselVerzeichnis". The source is read as
// UTF-8, so identifiers and texts may contain umlauts.
struct Tabelle
{
    const char* kennung;
    const char* bezeichnung;
    // The order here is kept: the first entry lands at index 1 of the stored array, the second at
    // index 2, and so on.
    std::vector<Schlüssel> werte;
};

// The tables the invoice, payment and error-record forms fill their combos from.
const std::vector<Tabelle>& tabellen()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. A new table needs only an entry here; abrechnung301DemoFüllen walks the whole
    // list.
    static const std::vector<Tabelle> t {
        {"3011_VKZ",
            "Verarbeitungskennzeichen",
            {{"10", "Normalfall"},
                {"20", "Korrektur/Ergänzung"},
                {"30", "Storno"},
                {"40", "Stornierung der Gutschrift"}}},
        {"3011_Rechnungsart",
            "Rechnungsart",
            {{"01", "Schlussrechnung"},
                {"02", "Zwischenrechnung"},
                {"03", "Nachtragsrechnung"},
                {"04", "Stornorechnung"},
                {"05", "Rechnung vorstationär"}}},
        {"3011_ENTGELTART_SDV",
            "Entgeltarten Sicherstellungs- und Vorhaltezuschläge",
            {{"47100001", "Sicherstellungszuschlag"}, {"47200001", "Vorhaltezuschlag"}}},
        {"3011_ENTGELTART_ABSCHLAG",
            "Entgeltarten Abschläge",
            {{"48000001", "Abschlag Notfallversorgung"}, {"48100001", "Abschlag Qualität"}}},
        {"3011_VEREINBARTE_ABSCHLÄGE",
            "Vereinbarte Abschläge",
            {{"01", "Abschlag nach Vereinbarung"}, {"02", "Abschlag Mehrleistungen"}}},
        {"3011_Zuzahlungskennzeichen",
            "Zuzahlungskennzeichen",
            {{"0", "keine Zuzahlung"}, {"1", "Zuzahlung geleistet"}, {"2", "befreit"}}},
        {"3011_Prüfungsvermerk",
            "Prüfungsvermerk",
            {{"01", "ohne Beanstandung"}, {"02", "mit Beanstandung"}, {"03", "Teilzahlung"}}},
        {"3011_Währungskennzeichen", "Währungskennzeichen", {{"EUR", "Euro"}}},
        {"3011_VersichertenStatus12",
            "Versichertenstatus Stelle 1-2",
            {{"10", "Mitglied"}, {"30", "Familienversicherter"}, {"50", "Rentner"}, {"99", "unbekannt"}}},
        {"3011_VersichertenStatus34",
            "Versichertenstatus Stelle 3-4",
            {{"00", "Geburts-Jahr"}, {"45", "Jahrgang 1945"}, {"80", "Jahrgang 1980"}}},
        // With the fifth digit "0" the demo's insured persons carry in their status ("10000").
        {"3011_VersichertenStatus5",
            "Versichertenstatus Stelle 5",
            {{"0", "keine Besonderheit"}, {"1", "West"}, {"9", "Ost"}}},
        {"3011_GESCHLECHT", "Geschlecht", {{"m", "männlich"}, {"w", "weiblich"}, {"d", "divers"}, {"x", "unbestimmt"}}},
        {"3011_VERSICHERTENART",
            "Versichertenart",
            {{"1", "Mitglied"}, {"3", "Familienversicherter"}, {"5", "Rentner"}}},
        {"3011_BESONDERERPERSONENKREIS",
            "Besonderer Personenkreis",
            {{"0", "kein besonderer Personenkreis"}, {"4", "BSHG"}, {"6", "BVG"}, {"7", "SVA"}, {"8", "SVA pauschal"}}},
        {"3011_BESONDERERPERSONENKREISV2",
            "Besonderer Personenkreis",
            {{"00", "kein besonderer Personenkreis"},
                {"04", "BSHG"},
                {"06", "BVG"},
                {"07", "SVA"},
                {"08", "SVA pauschal"},
                {"09", "Empfänger von Gesundheitsleistungen"}}},
        {"3011_DMP_TEILNAHME",
            "DMP-Teilnahme",
            {{"0", "keine DMP-Teilnahme"},
                {"1", "Diabetes mellitus Typ 2"},
                {"2", "Brustkrebs"},
                {"3", "KHK"},
                {"9", "mehrere DMP"}}},
        {"3011_INFORMATIONPRÜFVV",
            "Information Prüfverfahrensvereinbarung",
            {{"01", "Einleitung Prüfverfahren"}, {"02", "Vorverfahren"}, {"03", "Ergebnis der Prüfung"}}},
        {"3011_DIAGNOSELOKALISATION", "Diagnoselokalisation", {{"R", "rechts"}, {"L", "links"}, {"B", "beidseitig"}}},
        {"3011_DMP_TEILNAHMEV2",
            "DMP-Teilnahme",
            {{"00", "keine DMP-Teilnahme"},
                {"01", "Diabetes mellitus Typ 2"},
                {"02", "Brustkrebs"},
                {"03", "KHK"},
                {"99", "mehrere DMP"}}},
        {"ALLE_Länderkennzeichen",
            "Länderkennzeichen",
            {{"D", "Deutschland"}, {"A", "Österreich"}, {"CH", "Schweiz"}, {"NL", "Niederlande"}, {"PL", "Polen"}}},
        // The insurer case dialog's accompanying persons and states of the case dialog.
        {"3014_BEGLEITPERS_AUFENTHALT",
            "Begleitperson Aufenthalt",
            {{"0", "keine Begleitperson"}, {"1", "eine Begleitperson"}, {"2", "zwei Begleitpersonen"}}},
    };
    return t;
}

// Stores one table as one row. The entries go into a nested array that counts from 1, and the key
// length is derived from the longest key instead of being given. "3011_GESCHLECHT" with its four
// one-letter keys yields indices 0 to 4, of which 0 is a placeholder, and the length 1.
void tabelleEinfügen(const DemoZeileEinfügen& einfügen, const Tabelle& t)
{
    // The upper bound is the number of entries, not one less, because index 0 is taken by the
    // placeholder set next.
    SafeArray werte(0, qint32(t.werte.size()));
    werte(0) = Variant::missing();
    qint32 i = 0;
    int länge = 0;
    for (const Schlüssel& s : t.werte) {
        // Takes the longest key, so a table of mixed lengths gets the larger one: "D" and "CH"
        // give 2. qstrlen counts bytes, which equals characters only while the keys are plain
        // ASCII, as those in tabellen() are. A table without entries keeps 0.
        länge = std::max(länge, int(qstrlen(s.schlüssel)));
        // The index is raised before the write, which leaves the placeholder at 0 untouched. Each
        // entry is itself an array of seven elements with a placeholder in front: the key comes
        // second, the text last, and the four between are filled with neutral values so that the
        // positions stay fixed.
        werte(++i) = SafeArray::of({Variant::missing(),
            Variant(QString::fromUtf8(s.schlüssel)),
            Variant(false),
            Variant(QString()),
            Variant(QString()),
            Variant(QString()),
            Variant(QString::fromUtf8(s.text))});
    }
    // The column names contain umlauts and must match the database's spelling exactly. The length
    // is the one found in the loop above, so this has to come after it.
    einfügen("SchluesselVerzeichnis",
        {{"Kennung", Variant(QString::fromUtf8(t.kennung))},
            {"SchlüsselPosition", Variant(1)},
            {"SchlüsselLänge", Variant(länge)},
            {"Bezeichnung", Variant(QString::fromUtf8(t.bezeichnung))},
            {"Werte", Variant(werte)}});
}

// An insurer case joined with its hospital case, as the messages need both sides. The members are
// filled by position in fälle(), so their order must stay that of the SELECT's columns; swapping
// two strings here would compile and mix up the data.
struct Fall
{
    qint32 fallKK = 0;
    qint32 fallKH = 0;
    // Never below 1 when read by fälle(), which raises an empty or zero "KHNr" to 1.
    qint32 mandant = 1;
    QString ikKH;
    QString ikKK;
    QString fallNrKH;
    QString kvNr;
    QString name;
    QString vorname;
};

// Writes demo messages for cases read from the database. A caller first fetches cases with
// fälle(), then stores messages with nachricht(), and passes the numbers it gets back to binden()
// and dateiZuordnen(). The side of the installation is read once, at construction, and decides the
// direction of every message stored through the object.
class Nachrichten301
{
public:
    Nachrichten301(Datenbank& db, const DemoZeileEinfügen& einfügen)
        : m_db(db)
        , m_einfügen(einfügen)
    {
        // The setting must be in the database before the object is built, since it is not read
        // again later.
        QSqlQuery q = m_db.ausführen(QStringLiteral("SELECT \"Wert\" FROM \"Einstellung\" WHERE \"Kennung\" = "
                                                    "'INSTALLATION_NUTZERBEREICH'"));
        // Without such a row the second half is not evaluated and the installation counts as a
        // hospital's.
        m_kasse = q.next() && q.value(0).toString() == QLatin1String("KK");
    }

    /// The first `anzahl` insurer cases with their hospital case; only the one numbered `nur` when given.
    std::vector<Fall> fälle(int anzahl, qint32 nur = 0)
    {
        // Holds fewer than `anzahl` cases when the database has fewer, and none when nothing
        // matches, so callers must check the size before they index it.
        std::vector<Fall> f;
        // The inner join drops insurer cases whose "FallNr" has no hospital case. Sorting by
        // number makes "the first" cases the same on every run. With `nur` at 0 or below the
        // filter is left out and all cases are candidates.
        QSqlQuery q = m_db.ausführen(
            QStringLiteral("SELECT k.\"Nummer\", k.\"FallNr\", h.\"KHNr\", k.\"IKKH\", k.\"IKKK\", k.\"FallNrKH\", "
                           "k.\"KrankenversichertenNr\", k.\"NameVersicherter\", k.\"VornameVersicherter\" FROM "
                           "\"FallKK\" k JOIN \"FallKH\" h ON h.\"Nummer\" = k.\"FallNr\"")
            + (nur > 0 ? QStringLiteral(" WHERE k.\"Nummer\" = %1").arg(nur) : QString())
            + QStringLiteral(" ORDER BY k.\"Nummer\""));
        // The limit is applied here, not in the SQL. The values are read in the order of the
        // SELECT, which is also the order of the members of Fall.
        while (q.next() && int(f.size()) < anzahl)
            f.push_back({q.value(0).toInt(),
                q.value(1).toInt(),
                std::max(1, q.value(2).toInt()),
                q.value(3).toString(),
                q.value(4).toString(),
                q.value(5).toString(),
                q.value(6).toString(),
                q.value(7).toString(),
                q.value(8).toString()});
        return f;
    }

    // The private insurer with the lowest "IK", or an empty string when there is none. Callers
    // take the empty string as the sign to leave out the private messages.
    QString privateKasse()
    {
        QSqlQuery q = m_db.ausführen(
            QStringLiteral("SELECT \"IK\" FROM \"Krankenkasse\" WHERE \"KostenträgerArt\" = 'PK' ORDER BY \"IK\""));
        return q.next() ? q.value(0).toString() : QString();
    }

    // Stores a message and returns its number. The row is inserted first because the segments are
    // written under its number; the names of the segment tables are known only after that and are
    // added by an update. `tageZurück` counts days into the past, so 2 dates the message the day
    // before yesterday.
    qint32 nachricht(const QString& kennung, const Fall& f, bool vonKH, std::vector<Variant> segmente, int tageZurück)
    {
        QSqlQuery q = m_db.ausführen(
            QStringLiteral("SELECT \"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" = ?"), {kennung});
        // A name without a variant gives 0, and the message is stored all the same.
        const qint32 variante = q.next() ? q.value(0).toInt() : 0;
        // In an insurer's installation the direction is turned, so true ends up as "Herkunft" KK
        // and "Empfänger" KH. This touches those two columns only; the segments were built by the
        // caller and stay as passed.
        if (m_kasse)
            vonKH = !vonKH;
        // Taken once and used for three columns, so that the message date, the import and the
        // print carry exactly the same moment.
        const Variant datum
            = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime().addDays(-tageZurück)));
        // The leading null occupies index 0, so that the segments count from 1 like the other
        // arrays stored here.
        std::vector<Variant> alle {Variant::null()};
        alle.insert(alle.end(), segmente.begin(), segmente.end());
        // "Bindungen" and "GebundenAn" start as lists holding only the null placeholder, that is,
        // as empty lists; binden() replaces them later.
        const qint32 nr = m_einfügen("Nachricht",
            {{"NachrichtenKennung", Variant(kennung)},
                {"NachrichtenTypVariante", Variant(variante)},
                {"NachrichtStatus", Variant(QStringLiteral("M"))},
                {"NachrichtDatum", datum},
                {"Eingelesen", datum},
                {"Gedruckt", datum},
                {"Herkunft", Variant(vonKH ? QStringLiteral("KH") : QStringLiteral("KK"))},
                {"Empfänger", Variant(vonKH ? QStringLiteral("KK") : QStringLiteral("KH"))},
                {"TestNachricht", Variant(false)},
                {"Vorsystem", Variant(1)},
                {"FallNr", Variant(f.fallKH)},
                {"FallNrKK", Variant(QString::number(f.fallKK))},
                {"Benutzer", Variant(QStringLiteral("ADMIN"))},
                {"Mandant", Variant(f.mandant)},
                {"Gelöscht", Variant(false)},
                {"Bindungen", Variant(SafeArray::of({Variant::null()}))},
                {"GebundenAn", Variant(SafeArray::of({Variant::null()}))}});
        // Needs the number from the insert above. The parameter `segmente` does not hide the
        // namespace of the same name, because a name in front of "::" is looked up among
        // namespaces and types only.
        const QStringList tabellen = segmente::schreiben(m_db, nr, Variant(SafeArray::of(std::move(alle))));
        // Records which tables the segments went to, separated by semicolons, so the list has to
        // come from the call just made.
        m_db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"SegmentePlatzhalter\" = 1 "
                                      "WHERE \"Nummer\" = ?"),
            {tabellen.join(QLatin1Char(';')), qlonglong(nr)});
        return nr;
    }

    /// Binds the error record into the invoice, as the dialogs store it.
    void binden(qint32 gebunden, qint32 an)
    {
        // The binding is kept in three places that must agree: this row, "GebundenAn" of the bound
        // message and "Bindungen" of the one it is bound to. Both messages must exist already, as
        // their numbers are used.
        m_einfügen("NachrichtenBindung",
            {{"Nachricht", Variant(gebunden)},
                {"GebundenAn", Variant(an)},
                {"ObjektTyp", Variant(27)},
                {"Art", Variant(QStringLiteral("Fehler"))}});
        // The list holds one entry after its placeholder, and that entry is again an array with a
        // placeholder, the object type and the target's number. The type must be the same 27 as in
        // the binding row. For target 5 the nested value is {null, {null, 27, 5}}.
        m_db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"GebundenAn\" = ? WHERE \"Nummer\" = ?"),
            {m_db.schreiben(Variant(SafeArray::of({Variant::null(),
                                Variant(SafeArray::of({Variant::null(), Variant(27), Variant(an)}))})),
                 Spaltentyp::Array),
                qlonglong(gebunden)});
        // The opposite direction is a flat list of numbers without a type. It replaces the whole
        // column, so after this call the target names just this one message.
        m_db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Bindungen\" = ? WHERE \"Nummer\" = ?"),
            {m_db.schreiben(Variant(SafeArray::of({Variant::null(), Variant(gebunden)})), Spaltentyp::Array),
                qlonglong(an)});
    }

    /// The error record's file: the first file of the demo, when there is one.
    void dateiZuordnen(qint32 nachricht)
    {
        // MIN over an empty table still returns one row, with a null in it. The null check is
        // therefore what catches a demo without files; testing next() alone would lead to an
        // assignment to file 0.
        QSqlQuery q = m_db.ausführen(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"DateiKommunikationsPartner\""));
        if (!q.next() || q.value(0).isNull())
            return;
        m_einfügen("NachrichtenZuordnung",
            {{"Nachricht", Variant(nachricht)},
                {"VersandEinheitsTyp", Variant(0)},
                {"DateiNr", Variant(q.value(0).toInt())}});
    }

private:
    // Held by reference, like the insert function below, so the object must not outlive what the
    // caller passed in.
    Datenbank& m_db;
    const DemoZeileEinfügen& m_einfügen;
    // Set by the constructor from the installation's setting; nachricht() reads it.
    bool m_kasse = false;
};

// The date `tage` days before today as eight digits: called with 3 on 10 March 2021 it gives
// "20210307". A larger number is an earlier day, so a period's start takes the larger argument.
QString heute(int tage)
{
    return QDate::currentDate().addDays(-tage).toString(QStringLiteral("yyyyMMdd"));
}

/// An invoice of version 16 (statutory or private), one of version 2, a payment of version 16
/// and an error record of version 16 bound to the first invoice and its file.
void nachrichtenAnlegen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    Nachrichten301 n(db, einfügen);
    // Three cases are enough: the first carries most messages, a later one with another hospital
    // case the older invoice, and the third the private messages.
    const std::vector<Fall> fälle = n.fälle(3);
    // Without cases nothing is stored, and the access to the first element below would be invalid.
    if (fälle.empty())
        return;
    const Fall& f = fälle[0];
    // Puts the sender's IK at position 4 and the receiver's at 5, swapping them by `vonKH`. The
    // flag must match the one given to nachricht() in the same call, since neither checks the
    // other.
    auto fkt = [](const Fall& fall, bool vonKH, const QString& kasse) {
        return segmentAn("FKT",
            {{2, QStringLiteral("10")},
                {3, QStringLiteral("01")},
                {4, vonKH ? fall.ikKH : kasse},
                {5, vonKH ? kasse : fall.ikKH}});
    };
    // Position 8 carries the hospital's admission number, which ties the message to the case on
    // the hospital's side.
    auto inv12 = [](const Fall& fall) {
        return segmentAn("INV12", {{2, fall.kvNr}, {3, QStringLiteral("10000")}, {8, fall.fallNrKH}});
    };
    auto nad12 = [](const Fall& fall) { return segmentAn("NAD12", {{2, fall.name}, {3, fall.vorname}}); };
    // `von` and `bis` are days back from today, so `von` is the larger: 12 and 3 mean from twelve
    // days ago until three days ago. Amounts are passed as text with a decimal comma and stored
    // unchanged.
    auto ent03 = [](const char* art, const char* betrag, int von, int bis, const char* anzahl) {
        return segmentAn("ENT03",
            {{2, QString::fromUtf8(art)},
                {3, QString::fromUtf8(betrag)},
                {4, heute(von)},
                {5, heute(bis)},
                {6, QString::fromUtf8(anzahl)}});
    };
    // The number is kept because the error record is bound to this invoice further down. The
    // payment, the insurer information and the version 16 hospital information name it by its
    // invoice number "R301-0001", so that text has to stay the same in all of them.
    const qint32 rechnung = n.nachricht(QStringLiteral("RECH16"),
        f,
        true,
        // The site and the currency before the invoice, where the form writes them.
        {fkt(f, true, f.ikKK),
            inv12(f),
            nad12(f),
            segmentAn("STA15", {{2, QStringLiteral("771234000")}, {3, heute(3)}, {4, QStringLiteral("1200")}}),
            segmentAn("CUX", {{2, QStringLiteral("EUR")}}),
            segmentAn("REC",
                {{2, QStringLiteral("R301-0001")},
                    {3, heute(2)},
                    {4, QStringLiteral("01")},
                    {5, heute(12)},
                    {6, QStringLiteral("4312,50")}}),
            segmentAn("FAB02", {{2, QStringLiteral("1500")}}),
            ent03("70010001", "3850,00", 12, 3, "1"),
            ent03("47100001", "412,50", 12, 3, "9"),
            ent03("48000001", "-50,00", 12, 3, "1")},
        2);
    // The older invoice belongs to another hospital case, so that it names its own admission number
    // and stays out of the first case's invoices.
    const auto anderer
        = std::find_if(fälle.begin() + 1, fälle.end(), [&f](const Fall& g) { return g.fallKH != f.fallKH; });
    // With a single case the search starts at the end and finds nothing; the same happens when all
    // cases share one hospital case. The older invoice is then left out.
    if (anderer != fälle.end()) {
        const Fall& g = *anderer;
        // Version 2 uses the segments INV, NAD and ENT in place of the INV12, NAD12 and ENT03 of
        // the invoice above, so the shared helpers for those do not apply here. Only the FKT
        // helper is reused.
        n.nachricht(QStringLiteral("RECH02"),
            g,
            true,
            {fkt(g, true, g.ikKK),
                segmentAn("INV", {{2, g.kvNr}, {3, QStringLiteral("10000")}, {8, g.fallNrKH}}),
                segmentAn("NAD", {{2, g.name}, {3, g.vorname}}),
                segmentAn("REC",
                    {{2, QStringLiteral("R301-0002")},
                        {3, heute(20)},
                        {4, QStringLiteral("01")},
                        {5, heute(30)},
                        {6, QStringLiteral("1980,00")}}),
                segmentAn("FAB02", {{2, QStringLiteral("0100")}}),
                segmentAn("ENT",
                    {{2, QStringLiteral("70010001")},
                        {3, QStringLiteral("1980,00")},
                        {4, heute(30)},
                        {5, heute(21)},
                        {6, QStringLiteral("1")}})},
            20);
    }
    // Needs both a private insurer and a third case. The size test comes last but still before
    // index 2 is touched.
    if (const QString privat = n.privateKasse(); !privat.isEmpty() && fälle.size() > 2) {
        const Fall& p = fälle[2];
        // The private layout has its own segments, prefixed with 9. The receiver is the insurer
        // found by privateKasse(), not the one stored with the case.
        n.nachricht(QStringLiteral("PREC16"),
            p,
            true,
            {segmentAn("9FKT", {{2, QStringLiteral("10")}, {3, QStringLiteral("01")}, {4, p.ikKH}, {5, privat}}),
                // With the hospital's admission number, which every invoice names.
                segmentAn("9PNV12", {{2, p.kvNr}, {5, QStringLiteral("P0001")}, {8, p.fallNrKH}}),
                segmentAn("9NAD12", {{2, p.name}, {3, p.vorname}}),
                // The currency before the invoice, where the form writes it.
                segmentAn("9CUX", {{2, QStringLiteral("EUR")}}),
                segmentAn("9REC",
                    {{2, QStringLiteral("P301-0001")},
                        {3, heute(4)},
                        {4, QStringLiteral("01")},
                        {5, heute(10)},
                        {6, QStringLiteral("2200,00")}}),
                segmentAn("9FAB", {{2, QStringLiteral("2300")}}),
                segmentAn("9ENT",
                    {{2, QStringLiteral("70010001")},
                        {3, QStringLiteral("2200,00")},
                        {4, heute(10)},
                        {5, heute(5)},
                        {6, QStringLiteral("1")}}),
                segmentAn(
                    "9BNK12", {{2, QStringLiteral("DE02120300000000202051")}, {3, QStringLiteral("BYLADEM1001")}})},
            4);
    }
    // Travels from insurer to hospital, hence false in both places. It repeats the number, date
    // and kind of the first invoice in its REC segment and is dated a day later than that invoice.
    n.nachricht(QStringLiteral("ZAHL16"),
        f,
        false,
        // In the order the payment dialog writes them, with the insured person's full address.
        {fkt(f, false, f.ikKK),
            inv12(f),
            segmentAn("NAD07",
                {{2, f.name},
                    {3, f.vorname},
                    {4, QStringLiteral("w")},
                    {5, QStringLiteral("19700201")},
                    {6, QStringLiteral("Hauptstraße 1")},
                    {7, QStringLiteral("12345")},
                    {8, QStringLiteral("Berlin")},
                    {9, QStringLiteral("Dr.")},
                    {10, QStringLiteral("D")}}),
            segmentAn("CUX", {{2, QStringLiteral("EUR")}}),
            segmentAn("REC", {{2, QStringLiteral("R301-0001")}, {3, heute(2)}, {4, QStringLiteral("01")}}),
            // The co-payment beside the payment check, as the forms and lists tell them apart.
            segmentAn("ZLG", {{2, QStringLiteral("10,00")}, {3, QStringLiteral("1")}}),
            segmentAn("ZPR", {{2, QStringLiteral("4312,50")}, {3, QStringLiteral("01")}}),
            ent03("70010001", "3850,00", 12, 3, "1"),
            ent03("47100001", "412,50", 12, 3, "9")},
        1);
    // Two FHL segments in one message, one about the ENT segment and one about REC, so that the
    // error forms have more than one row to show. The number is needed by the three calls that
    // follow.
    const qint32 fehler = n.nachricht(QStringLiteral("FEHL16"),
        f,
        false,
        {fkt(f, false, f.ikKK),
            segmentAn("FHL",
                {{2, QStringLiteral("ENT")},
                    {3, QStringLiteral("7")},
                    {4, QStringLiteral("3")},
                    {5, QStringLiteral("Entgeltbetrag unplausibel")},
                    {6, QStringLiteral("12345")}}),
            segmentAn("FHL",
                {{2, QStringLiteral("REC")},
                    {3, QStringLiteral("4")},
                    {4, QStringLiteral("6")},
                    {5, QStringLiteral("Rechnungsbetrag weicht ab")},
                    {6, QStringLiteral("12350")}}),
            segmentAn("DOK", {{2, QStringLiteral("DOK-301-0001")}})},
        1);
    // Only possible now that both numbers exist. The error record comes first and the invoice it
    // belongs to second; swapping them would reverse the binding.
    n.binden(fehler, rechnung);
    n.dateiZuordnen(fehler);
    fehlersatzBindungenSetzen(db, einfügen, fehler, rechnung, f.ikKH, f.ikKK);
    // Insurer information with two review-procedure entries (two texts and none), and one of a
    // private insurer in the private layout.
    auto gruppe = [](std::vector<Variant> segmente) {
        // Wraps several segments into one element of the message, again counted from 1 after a
        // null. In the message below, the fourth entry is such a group: the PVV13 at index 1 and
        // its two PVT13 at 2 and 3. Without the nesting the texts could not be told apart by the
        // entry they belong to.
        std::vector<Variant> g {Variant::null()};
        g.insert(g.end(), segmente.begin(), segmente.end());
        return Variant(SafeArray::of(std::move(g)));
    };
    // The second group has a PVV13 and no text, which covers the case of an entry without any
    // PVT13.
    n.nachricht(QStringLiteral("KAIN16"),
        f,
        false,
        {fkt(f, false, f.ikKK),
            inv12(f),
            segmentAn("NAD12", {{2, f.name}, {3, f.vorname}, {4, QStringLiteral("w")}, {10, QStringLiteral("D")}}),
            gruppe({segmentAn("PVV13", {{2, QStringLiteral("01")}, {3, QStringLiteral("R301-0001")}, {4, heute(6)}}),
                segmentAn("PVT13",
                    {{2, QStringLiteral("Bitte Unterlagen zur Beatmung übersenden.")},
                        {3, QStringLiteral("J96.0")},
                        {4, QStringLiteral("R")}}),
                segmentAn("PVT13", {{2, QStringLiteral("Verweildauer wird geprüft.")}})}),
            gruppe({segmentAn("PVV13", {{2, QStringLiteral("02")}})})},
        3);
    // The private insurer is looked up again, as the earlier variable ended with its if. The
    // conditions are the same as for the private invoice, whose number "P301-0001" this message
    // refers to.
    if (const QString privat = n.privateKasse(); !privat.isEmpty() && fälle.size() > 2) {
        const Fall& p = fälle[2];
        n.nachricht(QStringLiteral("KAIN16"),
            p,
            false,
            {segmentAn("9FKT", {{2, QStringLiteral("75")}, {3, QStringLiteral("01")}, {4, privat}, {5, p.ikKH}}),
                // With the hospital's admission number, which the form writes with the insured person.
                segmentAn("9PNV12", {{2, p.kvNr}, {5, QStringLiteral("P0001")}, {8, p.fallNrKH}}),
                segmentAn("9NAD12", {{2, p.name}, {3, p.vorname}}),
                gruppe({segmentAn("PVV13", {{2, QStringLiteral("03")}, {3, QStringLiteral("P301-0001")}})})},
            3);
    }
    // The hospital's review-procedure information: version 16 with a text of 600 characters (three
    // lines of at most 256), and version 13.
    const QString langerText = QStringLiteral("Stellungnahme zur Prüfung: ").leftJustified(600, QLatin1Char('x'));
    // The entry itself must stand first in the group; the loop appends its text lines behind it.
    std::vector<Variant> textZeilen {
        segmentAn("PVV13", {{2, QStringLiteral("02")}, {3, QStringLiteral("R301-0001")}, {4, heute(6)}})};
    // For the 600 characters the loop runs at 0, 256 and 512 and cuts pieces of 256, 256 and 88,
    // as mid() stops at the end of the text. Joined in order the pieces give the full text again.
    for (qsizetype i = 0; i < langerText.size(); i += 256)
        textZeilen.push_back(segmentAn("PVT13", {{2, langerText.mid(i, 256)}}));
    n.nachricht(QStringLiteral("INKA16"),
        f,
        true,
        {fkt(f, true, f.ikKK),
            inv12(f),
            segmentAn("NAD12", {{2, f.name}, {3, f.vorname}, {4, QStringLiteral("w")}, {10, QStringLiteral("D")}}),
            gruppe(textZeilen)},
        2);
    // The entry has no invoice number or date, and one short text, in contrast to the long one
    // above.
    n.nachricht(QStringLiteral("INKA13"),
        f,
        true,
        {fkt(f, true, f.ikKK),
            inv12(f),
            segmentAn("NAD12", {{2, f.name}, {3, f.vorname}}),
            gruppe({segmentAn("PVV13", {{2, QStringLiteral("01")}}),
                segmentAn("PVT13", {{2, QStringLiteral("Unterlagen folgen.")}})})},
        4);
    // Payment credits of the hospital: version 16 and version 6 (the old invoice-data layout).
    n.nachricht(QStringLiteral("ZGUT16"),
        f,
        true,
        {fkt(f, true, f.ikKK),
            inv12(f),
            segmentAn("NAD12",
                {{2, f.name},
                    {3, f.vorname},
                    {4, QStringLiteral("w")},
                    {5, QStringLiteral("19700201")},
                    {6, QStringLiteral("Hauptstraße 1")},
                    {7, QStringLiteral("12345")},
                    {8, QStringLiteral("Berlin")},
                    {10, QStringLiteral("D")}}),
            segmentAn("CUX", {{2, QStringLiteral("EUR")}}),
            segmentAn("RED07",
                {{2, QStringLiteral("G301-0001")},
                    {3, heute(3)},
                    {4, QStringLiteral("120,00")},
                    {6, QStringLiteral("01")},
                    {7, QStringLiteral("KH-INTERN-7")},
                    {8, QStringLiteral("120,00")},
                    {9, f.ikKH}})},
        2);
    // The older version takes INV, NAD and RED04 where version 16 has INV12, NAD12 and RED07, and
    // its credit segment ends after the amount.
    n.nachricht(QStringLiteral("ZGUT06"),
        f,
        true,
        {fkt(f, true, f.ikKK),
            segmentAn("INV", {{2, f.kvNr}, {3, QStringLiteral("10001")}, {8, f.fallNrKH}}),
            segmentAn("NAD", {{2, f.name}, {3, f.vorname}}),
            segmentAn("CUX", {{2, QStringLiteral("EUR")}}),
            segmentAn("RED04", {{2, QStringLiteral("G301-0002")}, {3, heute(5)}, {4, QStringLiteral("80,00")}})},
        5);
}

} // namespace

// Adds a single key table from outside this unit, stored in the same form as the built-in ones.
// The pointers need to last only for the call, because the strings are converted before it
// returns.
void demoSchlüssel301Anlegen(const DemoZeileEinfügen& einfügen,
    const char* kennung,
    const char* bezeichnung,
    std::initializer_list<std::pair<const char*, const char*>> werte)
{
    // Starts without entries and is filled from the list in the given order. An empty list still
    // stores a row, with only the placeholder and the key length 0.
    Tabelle t {kennung, bezeichnung, {}};
    for (const auto& [schlüssel, text] : werte)
        t.werte.push_back({schlüssel, text});
    tabelleEinfügen(einfügen, t);
}

// Stores one message for the insurer case `fallKK` and returns its number, or 0 when that case
// does not exist or has no hospital case. A `fallKK` of 0 or less does not filter, so the message
// then goes to the first case.
qint32 demoNachricht301Anlegen(Datenbank& db,
    const DemoZeileEinfügen& einfügen,
    const QString& kennung,
    qint32 fallKK,
    bool vonKH,
    std::vector<Variant> segmente,
    int tageZurück)
{
    // The case is looked for among all cases, so that the messages of a later case (the benchmark
    // data set's) are stored too.
    Nachrichten301 n(db, einfügen);
    // The loop runs at most once, because one case is asked for and the body returns. That is also
    // why the segments may be moved inside it.
    for (const Fall& f : n.fälle(1, fallKK))
        return n.nachricht(kennung, f, vonKH, std::move(segmente), tageZurück);
    return 0;
}

// Fills the billing demo. The key tables, the fee catalogue and the setting are written in either
// case; `nachrichten` adds the accident insurer and the messages. The messages are built from what
// the database already holds, so the cases, insurers, message variants and the installation's
// setting must be stored before this is called.
void abrechnung301DemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten)
{
    if (nachrichten) {
        // An accident insurer beside the statutory and private ones, for every installation.
        QSqlQuery bg
            = db.ausführen(QStringLiteral("SELECT COUNT(*) FROM \"Krankenkasse\" WHERE \"KostenträgerArt\" = 'BG'"));
        // COUNT always yields a row, so the decision rests on its value. An accident insurer that
        // is already there is kept and no second one is added.
        if (bg.next() && bg.value(0).toInt() == 0)
            einfügen("Krankenkasse",
                {{"IK", Variant(QStringLiteral("120391239"))},
                    {"Name", Variant(QStringLiteral("Berufsgenossenschaft Demo"))},
                    {"Straße", Variant(QStringLiteral("Glinkastraße 40"))},
                    {"PLZ", Variant(QStringLiteral("10117"))},
                    {"Ort", Variant(QStringLiteral("Berlin"))},
                    {"Kassenart", Variant(QStringLiteral("UV"))},
                    {"Typ", Variant(QStringLiteral("BG"))},
                    {"KostenträgerArt", Variant(QStringLiteral("BG"))},
                    {"KostenträgerTyp", Variant(QStringLiteral("BG"))},
                    {"Funktion", Variant(QStringLiteral("KV"))},
                    {"Aktiv", Variant(true)}});
        // Does nothing when there are no cases yet; the rest of this function still runs.
        nachrichtenAnlegen(db, einfügen);
    }
    // The tables are passed on without looking for existing rows, unlike the accident insurer
    // above.
    for (const Tabelle& t : tabellen())
        tabelleEinfügen(einfügen, t);
    // The fee codes entered in the special way (the diagnosis marks "#" and "*" go with them).
    const qint32 katalog = einfügen("KatalogDefinition",
        {{"Kennung", Variant(QStringLiteral("301_KTS_Entgelt_Spezialerfassung"))},
            {"Bezeichnung", Variant(QStringLiteral("Entgelte mit Spezialerfassung"))},
            {"SperrKennzeichen", Variant(false)},
            {"SchlüsselFormat", Variant(QStringLiteral("A"))},
            {"SchlüsselLänge", Variant(8)}});
    // Each entry names its catalogue twice, by identifier and by the number the insert above
    // returned, so the catalogue must come first. Both keys have the eight characters declared
    // there, and "70010001" is also the fee the demo's invoices contain.
    for (const Schlüssel& s : {Schlüssel {"76M20001", "Zusatzentgelt Spezialerfassung"},
             Schlüssel {"70010001", "Tagesgleiches Entgelt Spezialerfassung"}})
        einfügen("KatalogEintrag",
            {{"Katalog", Variant(QStringLiteral("301_KTS_Entgelt_Spezialerfassung"))},
                {"KatalogNummer", Variant(int(katalog))},
                {"Schlüssel", Variant(QString::fromUtf8(s.schlüssel))},
                {"Text", Variant(QString::fromUtf8(s.text))},
                {"Bezeichnung", Variant(QString::fromUtf8(s.text))}});
    // The value is stored as the text "False", not as a boolean.
    einfügen("Einstellung",
        {{"Kennung", Variant(QStringLiteral("SPEZIAL_ERFASSUNG"))},
            {"Referenz1", Variant(QStringLiteral("§301 Abs 1 SGB V"))},
            {"Referenz2", Variant(QString())},
            {"Wert", Variant(QStringLiteral("False"))},
            {"Typ", Variant(11)}});
}

} // namespace platform::server
