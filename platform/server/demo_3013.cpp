// SPDX-License-Identifier: GPL-3.0-or-later
// The follow-up rehabilitation of "§301 Abs 3 SGB V" in the rehabilitation clinic's demo: its key
// directories "3013_*" (schluessel_3013.tsv, demo content) and one message of each kind on the
// clinic's health-insurer case (at an insurer's on a case of its own); beside them the supplements (ERG), reintegration
// checklists (CSW) and neurological assessments (NRA) of the XML procedure in two versions each, and the occupancy
// enquiry whose insured person gives the checklist's year of birth.
#include "platform/server/demo_3013.h"

#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_3014xml.h"
#include "platform/server/demo_3014xml_bauer.h"
#include "platform/server/demo_3014xml_kasse.h"
#include "platform/server/schema.h"
#include "platform/server/struktur_katalog.h"

#include <QDate>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

using namespace rehaxml;

// Turns a literal into the string type that segment elements hold. It reads the bytes as UTF-8,
// which the umlauts in the demo texts need: a Latin-1 conversion would split each one into two
// wrong characters.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

/// The directories as (identifier, designation, [(key, text)]), in the file's order.
std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> verzeichnisse()
{
    std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> v;
    for (const KatalogDatei& d : katalogDateien()) {
        if (qstrcmp(d.name, "schluessel_3013.tsv") != 0)
            continue;
        // The first line that is neither blank nor a "#" comment holds the column titles and is
        // dropped. Comments may therefore stand above it, but a file without a title line would
        // lose its first entry.
        bool kopf = true;
        for (const QString& zeile : QString::fromUtf8(d.text).split(QLatin1Char('\n'))) {
            if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
                continue;
            if (kopf) {
                kopf = false;
                continue;
            }
            const QStringList f = zeile.split(QLatin1Char('\t'));
            // Fields 0, 2 and 3 are read (identifier, key, text) and field 1 is passed over, so a
            // row needs at least four fields. Shorter rows are skipped without a message.
            if (f.size() < 4)
                continue;
            // A new directory starts whenever the identifier differs from that of the row before,
            // so the rows of one directory must be adjacent. With rows A, A, B, A the last row
            // would open a second group A, and rehaXmlVerzeichnisAnlegen would then pass it over
            // because A is already stored.
            if (v.empty() || v.back().first != f[0])
                v.push_back({f[0], {}});
            v.back().second.emplace_back(f[2], f[3]);
        }
    }
    return v;
}

// ---- Follow-up rehabilitation ----

/// Who the follow-up rehabilitation messages are exchanged between, and of whom: the clinic's
/// case "RX-KV-1" of the demo clinic, or an insurer's case at an insurer installation.
struct Beteiligte
{
    QString klinik = s(Klinik);
    QString kasse = s(Kasse);
    QString kassenName = s("AOK Demo");
    // Name, date of birth, sex, insurance number and case number repeat what rehaXmlDemoFüllen
    // writes for its "KV" family. A change there has to be repeated here, or the messages name a
    // different person than the case they are filed on.
    QString name = s("Reha");
    QString vorname = s("Karla");
    QString straße = s("Kurweg");
    QString hausnummer = s("5");
    QString plz = s("12345");
    QString ort = s("Kurstadt");
    QString kvNummer = s("R123456789");
    QString geboren = s("19620315");
    QString geschlecht = s("w");
    QString fallNummer = s("RX-KV-1");
};

/// The header: clinic to insurer, or the insurer's answer to the clinic.
Variant hdr(const Beteiligte& b, bool vonKlinik, const char* dateiId, int tage)
{
    // These five elements are the same in both directions. The day offset counts from today, so -2
    // means the day before yesterday, while the time of day is fixed. The pairs are collected in a
    // list first because the remaining ones depend on the direction.
    QList<std::pair<qint32, QString>> w {
        {8, tag(tage)}, {9, s("101500")}, {10, s(dateiId)}, {11, s("AHB")}, {12, s("01")}};
    if (vonKlinik)
        w << std::pair {2, b.klinik} << std::pair {3, s("KIS-4711")} << std::pair {7, b.kasse};
    else
        w << std::pair {4, b.kasse} << std::pair {5, b.klinik};
    // The segment is created empty and then filled by index, since an initializer list cannot be
    // put together at run time. Writing through the array this way bypasses the index check in
    // rehaXmlSegment, so the indexes above must exist in "arHDR".
    Variant h = rehaXmlSegment("arHDR", {});
    for (const auto& [i, wert] : w)
        h.array().set(i, Variant(wert));
    return h;
}

// Adds nothing to rehaXmlSegment; the separate name marks the segments that describe a person or
// an institution. Values are placed by index, so callers may list them in another order, as the
// application does with element 9 after 15.
Variant person(const char* schlüssel, std::initializer_list<std::pair<qint32, QString>> werte)
{
    return rehaXmlSegment(schlüssel, werte);
}

// Builds one operation as a nested array that takes a single place in the message: slot 0 is Null,
// slot 1 the "arOPS" segment, and one "arOPC" segment follows per code. Two codes thus give four
// slots, one code gives three. The nesting is what ties the codes to their own operation when a
// message has several.
Variant operation(const char* wundheilung, int tage, std::initializer_list<const char*> codes)
{
    SafeArray g = SafeArray::of({Variant::null(), rehaXmlSegment("arOPS", {{2, s(wundheilung)}, {3, tag(tage)}})});
    for (const char* c : codes)
        g.append(rehaXmlSegment("arOPC", {{2, s(c)}}));
    return Variant(std::move(g));
}

/// The application: every frame filled, two operations with three OPS codes, three
/// representatives (the form keeps two), a PDF document and a text document.
std::vector<Variant> antrag(const Beteiligte& b)
{
    // Slot 0 is a Null placeholder, so the header is at index 1. "DAT-ARH-1" in the header and
    // "DOK-ARH-1" in the closing "arDID" are the references by which the answer and the
    // cancellation name this application; rename them together. Dates are offsets from today,
    // which keeps the operations in the past and the planned day in element 22 in the future
    // whenever the demo is created.
    return {Variant::null(),
        hdr(b, true, "DAT-ARH-1", -2),
        rehaXmlSegment("arARH",
            {{2, s("01")},
                {4, s("0")},
                {5, s("1")},
                {6, s("Deutsche Rentenversicherung Bund")},
                {9, s("2")},
                {10, s("1")},
                {11, s("Wohnung im zweiten Stock, die Treppe hat kein Geländer auf der rechten Seite")},
                {12, s("2")},
                {13, s("1")},
                {15, s("1")},
                {16, s("1")},
                {17, s("1")},
                {19, s("1")},
                {22, tag(3)},
                {23, tag(-12)},
                {24, tag(-1)},
                {25, s("2026")},
                {26, s("0")},
                {30, s("1")},
                {32, s("0")},
                {36, s("0")},
                {38, s("55")},
                {39, s("1")},
                {40, s("2")},
                {41, s("20 kg")},
                {44, s("Selbstständige Versorgung im häuslichen Umfeld")},
                {45, s("01")},
                {47, s("1")},
                {56, s("2")},
                {58, s("0")}}),
        person("arVRS",
            {{5, b.name},
                {6, b.vorname},
                {7, b.straße},
                {9, s("0123 4567")},
                {10, b.hausnummer},
                {13, b.plz},
                {15, b.ort},
                {18, s("D")},
                {19, b.kvNummer},
                {20, b.geboren},
                {21, b.geschlecht},
                {22, b.fallNummer}}),
        person("arHAR",
            {{5, s("Hausarzt")},
                {6, s("Hanna")},
                {7, s("Praxisweg")},
                {10, s("2")},
                {13, s("12345")},
                {15, s("Kurstadt")},
                {9, s("0123 1000")}}),
        person("arVTR", {{4, s("1")}, {5, s("Vertreter")}, {6, s("Viktor")}, {9, s("0123 2000")}}),
        person("arVTR", {{4, s("2")}, {5, s("Vollmacht")}, {6, s("Vera")}, {13, s("12345")}, {15, s("Kurstadt")}}),
        person("arASP", {{5, s("Ansprech")}, {6, s("Anna")}, {9, s("0123 3000")}}),
        person("arREH",
            {{2, s("Rehaklinik Am See")},
                {3, s("510912345")},
                {7, s("Seeweg")},
                {10, s("1")},
                {13, s("54321")},
                {15, s("Seedorf")},
                {9, s("0543 1000")}}),
        rehaXmlSegment("arDIA", {{2, s("1")}, {3, s("Coxarthrose rechts")}, {4, s("M16.1")}, {5, s("3")}}),
        rehaXmlSegment("arDIA", {{2, s("2")}, {3, s("Hypertonie")}, {4, s("I10.00")}}),
        operation("1", -12, {"5-820.00", "5-820.41"}),
        operation("0", -8, {"5-786.0"}),
        rehaXmlSegment("arBEI", {{2, s("d450")}, {3, s("3")}}),
        rehaXmlSegment("arBEI", {{2, s("d510")}, {3, s("2")}}),
        rehaXmlSegment("arKRI", {{2, s("01")}}),
        rehaXmlSegment("arBEG", {{2, s("1")}}),
        rehaXmlSegment("arANF", {{2, s("02")}}),
        person("arARZ", {{5, s("Doktor")}, {6, s("Dora")}, {8, s("Dr. med.")}, {9, s("0123 5000")}, {14, tag(-2)}}),
        rehaXmlSegment("arDOK", {{2, s(".pdf")}, {3, s("%PDF-1.4\n%Entlassbrief\n%%EOF\n")}}),
        rehaXmlSegment("arDOK", {{2, s(".txt")}, {3, s("Pflegeüberleitung: keine Besonderheiten.")}}),
        rehaXmlSegment("arDID", {{2, s("DOK-ARH-1")}, {3, s("PAT-1")}})};
}

// The insurer's reply to the application. It is tied to it by text alone: element 4 of "arARA"
// repeats the file reference "DAT-ARH-1", and element 4 of "arDID" repeats the document reference
// "DOK-ARH-1". The "arABW" segment names a different clinic than the application's "arREH", so the
// demo also covers an answer with a deviating clinic.
std::vector<Variant> antwort(const Beteiligte& b)
{
    return {Variant::null(),
        hdr(b, false, "DAT-ARA-1", -1),
        rehaXmlSegment("arARA",
            {{2, s("01")},
                {4, s("DAT-ARH-1")},
                {5, s("1")},
                {6, b.kassenName},
                {7, s("Die Anschlussrehabilitation wird bewilligt.")},
                {8, tag(5)},
                {9, tag(3)},
                {10, s("1")},
                {11, s("01")}}),
        person("arASP", {{5, s("Kasse")}, {6, s("Klaus")}, {9, s("0800 1000")}}),
        person("arABW",
            {{2, s("Rehazentrum Berg")},
                {5, s("Berg")},
                {6, s("Bernd")},
                {7, s("Bergweg")},
                {10, s("7")},
                {13, s("67890")},
                {15, s("Bergdorf")},
                {9, s("0678 1000")},
                {11, s("0678 1001")}}),
        rehaXmlSegment("arDID", {{2, s("DOK-ARA-1")}, {4, s("DOK-ARH-1")}})};
}

// The clinic withdraws its application. Element 2 of "arSTO" repeats the application's file
// reference "DAT-ARH-1", and no database number links the two messages.
std::vector<Variant> storno(const Beteiligte& b)
{
    return {Variant::null(),
        hdr(b, true, "DAT-STO-1", -1),
        rehaXmlSegment("arSTO",
            {{2, s("DAT-ARH-1")}, {3, s("03")}, {4, s("Der Patient verzichtet auf die Anschlussrehabilitation.")}})};
}

// The clinic's error message on the insurer's answer, hence "DAT-ARA-1" in element 2 and paths
// that begin with "/ARA/". It carries two "arFHI" segments so that the demo holds a list of errors
// and not just one.
std::vector<Variant> fehler(const Beteiligte& b)
{
    return {Variant::null(),
        hdr(b, true, "DAT-FEH-1", -1),
        rehaXmlSegment("arFEH", {{2, s("DAT-ARA-1")}, {3, s("MSG-77")}}),
        rehaXmlSegment("arFHI", {{2, s("E101")}, {3, s("Pflichtfeld fehlt")}, {4, s("/ARA/Antwortkennzeichen")}}),
        rehaXmlSegment("arFHI", {{2, s("E205")}, {3, s("Datum ungültig")}, {4, s("/ARA/AufnahmeGeplant")}})};
}

// ---- Supplements, reintegration checklists, assessments ----

Variant kopKV(bool vonKlinik, int tage)
{
    return kopf(vonKlinik, false, tag(tage) + s("093000"), "RX-KV-1");
}

// The counterpart for the pension insurer's case "RX-RV-1": the second argument makes kopf choose
// the pension layout and its identifying elements. Segments that name the insured person have to
// be built with the same choice.
Variant kopRV(bool vonKlinik, int tage)
{
    return kopf(vonKlinik, true, tag(tage) + s("101500"), "RX-RV-1");
}

// Administrative data shared by the supplements, checklists and assessments. The elements not
// named here stay empty strings, unlike in the approval of rehaXmlDemoFüllen, which also sets
// element 4 to the current year.
Variant adm()
{
    return rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}});
}

// The insured person who belongs to the chosen header: Rudolf Rente with kopRV, Karla Reha with
// kopKV. The names and the date of birth are those of the cases that rehaXmlDemoFüllen creates.
Variant versicherte(bool rv)
{
    return rv ? rehaXmlSegment("rxVRS_ALL", {{5, s("Rente")}, {8, s("Rudolf")}, {10, s("19620315")}})
              : rehaXmlSegment("rxVRS_ALL", {{5, s("Reha")}, {8, s("Karla")}, {10, s("19620315")}});
}

/// The payer's supplements: in version 11 a postponement, treatment kind, reason for urgency, a
/// text of two lines, a companion and a document; in version 7, which has no ERG segment, the
/// companion only. The pension insurer's, or with `kv` the health insurer's, whose companion
/// carries every name field the form shows.
std::vector<Variant> ergänzung(int version, bool kv = false)
{
    // Header and insured person must both follow `kv`, which is why the same flag decides them;
    // otherwise the message would name one person and the case of another.
    std::vector<Variant> e {Variant::null(), kv ? kopKV(false, -2) : kopRV(false, -2), adm(), versicherte(!kv)};
    if (kv)
        e.push_back(rehaXmlSegment("rxBPS",
            {{3, s("1")},
                {5, s("Begleiter")},
                {8, s("Bernd")},
                {10, s("19600101")},
                {11, s("Freiherr")},
                {14, s("Dr.")},
                {25, s("von")}}));
    else if (version >= 7)
        e.push_back(rehaXmlSegment(
            "rxBPS", {{3, s("1")}, {5, s("Begleiter")}, {8, s("Bernd")}, {10, s("19600101")}, {25, s("von")}}));
    else
        e.push_back(rehaXmlSegment("rxBPS", {{3, s("1")}, {5, s("Begleiter")}, {8, s("Bernd")}}));
    // Below version 8 the message ends with the companion, so version 7 yields five entries: Null,
    // header, administrative data, insured person and companion.
    if (version >= 8) {
        Variant erg = rehaXmlSegment(
            "rxERG", {{2, s("1")}, {3, s("Bitte Gehhilfen mitbringen.\r\nAnreise bis 14 Uhr.")}, {4, tag(10)}});
        // Element 5 is filled from version 10 on. For versions 8 and 9 it keeps the empty string
        // that rehaXmlSegment put there.
        if (version >= 10)
            erg.array().set(5, Variant(s("1")));
        e.push_back(erg);
        e.push_back(rehaXmlSegment("rxDOK",
            {{2, s("pdf")}, {3, s("28")}, {4, s("N")}, {5, s("%PDF-1.4\n%demo\n%%EOF\n")}, {6, s("Anreise.pdf")}}));
        // The two payers' supplements get different document references, so they can be told apart
        // when both are in use.
        e.push_back(rehaXmlSegment("rxDOKID", {{2, s(kv ? "DOK-ERG-KV" : "DOK-ERG-RV")}}));
    }
    return e;
}

/// The checklist of gradual reintegration from the clinic: with the case worker in version 11.
std::vector<Variant> checkliste(int version)
{
    // The insured person is not in this first list because the case worker of version 11 has to
    // stand between the administrative data and the insured person.
    std::vector<Variant> e {Variant::null(), kopRV(true, -1), adm()};
    if (version >= 11)
        e.push_back(rehaXmlSegment(
            "rxSAC", {{2, s("Sachbearbeiterin Sabine")}, {18, s("0123 2222")}, {21, s("sabine@klinik.example")}}));
    e.push_back(versicherte(true));
    // Elements 3 and 14 are filled from version 11 on. The empty string given for older versions
    // equals the default of rehaXmlSegment, so there it is the same as leaving them out.
    e.push_back(rehaXmlSegment("rxCSW",
        {{2, tag(-1)},
            {3, version >= 11 ? s("Zwei Arbeitgeber") : QString()},
            {4, s("1")},
            {5, s("2")},
            {6, s("Arbeitsfähig entlassen.")},
            {9, s("1")},
            {14, version >= 11 ? s("Arbeitgeber hat abgelehnt.\r\nNeuer Versuch geplant.") : QString()},
            {15, s("1")},
            {16, s("N")},
            {17, s("N")}}));
    // The document reference closes the message from version 11 on; older checklists end with the
    // "rxCSW" segment.
    if (version >= 11)
        e.push_back(rehaXmlSegment("rxDOKID", {{2, s("DOK-CSW-RV")}}));
    return e;
}

// The clinic's neurological assessment on the health insurer's case. Element 3 lies two days back
// and the header one, so the assessment precedes its message. Element 2 differs between the
// versions, which gives the two demo messages different contents, and the document reference is
// added from version 11 on.
std::vector<Variant> assessment(int version)
{
    std::vector<Variant> e {Variant::null(),
        kopKV(true, -1),
        adm(),
        versicherte(false),
        rehaXmlSegment("rxNRA", {{2, s(version >= 11 ? "1" : "2")}, {3, tag(-2)}})};
    if (version >= 11)
        e.push_back(rehaXmlSegment("rxDOKID", {{2, s("DOK-NRA-KV")}}));
    return e;
}

/// The payer's occupancy enquiry; its insured person carries the year of birth in element 30.
/// The payer's occupancy enquiry in the layout of its own dialog, whose pseudonymised person
/// gives the year of birth.
std::vector<Variant> anfrage()
{
    // "1962" is the year in the insured person's date of birth "19620315" in versicherte; the two
    // have to change together, as the checklist takes its year of birth from this enquiry.
    return rehaXmlBelegungsAnfrage("1962", 10);
}

} // namespace

// Rebuilds the segments from the variant's name without reading the database, using the same
// builders as the fill functions below. The table lists the variants those functions store, and
// the trailing function derives others from family, kind and version.
std::vector<Variant> anschlussRehaDemoSegmente(const QString& kennung)
{
    static const Bauer bauer[] = {{"ERG_RV7", [] { return ergänzung(7); }},
        {"ERG_RV11", [] { return ergänzung(11); }},
        {"ERG_KV11", [] { return ergänzung(11, true); }},
        {"CSW_RV10", [] { return checkliste(10); }},
        {"CSW_RV11", [] { return checkliste(11); }},
        {"NRA_KV7", [] { return assessment(7); }},
        {"NRA_KV11", [] { return assessment(11); }}};
    // The other versions, whose builders follow the version.
    return gebaut(bauer, kennung, [](const Variante& v) -> Segmente {
        // The family matters because ergänzung without its second argument, and checkliste, build
        // pension insurer messages. A health insurer's supplement must not reach them, so apart
        // from the table's "ERG_KV11" it gets no segments.
        const bool rv = v.familie == QLatin1String("RV");
        // For version 9, for example, this gives a companion with date of birth and an "rxERG"
        // segment whose element 5 is empty.
        if (v.art == QLatin1String("ERG") && rv)
            return ergänzung(v.version);
        if (v.art == QLatin1String("CSW") && rv)
            return checkliste(v.version);
        // No family is asked for here; assessment builds the health insurer's header in any case.
        if (v.art == QLatin1String("NRA"))
            return assessment(v.version);
        // An empty list, without even the leading Null, tells the caller that there is no demo
        // message for the variant.
        return {};
    });
}

// May be called on a database that already holds some of the directories:
// rehaXmlVerzeichnisAnlegen checks each identifier and leaves a stored directory unchanged.
void anschlussRehaSchlüsselFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    // Designated by the identifier without "3013_".
    for (const auto& [kennung, einträge] : verzeichnisse())
        rehaXmlVerzeichnisAnlegen(db, einfügen, kennung, einträge, kennung.mid(5));
}

void anschlussRehaDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    // Both hospital cases come from rehaXmlDemoFüllen, which therefore has to run first. The flag
    // picks the highest-numbered insurer case of each. If either hospital case is absent nothing
    // is written, so the demo is never left with half of the messages.
    const Fall kv = fall(db, "RX-KV-1", true);
    const Fall rv = fall(db, "RX-RV-1", true);
    if (kv.kh <= 0 || rv.kh <= 0)
        return;
    const QString m = QStringLiteral("M");
    const QString gesendet = QStringLiteral("S");
    // Keeps the calls below to what differs between messages. The braces fill RehaXmlNachrichtKopf
    // by position: sender, recipient, hospital case, insurer case, status.
    const auto anlegen = [&](const char* kennung,
                             const std::vector<Variant>& segmente,
                             const char* von,
                             const char* an,
                             const Fall& f,
                             const QString& status) {
        return rehaXmlNachrichtAnlegen(db, einfügen, s(kennung), segmente, {von, an, f.kh, f.kk, status});
    };
    // The defaults of Beteiligte describe the clinic's own case, so nothing needs setting here;
    // the insurer's variant below overwrites them.
    const Beteiligte b;
    anlegen("ARH", antrag(b), "KH", "KK", kv, m);
    anlegen("ARA", antwort(b), "KK", "KH", kv, m);
    anlegen("STO", storno(b), "KH", "KK", kv, m);
    anlegen("FEH", fehler(b), "KH", "KK", kv, m);

    // Filed on the pension case although the variant is a "KV" one, because the checklists are on
    // that case and take the year of birth from the enquiry. The enquiry and the older versions
    // get status "S", the version 11 messages "M", so each kind is there in both states.
    anlegen("ANB_KV10", anfrage(), "KK", "KH", rv, gesendet);
    anlegen("ERG_RV7", ergänzung(7), "KK", "KH", rv, gesendet);
    anlegen("ERG_RV11", ergänzung(11), "KK", "KH", rv, m);
    anlegen("CSW_RV10", checkliste(10), "KH", "KK", rv, gesendet);
    anlegen("CSW_RV11", checkliste(11), "KH", "KK", rv, m);
    // The assessments carry the header of "RX-KV-1" and so go on the health insurer's case, unlike
    // the supplements and checklists above.
    anlegen("NRA_KV7", assessment(7), "KH", "KK", kv, gesendet);
    anlegen("NRA_KV11", assessment(11), "KH", "KK", kv, m);
}

void anschlussRehaKassenDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    // Without a suitable insurer case there is nobody to exchange messages with, and the function
    // leaves the database as it is.
    const std::optional<Kassenfall> k = kassenfall(db);
    if (!k)
        return;
    const Fall f = k->fall;
    // All thirteen fields are replaced by those of the case found. A field added to Beteiligte has
    // to be copied here too, or the insurer's messages would show the clinic demo's default for
    // it.
    Beteiligte b;
    b.klinik = k->klinik;
    b.kasse = k->kasse;
    b.kassenName = k->kassenName;
    b.name = k->name;
    b.vorname = k->vorname;
    b.straße = k->straße;
    b.hausnummer = k->hausnummer;
    b.plz = k->plz;
    b.ort = k->ort;
    b.kvNummer = k->kvNummer;
    b.geboren = k->geboren;
    b.geschlecht = k->geschlecht;
    b.fallNummer = k->fallNummer;
    // The side codes are the installation's: the insurer receives the clinic's application,
    // cancellation and error message ("KK" the partner) and sends its answer.
    const QString m = QStringLiteral("M");
    rehaXmlNachrichtAnlegen(db, einfügen, QStringLiteral("ARH"), antrag(b), {"KK", "KH", f.kh, f.kk, m});
    rehaXmlNachrichtAnlegen(db, einfügen, QStringLiteral("ARA"), antwort(b), {"KH", "KK", f.kh, f.kk, m});
    rehaXmlNachrichtAnlegen(db, einfügen, QStringLiteral("STO"), storno(b), {"KK", "KH", f.kh, f.kk, m});
    rehaXmlNachrichtAnlegen(db, einfügen, QStringLiteral("FEH"), fehler(b), {"KK", "KH", f.kh, f.kk, m});
    // The clinic's neurological assessments reach the insurer as well, as it sees them.
    const RehaXmlAnlage anlegen(db, einfügen, &*k);
    // Version 7 is stored with status "S" and version 11 with "M", as in the clinic's demo.
    anlegen(QStringLiteral("NRA_KV7"), assessment(7), {"KH", "KK", f.kh, f.kk, QStringLiteral("S")});
    anlegen(QStringLiteral("NRA_KV11"), assessment(11), {"KH", "KK", f.kh, f.kk, m});
}

} // namespace platform::server
