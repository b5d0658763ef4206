// SPDX-License-Identifier: GPL-3.0-or-later
// The rehabilitation-clinic demo of the XML procedure "§301 Abs 4 SGB V XML": the key
// directories "3014_XML_*" (schluessel_3014xml.tsv, demo content), the settings with the clinic
// and procedure references the module passes, and one case per family (KV, RV, MV) with its
// approval, a bound error message and two attachments.
#include "platform/server/demo_3014xml.h"

#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/nachricht.h"
#include "platform/server/struktur_katalog.h"

#include <QDate>
#include <QSqlQuery>

#include <map>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using W = std::vector<std::pair<const char*, Variant>>;

namespace
{

// The clinic of the cases, of the approvals' headers and of the settings with the value "True".
// rehaxml::kopf uses the constant of the same name in rehaxml instead, so a change here does not
// reach the headers built there.
const char* const Klinik = "260100013";
// Appears in the settings alone, where it gives the opposite value; no case or message belongs to
// it.
const char* const AndereKlinik = "260100024";

/// The key directories as (identifier, [(key, text)]), from the built-in data file.
std::map<QString, std::vector<std::pair<QString, QString>>> verzeichnisse()
{
    // Keyed by identifier, so the rows of a directory may be scattered over the data file and
    // still end up together. The entries keep the file's order, while the directories come out
    // sorted by identifier.
    std::map<QString, std::vector<std::pair<QString, QString>>> v;
    for (const KatalogDatei& d : katalogDateien()) {
        if (qstrcmp(d.name, "schluessel_3014xml.tsv") != 0)
            continue;
        // Set for the file so that its first line that is neither blank nor a comment is taken as
        // the column titles and dropped.
        bool kopf = true;
        for (const QString& zeile : QString::fromUtf8(d.text).split(QLatin1Char('\n'))) {
            if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
                continue;
            if (kopf) {
                kopf = false;
                continue;
            }
            const QStringList f = zeile.split(QLatin1Char('\t'));
            // Identifier, key and text are the first three fields. Rows with fewer are skipped
            // silently, and further fields are ignored.
            if (f.size() >= 3)
                v[f[0]].emplace_back(f[1], f[2]);
        }
    }
    return v;
}

// Looks up the catalogue number of a message variant by its exact name. An unknown name gives 0,
// and rehaXmlNachrichtAnlegen stores that 0 without complaint, so a misspelt variant shows up only
// in the stored message.
qint32 varianteNummer(const QString& name)
{
    for (const KatalogNachrichtenVariante& v : StrukturKatalog::instanz().nachrichtenVarianten())
        if (v.name == name)
            return v.nummer;
    return 0;
}

// The day `tage` days from today as eight digits, with negative values for the past. Calendar
// arithmetic takes care of month and year ends. The demo's dates are relative so that they stay
// plausible whenever it is created.
QString tag(int tage)
{
    return QDate::currentDate().addDays(tage).toString(QStringLiteral("yyyyMMdd"));
}

struct Familie
{
    // Makes the case number: "KV" gives "RX-KV-1". It has to be unique among the families, because
    // rehaxml::fall finds a case by this number.
    const char* kürzel;
    // Decides the layout of the header and of the admission information. "MV" has "RV" here and so
    // shares the pension insurer's segments.
    const char* kostenträger;
    const char* kasse;
    const char* name;
    const char* vorname;
    // Filled for "MV" alone, with the number of the health insurer; it goes into the insurer case
    // and into element 25 of the pension header.
    const char* mitteilungsempfänger;
};

} // namespace

// Builds a segment as an array with the bounds 0 to elemente - 1, taken from the catalogue. With
// five elements, slot 0 holds the layout's key, slot 1 its tag, and slots 2 to 4 the values. The
// key must exist in the catalogue; the assertion states this precondition.
Variant rehaXmlSegment(const char* schlüssel, std::initializer_list<std::pair<qint32, QString>> werte)
{
    const KatalogSegmentVariante* v = StrukturKatalog::instanz().variante(QString::fromUtf8(schlüssel));
    Q_ASSERT(v);
    SafeArray s(0, v->elemente - 1);
    s(0) = Variant(v->schlüssel);
    s(1) = Variant(v->tag);
    // Unnamed elements become empty strings instead of staying unset, so readers find text in
    // every value slot.
    for (qint32 i = 2; i < v->elemente; ++i)
        s(i) = Variant(QString());
    // Indexes 0 and 1 are protected, and an index beyond the layout is dropped without a message.
    // One list can thus serve layouts of different length, but a mistyped index simply loses its
    // value. If an index occurs twice, the later value wins.
    for (const auto& [i, w] : werte)
        if (i >= 2 && i < v->elemente)
            s(i) = Variant(w);
    return Variant(std::move(s));
}

// Gives the day as an automation date at a fixed 10:15. Such a date counts days in its whole part
// and the time in its fraction, here 615 of 1440 minutes, about 0.427.
Variant rehaXmlDemoDatum(int tage)
{
    return Variant::date(platform::automation::toOADate(QDateTime(QDate::currentDate().addDays(tage), QTime(10, 15))));
}

// Stores a message in two steps, because the segments are written under the number of the row:
// first the row, then the segments, then the names of the tables they went to. The number is
// returned for callers that link messages to each other.
qint32 rehaXmlNachrichtAnlegen(Datenbank& db,
    const DemoZeileEinfügen& einfügen,
    const QString& kennung,
    const std::vector<Variant>& segmente,
    const RehaXmlNachrichtKopf& kopf)
{
    // Message date and reading date are ten days back for every message, whatever day its header
    // segment names. The hospital case is stored as a number and the insurer case as text. Both
    // binding arrays start with just the Null placeholder in slot 0; real entries begin at slot 1.
    const qint32 nr = einfügen("Nachricht",
        {{"NachrichtenKennung", kennung},
            {"NachrichtenTypVariante", int(varianteNummer(kennung))},
            {"NachrichtStatus", kopf.status},
            {"NachrichtDatum", rehaXmlDemoDatum(-10)},
            {"Eingelesen", rehaXmlDemoDatum(-10)},
            {"Herkunft", QString::fromLatin1(kopf.von)},
            {"Empfänger", QString::fromLatin1(kopf.an)},
            {"TestNachricht", false},
            {"Vorsystem", 1},
            {"FallNr", int(kopf.fallKH)},
            {"FallNrKK", QString::number(kopf.fallKK)},
            {"Benutzer", QStringLiteral("ADMIN")},
            {"Mandant", 1},
            {"Gelöscht", false},
            {"Bindungen", Variant(SafeArray::of({Variant::null()}))},
            {"GebundenAn", Variant(SafeArray::of({Variant::null()}))}});
    // Works on a copy of the segments, so the caller's list stays usable; rehaXmlDemoFüllen takes
    // the header out of it again for the error message.
    const QStringList tabellen = segmente::schreiben(db, nr, SafeArray::of(std::vector<Variant>(segmente)));
    // The table names are known only after the segments are written, hence an update of the row
    // and not a value in the insert above.
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"SegmentePlatzhalter\" = 1 "
                                "WHERE \"Nummer\" = ?"),
        {tabellen.join(QLatin1Char(';')), qlonglong(nr)});
    return nr;
}

void rehaXmlVerzeichnisAnlegen(Datenbank& db,
    const DemoZeileEinfügen& einfügen,
    const QString& kennung,
    const std::vector<std::pair<QString, QString>>& einträge,
    const QString& bezeichnung)
{
    // A directory the demo of the other rehabilitation dialogs brought already stays as it is.
    QSqlQuery vorhanden = db.ausführen(
        QStringLiteral("SELECT COUNT(*) FROM \"SchluesselVerzeichnis\" WHERE \"Kennung\" = ?"), {kennung});
    // The test is for the directory as a whole: entries are not merged, so additions to a data
    // file do not reach a database that already holds the directory.
    if (vorhanden.next() && vorhanden.value(0).toInt() > 0)
        return;
    // One slot more than there are entries, because slot 0 stays a missing value: three entries
    // occupy slots 1 to 3 of an array from 0 to 3. A directory without entries still gets slot 0.
    SafeArray werte(0, qint32(einträge.size()));
    werte(0) = Variant::missing();
    qint32 i = 0;
    // Becomes the length of the longest key. Keys "1", "02" and "110" give 3; the start value
    // keeps it at 1 for an empty directory.
    int länge = 1;
    for (const auto& [schlüssel, text] : einträge) {
        länge = std::max(länge, int(schlüssel.size()));
        // Each entry is itself an array of seven slots, with the key in slot 1 and the text in
        // slot 6. The slots between must be kept even when empty, as the text is found by
        // position.
        werte(++i) = SafeArray::of({Variant::missing(),
            Variant(schlüssel),
            Variant(false),
            Variant(QString()),
            Variant(QString()),
            Variant(QString()),
            Variant(text)});
    }
    einfügen("SchluesselVerzeichnis",
        {{"Kennung", Variant(kennung)},
            {"SchlüsselPosition", Variant(1)},
            {"SchlüsselLänge", Variant(länge)},
            {"Bezeichnung", Variant(bezeichnung)},
            {"Werte", Variant(std::move(werte))}});
}

// Takes the directories in the sorted order of the map. As stored identifiers are passed over, it
// may follow another fill function that brought some of them.
void rehaXmlSchlüsselFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    // Designated by the identifier without "3014_XML_".
    for (const auto& [kennung, einträge] : verzeichnisse())
        rehaXmlVerzeichnisAnlegen(db, einfügen, kennung, einträge, kennung.mid(9));
}

// Creates the settings and, per family, a hospital case, an insurer case, an approval and an error
// message bound to it. It comes before anschlussRehaDemoFüllen, which looks up "RX-KV-1" and
// "RX-RV-1". Unlike the directories, these rows are inserted without asking whether they exist
// already.
void rehaXmlDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    // The notification procedure and the patient names in attachment names: the first clinic
    // with them, another clinic without (references: clinic IK, previous system / procedure).
    const std::tuple<const char*, const char*, const char*, const char*> einstellungen[] {
        {"3014XML_MITTEILUNGSVERFAHREN_DURCH_TS", Klinik, "1", "True"},
        {"3014XML_MITTEILUNGSVERFAHREN_DURCH_TS", AndereKlinik, "1", "False"},
        {"FORMULARE_MIT_PATIENTENNAMEN", Klinik, "3", "True"},
        {"FORMULARE_MIT_PATIENTENNAMEN", AndereKlinik, "3", "False"}};
    // The truth values are stored as the texts "True" and "False". Each setting has one row per
    // clinic, told apart by the first reference.
    for (const auto& [kennung, ref1, ref2, wert] : einstellungen)
        einfügen("Einstellung",
            {{"Kennung", Variant(QString::fromUtf8(kennung))},
                {"Referenz1", Variant(QString::fromUtf8(ref1))},
                {"Referenz2", Variant(QString::fromUtf8(ref2))},
                {"Wert", Variant(QString::fromUtf8(wert))},
                {"Typ", Variant(11)}});

    const Familie familien[] {{"KV", "KV", "101000015", "Reha", "Karla", ""},
        {"RV", "RV", "109900019", "Rente", "Rudolf", ""},
        {"MV", "RV", "109900019", "Meldung", "Mia", "101000015"}};
    // Counts the families from 1 and makes their identifiers distinct: the second family gets
    // "KK-RX-2", "AZ-4711-2" and "DOK-2".
    int n = 0;
    for (const Familie& f : familien) {
        ++n;
        const QString kk = QString::fromUtf8(f.kasse);
        const QString klinik = QString::fromUtf8(Klinik);
        // True for "RV" and also for "MV", since it looks at the payer and not at the family's
        // short name. All choices of layout below depend on it.
        const bool rv = qstrcmp(f.kostenträger, "RV") == 0;
        const QString fallNr = QStringLiteral("RX-") + QString::fromLatin1(f.kürzel) + QStringLiteral("-1");
        // Has to be inserted before the insurer case, which refers to it through the number
        // returned here.
        const qint32 fallKH = einfügen("FallKH",
            {{"IKKH", klinik},
                {"FallNrKH", fallNr},
                {"Name", QString::fromUtf8(f.name)},
                {"Vorname", QString::fromUtf8(f.vorname)},
                {"Geburtsdatum", QStringLiteral("19620315")},
                {"Geschlecht", QStringLiteral("w")},
                {"Fachabteilung", QStringLiteral("2300")},
                {"IKKK", kk},
                {"Vorsystem", 1},
                {"Aufnahmedatum", rehaXmlDemoDatum(-3)}});
        // The payer decides which identifiers are filled: a pension case gets insurance, measure
        // and entitled-person numbers, a health insurer's case the insured person's number,
        // "CIFallnummer" and "PseudoKVNummer". The other group is written as empty text.
        const qint32 fallKK = einfügen("FallKK",
            {{"IKKH", klinik},
                {"FallNrKH", fallNr},
                {"FallNr", int(fallKH)},
                {"IKKK", kk},
                {"IKKARTE", kk},
                {"FallNrKK", QStringLiteral("KK-RX-") + QString::number(n)},
                {"AktenzeichenKK", QStringLiteral("AZ-4711-") + QString::number(n)},
                {"KrankenversichertenNr", rv ? QString() : QStringLiteral("R123456789")},
                {"NameVersicherter", QString::fromUtf8(f.name)},
                {"VornameVersicherter", QString::fromUtf8(f.vorname)},
                {"GeburtsdatumVersicherter", QStringLiteral("19620315")},
                {"GeschlechtKK", QStringLiteral("w")},
                {"Funktion", QString::fromUtf8(f.kostenträger)},
                {"FunktionKostenträger", QString::fromUtf8(f.kostenträger)},
                {"FunktionBewilligungsstelle", QString::fromUtf8(f.kostenträger)},
                {"RolleKostenträger", QStringLiteral("1")},
                {"Versicherungsnummer", rv ? QStringLiteral("15150362R012") : QString()},
                {"Massnahmenummer", rv ? QStringLiteral("1") : QString()},
                {"Berechtigtennummer", rv ? QStringLiteral("0") : QString()},
                {"Fachabteilung", QStringLiteral("2300")},
                {"CIFallnummer", rv ? QString() : QStringLiteral("CI-") + QString::number(n)},
                {"PseudoKVNummer", rv ? QString() : QStringLiteral("PS-") + QString::number(n)},
                {"IKMitteilungsempfänger", QString::fromUtf8(f.mitteilungsempfänger)},
                {"AufnahmeDatum", rehaXmlDemoDatum(-3)}});

        // "BEW_RV11" for the families "RV" and "MV", "BEW_KV11" for "KV".
        const QString variante = QStringLiteral("BEW_") + (rv ? QStringLiteral("RV11") : QStringLiteral("KV11"));
        // Null takes slot 0, which puts the header at index 1; the error message further down
        // relies on that position.
        std::vector<Variant> segmente {Variant::null()};
        // Elements 3 and 4 are sender and recipient, here payer and clinic, because the approval
        // goes to the clinic. The identifying elements repeat the insurer case: 10, 11 and 14 for
        // the pension insurer, 12 for the health insurer. They have to agree with the values
        // inserted above.
        if (rv)
            segmente.push_back(rehaXmlSegment("rxKOP_RV",
                {{2, tag(-10) + QStringLiteral("101500")},
                    {3, kk},
                    {4, klinik},
                    {5, kk},
                    {7, klinik},
                    {8, QStringLiteral("2300")},
                    {10, QStringLiteral("15150362R012")},
                    {11, QStringLiteral("1")},
                    {14, QStringLiteral("0")},
                    {17, fallNr},
                    {25, QString::fromUtf8(f.mitteilungsempfänger)}}));
        else
            segmente.push_back(rehaXmlSegment("rxKOP_KV",
                {{2, tag(-10) + QStringLiteral("101500")},
                    {3, kk},
                    {4, klinik},
                    {5, kk},
                    {7, klinik},
                    {8, QStringLiteral("2300")},
                    {12, QStringLiteral("R123456789")},
                    {17, fallNr}}));
        // The segments in the order the approval's form writes them, with those it always
        // writes (the administrative data and the costs), the insured person in the approval's
        // own layout: the clerk who looks at the sent approval sees every value it holds.
        segmente.push_back(rehaXmlSegment("rxADM_ALL",
            {{2, QStringLiteral("10")}, {3, QStringLiteral("01")}, {4, QString::number(QDate::currentDate().year())}}));
        segmente.push_back(rehaXmlSegment("rxVRS_BEW",
            {{5, QString::fromUtf8(f.name)}, {8, QString::fromUtf8(f.vorname)}, {10, QStringLiteral("19620315")}}));
        // This segment belongs to the health insurer's approval only, like the child further down.
        if (!rv)
            segmente.push_back(rehaXmlSegment("rxLBS", {{2, QStringLiteral("N")}}));
        segmente.push_back(rehaXmlSegment("rxKOS",
            {{2, QStringLiteral("1")},
                {3, QStringLiteral("14")},
                {4, QStringLiteral("10.00")},
                {6, QStringLiteral("2")}}));
        segmente.push_back(rehaXmlSegment("rxBPS", {{5, QStringLiteral("Begleiter")}, {8, QStringLiteral("Bernd")}}));
        // The child and its diagnosis form a nested array behind a Null in slot 0. The nesting
        // attaches "J45.0" to the child, while the diagnoses added later at the top level are the
        // patient's. A birth date 3000 days back makes the child about eight years old.
        if (!rv)
            segmente.push_back(Variant(SafeArray::of({Variant::null(),
                rehaXmlSegment("rxKND", {{2, QStringLiteral("Kind")}, {3, QStringLiteral("Klara")}, {7, tag(-3000)}}),
                rehaXmlSegment(
                    "rxDIA", {{2, QStringLiteral("J45.0")}, {3, QStringLiteral("B")}, {4, QStringLiteral("G")}})})));
        // The admission information: the type, the planned admission, the date of approval and
        // the approved days, in the layout of the family.
        segmente.push_back(rehaXmlSegment(rv ? "rxIAU_RV" : "rxIAU_KV",
            {{6, QStringLiteral("1")},
                {8, QStringLiteral("2")},
                {9, tag(7)},
                {13, tag(-10)},
                {17, QStringLiteral("21")}}));
        // Two diagnoses that differ in code and in element 3, so that the demo shows a list with
        // more than one entry.
        segmente.push_back(rehaXmlSegment(
            "rxDIA", {{2, QStringLiteral("M54.5")}, {3, QStringLiteral("B")}, {4, QStringLiteral("G")}}));
        segmente.push_back(rehaXmlSegment(
            "rxDIA", {{2, QStringLiteral("M17.1")}, {3, QStringLiteral("L")}, {4, QStringLiteral("G")}}));
        segmente.push_back(rehaXmlSegment("rxDOK",
            {{2, QStringLiteral("pdf")},
                {3, QStringLiteral("28")},
                {4, QStringLiteral("J")},
                {5, QStringLiteral("%PDF-1.4\n%demo\n%%EOF\n")},
                {6, QStringLiteral("Befund.pdf")}}));
        // Declared and named as a PDF, but its content is plain text, in contrast to the first
        // attachment, which begins with a PDF signature. Keep the mismatch when editing the texts:
        // it gives the demo an attachment whose content does not fit its type.
        segmente.push_back(rehaXmlSegment("rxDOK",
            {{2, QStringLiteral("pdf")},
                {3, QStringLiteral("20")},
                {4, QStringLiteral("N")},
                {5, QStringLiteral("Kein PDF, nur Text.\n")},
                {6, QStringLiteral("Hinweis.pdf")}}));
        segmente.push_back(rehaXmlSegment("rxDOKID", {{2, QStringLiteral("DOK-") + QString::number(n)}}));

        // A list with one error behind a Null placeholder. The error has 14 slots read by
        // position, with the text in slot 5 and the path in slot 10, so the empty strings between
        // them have to stay.
        const Variant fehler(SafeArray::of({Variant::null(),
            SafeArray::of({Variant(QStringLiteral("FHL")),
                Variant(QStringLiteral("FHL")),
                Variant(QStringLiteral("KOP")),
                Variant(QStringLiteral("1")),
                Variant(QStringLiteral("7")),
                Variant(QStringLiteral("Demo: IK der Klinik prüfen")),
                Variant(QStringLiteral("00001")),
                Variant(QString()),
                Variant(QString()),
                Variant(QString()),
                Variant(QStringLiteral("/KOP/IK")),
                Variant(QString()),
                Variant(QStringLiteral("Schema")),
                Variant(QString())})}));
        // Binds the two case numbers of this round of the loop and the status "S", so that the
        // approval and its error message are filed on the same cases.
        auto nachricht = [&](const QString& kennung, const std::vector<Variant>& s, const char* von, const char* an) {
            return rehaXmlNachrichtAnlegen(db, einfügen, kennung, s, {von, an, fallKH, fallKK, QStringLiteral("S")});
        };
        const qint32 bewilligung = nachricht(variante, segmente, "KK", "KH");
        // The error list goes in by an update, as rehaXmlNachrichtAnlegen has no parameter for it.
        // It must first be converted to the form an array column stores.
        db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Fehler\" = ? WHERE \"Nummer\" = ?"),
            {db.schreiben(fehler, Spaltentyp::Array), qlonglong(bewilligung)});
        // The insurer's error message on the clinic's admission, bound to the approval.
        const qint32 feh = nachricht(QStringLiteral("FEH_KV11"),
            {Variant::null(),
                segmente[1],
                rehaXmlSegment("rxVRS_ALL",
                    {{5, QString::fromUtf8(f.name)},
                        {8, QString::fromUtf8(f.vorname)},
                        {10, QStringLiteral("19620315")}})},
            "KK",
            "KH");
        // The link is kept in three places that have to agree: this row and an array in each of
        // the two messages. If the approval is number 10 and the error message 11, the row says
        // that 11 is bound to 10.
        einfügen("NachrichtenBindung",
            {{"Nachricht", int(feh)},
                {"GebundenAn", int(bewilligung)},
                {"ObjektTyp", 27},
                {"Art", QStringLiteral("F")}});
        // The error message's side: behind the Null follows one entry of object type and number,
        // in the example Null, 27, 10. The type is the same 27 as in the binding row.
        db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"GebundenAn\" = ? WHERE \"Nummer\" = ?"),
            {db.schreiben(SafeArray::of({Variant::null(),
                              SafeArray::of({Variant::null(), Variant(27), Variant(int(bewilligung))})}),
                 Spaltentyp::Array),
                qlonglong(feh)});
        // The approval's side lists plain message numbers without a type, in the example Null, 11.
        db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Bindungen\" = ? WHERE \"Nummer\" = ?"),
            {db.schreiben(SafeArray::of({Variant::null(), Variant(int(feh))}), Spaltentyp::Array),
                qlonglong(bewilligung)});
    }
}

// The same calculation as the local function of this name, which the other demo files cannot
// reach; both have to keep the same format.
QString rehaxml::tag(int tage)
{
    return QDate::currentDate().addDays(tage).toString(QStringLiteral("yyyyMMdd"));
}

// Builds the header for either direction. Elements 3 and 4 are sender and recipient and swap with
// `vonKlinik`, while 5 stays the payer and 7 the clinic. `erstellt` is taken as it is, so the
// caller has to join date and time.
Variant rehaxml::kopf(bool vonKlinik, bool rv, const QString& erstellt, const char* fallNr, bool mv)
{
    // Must come first: `mv` implies the pension insurer, and both the payer and the layout below
    // are chosen by `rv`. A caller may thus set `mv` alone.
    rv = rv || mv;
    const QString kasse = QString::fromLatin1(rv ? Rentenversicherung : Kasse);
    const QString klinik = QString::fromLatin1(rehaxml::Klinik);
    Variant k = rehaXmlSegment(rv ? "rxKOP_RV" : "rxKOP_KV",
        {{2, erstellt},
            {3, vonKlinik ? klinik : kasse},
            {4, vonKlinik ? kasse : klinik},
            {5, kasse},
            {7, klinik},
            {8, QStringLiteral("2300")},
            {17, QString::fromUtf8(fallNr)},
            {21, QStringLiteral("N")}});
    // A reference into the segment, so the elements set below land in the header that is returned.
    SafeArray& a = k.array();
    if (rv) {
        a.set(10, Variant(QStringLiteral("15150362R012")));
        a.set(11, Variant(QStringLiteral("1")));
        a.set(14, Variant(QStringLiteral("0")));
    } else {
        a.set(12, Variant(QStringLiteral("R123456789")));
    }
    // Names the health insurer in the element that the approval of the "MV" family fills with its
    // notification recipient.
    if (mv)
        a.set(25, Variant(QString::fromLatin1(Kasse)));
    return k;
}

// Finds a hospital case by its case number and one of its insurer cases, the one with the highest
// number if `letzterKassenfall` is set, otherwise the lowest. If no hospital case matches, `kh`
// keeps its initial value, which callers have to check before filing messages.
rehaxml::Fall rehaxml::fall(Datenbank& db, const char* fallNr, bool letzterKassenfall)
{
    Fall f;
    QSqlQuery q = db.ausführen(
        QStringLiteral("SELECT \"Nummer\" FROM \"FallKH\" WHERE \"FallNrKH\" = ?"), {QString::fromUtf8(fallNr)});
    if (q.next())
        f.kh = q.value(0).toInt();
    QSqlQuery k = db.ausführen(letzterKassenfall
            ? QStringLiteral("SELECT MAX(\"Nummer\") FROM \"FallKK\" WHERE \"FallNr\" = ?")
            : QStringLiteral("SELECT MIN(\"Nummer\") FROM \"FallKK\" WHERE \"FallNr\" = ?"),
        {qlonglong(f.kh)});
    // MIN and MAX return a row even when nothing matches, with a null value that converts to 0. A
    // hospital case without an insurer case therefore yields 0 in `kk`.
    if (k.next())
        f.kk = k.value(0).toInt();
    return f;
}

} // namespace platform::server
