// SPDX-License-Identifier: GPL-3.0-or-later
// The demo of the section-301 notice dialogs: their key tables and admission, discharge,
// extension and cost-coverage messages of the first insurer cases.
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_301.h"
#include "platform/server/demo_faelle.h"

#include <QDate>
#include <QSqlQuery>

#include <algorithm>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// An insurer case as the builders below need it. Both fälle and the substitute patient in
// pkvDemoSegmente fill it by position, and six of its seven members are QString, so a reordered or
// inserted member would still compile while putting values under the wrong name.
struct Fall
{
    // Number of the row in FallKK. It stays 0 for the substitute patient of pkvDemoSegmente, which
    // has no row, and that 0 switches off the client lookup there.
    qint32 nummer = 0;
    QString ikKH;
    QString ikKK;
    QString fallNrKH;
    QString kvNr;
    QString name;
    QString vorname;
};

// Reads the cases in ascending number, which fixes their roles: nachrichten takes positions 0 to 2
// for the statutory messages and position 3 for the private insurer's. The column order of the
// SELECT has to match the member order of Fall.
std::vector<Fall> fälle(Datenbank& db)
{
    std::vector<Fall> f;
    QSqlQuery q
        = db.ausführen(QStringLiteral("SELECT \"Nummer\", \"IKKH\", \"IKKK\", \"FallNrKH\", \"KrankenversichertenNr\", "
                                      "\"NameVersicherter\", \"VornameVersicherter\" FROM \"FallKK\" ORDER BY "
                                      "\"Nummer\""));
    // Four cases are all that is used, so reading stops there. With fewer rows the list is simply
    // shorter, and the callers check its size before they index it.
    while (q.next() && f.size() < 4)
        f.push_back({q.value(0).toInt(),
            q.value(1).toString(),
            q.value(2).toString(),
            q.value(3).toString(),
            q.value(4).toString(),
            q.value(5).toString(),
            q.value(6).toString()});
    return f;
}

// A date counted back from today, so the demo stays recent whenever it is filled. A negative
// argument lies in the future: on 10 March 2026, tag(12) gives 20260226 and tag(-5) gives
// 20260315.
QString tag(int tageZurück)
{
    return QDate::currentDate().addDays(-tageZurück).toString(QStringLiteral("yyyyMMdd"));
}

QString t(const char* text)
{
    return QString::fromUtf8(text);
}

/// The statutory key, or the private one ("9" in front, or its own name).
const char* k(bool privat, const char* gesetzlich, const char* pkv)
{
    return privat ? pkv : gesetzlich;
}

/// The header segments: FKT, INV or PNV, NAD of the case.
std::vector<Variant> kopf(const Fall& f, bool vonKH, const QString& kasse, int version, bool privat)
{
    // The list starts with a real segment, not with the Null element that the groups below carry
    // at index 0; pkvDemoSegmente puts that in front at its end. Callers append their own segments
    // after these three.
    std::vector<Variant> s;
    // Elements 4 and 5 are sender and receiver, swapped by vonKH. The insurer's IK comes in as a
    // parameter instead of being read from the case, because the private messages name the private
    // insurer there, whatever insurer the case itself has.
    s.push_back(segmentAn(k(privat, "FKT", "9FKT"),
        {{2, t("10")}, {3, t("01")}, {4, vonKH ? f.ikKH : kasse}, {5, vonKH ? kasse : f.ikKH}}));
    // The highest threshold has to be tested first. Statutory versions from 12 on take INV12, 11
    // takes INV11, 7 to 10 take INV07 and lower ones INV. The private side knows one step only, at
    // 12, and element 17 is filled from version 16: PKOS12 therefore gets 9PNV12 with that element
    // empty, PAUF16 the same segment with it filled.
    if (privat)
        s.push_back(segmentAn(version >= 12 ? "9PNV12" : "9PNV",
            {{2, f.kvNr}, {5, t("P0001")}, {8, f.fallNrKH}, {17, version >= 16 ? t("A123456780") : QString()}}));
    else if (version >= 12)
        s.push_back(
            segmentAn("INV12", {{2, f.kvNr}, {3, t("10000")}, {4, t("1")}, {8, f.fallNrKH}, {10, t("KK-2026-0815")}}));
    else if (version >= 7)
        s.push_back(segmentAn(version == 11 ? "INV11" : "INV07", {{2, f.kvNr}, {3, t("10001")}, {8, f.fallNrKH}}));
    else
        s.push_back(segmentAn("INV", {{2, f.kvNr}, {3, t("10001")}, {8, f.fallNrKH}}));
    // The name segment changes at 7 and 12 only, so its suffix need not equal that of the insured
    // segment: a statutory version 11 pairs INV11 with NAD07.
    const char* nad = version >= 12 ? (privat ? "9NAD12" : "NAD12")
        : version >= 7              ? (privat ? "9NAD07" : "NAD07")
                                    : (privat ? "9NAD" : "NAD");
    // Element 4 is left empty below version 7, where the segment without a suffix is used.
    s.push_back(segmentAn(nad,
        {{2, f.name},
            {3, f.vorname},
            {4, version >= 7 ? t("w") : QString()},
            {5, t("19700201")},
            {6, t("Hauptstraße 1")},
            {7, t("12345")},
            {8, t("Berlin")},
            {10, t("D")}}));
    return s;
}

// Creates the key tables, which do not depend on any case. The messages below use admission codes
// 0101 and 0107 and discharge codes 011, 061 and 091; dropping one of these rows would leave a
// demo message with a code that has no text.
void schlüssel(const DemoZeileEinfügen& e)
{
    demoSchlüssel301Anlegen(e,
        "3011_AUFNAHMEGRUND",
        "Aufnahmegrund",
        {{"0101", "Krankenhausbehandlung vollstationär"},
            {"0107", "Krankenhausbehandlung vollstationär, Notfall"},
            {"0301", "Krankenhausbehandlung teilstationär"},
            {"0401", "vorstationäre Behandlung ohne anschließende vollstationäre Behandlung"}});
    demoSchlüssel301Anlegen(e,
        "3011_DGUV_AUFNAHMEGRUND",
        "Aufnahmegrund Unfallversicherung",
        {{"0101", "Krankenhausbehandlung vollstationär"}, {"0901", "Behandlung nach Arbeitsunfall"}});
    demoSchlüssel301Anlegen(e,
        "3011_Entlassungsgrund",
        "Entlassungsgrund",
        {{"011", "Behandlung regulär beendet"},
            {"019", "Behandlung regulär beendet, beatmet entlassen"},
            {"021", "Behandlung regulär beendet, nachstationäre Behandlung vorgesehen"},
            {"061", "Verlegung in ein anderes Krankenhaus"},
            {"079", "Tod"},
            {"091", "Entlassung in eine Rehabilitationseinrichtung"}});
    demoSchlüssel301Anlegen(e,
        "3011_MERKMALKOUB12",
        "Merkmal Kostenübernahme Stelle 1-2",
        {{"01", "Kostenübernahme"}, {"02", "Kostenübernahme befristet"}, {"03", "Ablehnung"}});
    demoSchlüssel301Anlegen(e,
        "3011_MERKMALKOUB34",
        "Merkmal Kostenübernahme Stelle 3-4",
        {{"00", "ohne Angabe"}, {"01", "Zuzahlung"}, {"02", "keine Zuzahlung"}});
    demoSchlüssel301Anlegen(e,
        "3011_PRODUKTZUORDNUNG",
        "Produktzuordnung",
        {{"1", "Implantat"}, {"2", "Medizinprodukt hoher Risikoklasse"}});
    demoSchlüssel301Anlegen(e, "PKV_Geschlecht", "Geschlecht", {{"M", "männlich"}, {"W", "weiblich"}, {"D", "divers"}});
    demoSchlüssel301Anlegen(e, "PKV_Operation", "Operation", {{"J", "ja"}, {"N", "nein"}});
    demoSchlüssel301Anlegen(e,
        "PKV_WahlleistungArzt",
        "Wahlleistung Arzt",
        {{"1", "wahlärztliche Leistungen"}, {"2", "keine wahlärztlichen Leistungen"}});
    demoSchlüssel301Anlegen(
        e, "PKV_Unterkunft", "Unterkunft", {{"1", "Einbettzimmer"}, {"2", "Zweibettzimmer"}, {"3", "Mehrbettzimmer"}});
    demoSchlüssel301Anlegen(e, "PKV_Belegarzt", "Belegarzt", {{"J", "Belegarzt"}, {"N", "kein Belegarzt"}});
    demoSchlüssel301Anlegen(
        e, "PKV_Begleitperson", "Begleitperson", {{"J", "mit Begleitperson"}, {"N", "ohne Begleitperson"}});
}

/// A discharge of version 16 with `einträge` discharge entries, each with three secondary
/// diagnoses, and `abteilungen` department rows.
std::vector<Variant> entlassung16(const Fall& f, const QString& kasse, bool privat, int einträge, int abteilungen)
{
    // The version is fixed at 16 here, for the statutory ENTL16 as well as the private PENT16;
    // only the segment names differ, through k.
    std::vector<Variant> s = kopf(f, true, kasse, 16, privat);
    s.push_back(segmentAn(k(privat, "STA15", "9STA15"), {{2, t("771234000")}, {3, tag(3)}, {4, t("1200")}}));
    s.push_back(segmentAn(k(privat, "DPV04", "9DPV"), {{2, t("2026")}, {3, t("2026")}}));
    // The stay ends at tag(3), the same day the last discharge entry below gets. The two dates
    // have to be changed together.
    s.push_back(segmentAn(k(privat, "DAU04", "9DAU"), {{2, tag(12)}, {3, tag(3)}}));
    static const char* const diagnosen[]
        = {"I21.0", "J18.9", "K35.8", "S72.0", "E11.9", "I50.1", "N39.0", "C34.1", "M16.1", "G45.9"};
    static const char* const neben[] = {"I10.0", "E78.0", "Z95.1", "N18.3", "E66.0", "J44.9"};
    // Entries run from oldest to newest, one day apart, and only the last one is the regular end
    // (011); those before it are transfers (061). With three entries the dates are tag(5), tag(4)
    // and tag(3). Up to ten entries fit into the stay that starts at tag(12); an eleventh would
    // lie before it and also repeat the first diagnosis.
    for (int i = 0; i < einträge; ++i) {
        // Each entry is a nested array of its own, with Null at index 0, so that its secondary
        // diagnoses stay attached to it. Appended flat, they could not be told apart by entry.
        std::vector<Variant> gruppe {Variant::null()};
        gruppe.push_back(segmentAn(k(privat, "ETL03", "9ETL"),
            {{2, tag(3 + (einträge - 1 - i))},
                {3, t("1000")},
                {4, i + 1 == einträge ? t("011") : t("061")},
                {5, QString::fromUtf8(diagnosen[i % 10])},
                {9, t("0100")}}));
        // Three neighbouring values out of six, wrapping round, so an entry never repeats a
        // secondary diagnosis. Entry 0 gets I10.0, E78.0 and Z95.1; entry 4 gets E66.0, J44.9 and
        // I10.0.
        for (int j = 0; j < 3; ++j)
            gruppe.push_back(segmentAn(k(privat, "NDG", "9NDG"), {{2, QString::fromUtf8(neben[(i + j) % 6])}}));
        s.push_back(Variant(SafeArray::of(std::move(gruppe))));
    }
    static const char* const abteilung[] = {"0100", "1500", "0300", "2300", "3600"};
    // Department and diagnosis advance together: two rows give 0100 with I21.0 and 1500 with
    // J18.9. From the sixth row on the departments repeat, but with other diagnoses.
    for (int i = 0; i < abteilungen; ++i)
        s.push_back(segmentAn(k(privat, "FAB02", "9FAB"),
            {{2, QString::fromUtf8(abteilung[i % 5])}, {4, QString::fromUtf8(diagnosen[i % 10])}}));
    return s;
}

/// The private insurer's messages the demo holds whole: the admission (PAUF16), the
/// extension (PVER16), the discharge (PENT16), the cost coverage (PKOS12), the invoice (PREC16,
/// which the invoice demo holds of its own) and the insurer's error message (PFEH16) of the
/// case; none for another variant.
std::vector<Variant> pkvSegmente(const Fall& p, const QString& privat, const QString& kennung)
{
    // In this function privat is the IK of the private insurer, not the flag of that name in kopf
    // and entlassung16. It is handed on as their insurer, and the flag is given as a literal true.
    if (kennung == QLatin1String("PAUF16")) {
        std::vector<Variant> pauf = kopf(p, true, privat, 16, true);
        pauf.push_back(segmentAn("9DPV", {{2, t("2026")}}));
        pauf.push_back(segmentAn("9AUF08", {{2, tag(9)}, {3, t("0930")}, {4, t("0101")}, {5, t("2300")}}));
        pauf.push_back(segmentAn("9EAD", {{2, t("M16.1")}}));
        pauf.push_back(segmentAn("9PVA", {{2, t("W")}, {3, t("1")}, {4, t("1")}, {13, t("123456")}}));
        return pauf;
    }
    if (kennung == QLatin1String("PVER16")) {
        std::vector<Variant> pver = kopf(p, true, privat, 16, true);
        pver.push_back(segmentAn("9DPV", {{2, t("2026")}}));
        // Element 3 lies four days ahead of today, so the extension is still running when the demo
        // is filled.
        pver.push_back(segmentAn("9DAU", {{2, tag(9)}, {3, tag(-4)}, {4, t("M16.1")}}));
        pver.push_back(segmentAn("9FAB", {{2, t("2300")}, {4, t("M16.1")}}));
        return pver;
    }
    if (kennung == QLatin1String("PENT16"))
        return entlassung16(p, privat, true, 1, 1);
    // nachrichten does not create this variant; it is built only when pkvDemoSegmente is asked for
    // it.
    if (kennung == QLatin1String("PREC16")) {
        // The invoice as the invoice demo holds it: the currency before the invoice, the fee
        // after the department, the bank account last.
        std::vector<Variant> prec = kopf(p, true, privat, 16, true);
        prec.push_back(segmentAn("9CUX", {{2, t("EUR")}}));
        prec.push_back(
            segmentAn("9REC", {{2, t("P301-0002")}, {3, tag(3)}, {4, t("01")}, {5, tag(9)}, {6, t("2200,00")}}));
        prec.push_back(segmentAn("9FAB", {{2, t("2300")}}));
        // The single fee carries the same 2200,00 as the invoice segment above, so a change to one
        // amount needs the other changed too.
        prec.push_back(
            segmentAn("9ENT", {{2, t("70010001")}, {3, t("2200,00")}, {4, tag(9)}, {5, tag(4)}, {6, t("1")}}));
        prec.push_back(segmentAn("9BNK12", {{2, t("DE02120300000000202051")}, {3, t("BYLADEM1001")}}));
        return prec;
    }
    // The error message does without kopf and so has neither an insured nor a name segment. Its
    // header therefore sets the direction itself, insurer first and hospital second, as kopf does
    // when vonKH is false.
    if (kennung == QLatin1String("PFEH16"))
        return {segmentAn("9FKT", {{2, t("10")}, {3, t("01")}, {4, privat}, {5, p.ikKH}}),
            segmentAn("9FHL",
                {{2, t("DAU")},
                    {3, t("3")},
                    {4, t("3")},
                    {5, t("Verlängerungszeitraum unplausibel")},
                    {6, t("12346")}})};
    if (kennung == QLatin1String("PKOS12")) {
        // Sent by the insurer, hence false for vonKH. This has to agree with pkvVonKasse, from
        // which nachrichten takes the direction it passes on.
        std::vector<Variant> pkos = kopf(p, false, privat, 12, true);
        pkos.push_back(segmentAn("9KOS", {{2, tag(8)}, {3, t("01")}, {4, tag(9)}, {5, tag(-3)}}));
        pkos.push_back(segmentAn("9TXT", {{2, t("Wahlleistung Einbettzimmer bis 120,00 EUR täglich.")}}));
        // The single room's daily amount in its amount field: the percentage fields hold three
        // digits, so that "120,00" there lost its decimals when the clerk saved the coverage.
        pkos.push_back(segmentAn("9PVK", {{2, t("100")}, {7, t("120,00")}}));
        return pkos;
    }
    // An empty list marks a variant that is not held here; pkvDemoSegmente turns it into an empty
    // Variant.
    return {};
}

// Builds each message as a list of segments and hands it to demoNachricht301Anlegen. The statutory
// messages need at least one case; the private ones at the end also need a fourth case and a
// private insurer.
void nachrichten(Datenbank& db, const DemoZeileEinfügen& e)
{
    const std::vector<Fall> f = fälle(db);
    if (f.empty())
        return;
    // The segments are taken by value, so a named list is copied at the call and a temporary one
    // is moved through. The last argument is an age in days that mostly repeats a date inside the
    // message, such as 12 for the AUFN16 admitted at tag(12); keep the two in step.
    auto anlegen = [&db, &e](const char* kennung, const Fall& fall, bool vonKH, std::vector<Variant> s, int tage) {
        return demoNachricht301Anlegen(db, e, QString::fromUtf8(kennung), fall.nummer, vonKH, std::move(s), tage);
    };
    // The first private insurer by IK, or empty when there is none. pkvDemoSegmente runs the same
    // query, and both must choose alike for a message to name the same insurer by either route.
    QString privat;
    {
        QSqlQuery q = db.ausführen(
            QStringLiteral("SELECT \"IK\" FROM \"Krankenkasse\" WHERE \"KostenträgerArt\" = 'PK' ORDER BY \"IK\""));
        if (q.next())
            privat = q.value(0).toString();
    }
    // With fewer than three cases the missing ones fall back to the first, so every statutory
    // message is still created. With two cases, b is the second and c is the first again.
    const Fall& a = f[0];
    const Fall& b = f.size() > 1 ? f[1] : f[0];
    const Fall& c = f.size() > 2 ? f[2] : f[0];

    // Admission records: version 16 with an admission and a referral-only diagnosis, version 2
    // with the dentist number and weight, the bare version 1 and a version 16 answered with
    // the insurer's errors.
    std::vector<Variant> aufn = kopf(a, true, a.ikKK, 16, false);
    aufn.push_back(segmentAn("DPV04", {{2, t("2026")}}));
    aufn.push_back(segmentAn("AUF08",
        {{2, tag(12)},
            {3, t("0815")},
            {4, t("0101")},
            {5, t("0100")},
            {6, tag(5)},
            {7, t("123456789")},
            {8, a.ikKH},
            {9, t("771234000")},
            {11, t("")},
            {12, t("")}}));
    aufn.push_back(segmentAn("EAD02", {{2, t("I21.0")}, {5, t("L")}, {9, t("I20.0")}}));
    // Element 2 is left out here, which makes this the referral-only row; the row before it fills
    // both 2 and 9.
    aufn.push_back(segmentAn("EAD02", {{9, t("R07.3")}}));
    anlegen("AUFN16", a, true, aufn, 12);

    // Version 2 lies below both thresholds of kopf, so the message gets the INV and NAD segments
    // without a suffix.
    std::vector<Variant> aufn02 = kopf(b, true, b.ikKK, 2, false);
    aufn02.push_back(segmentAn("AUF03",
        {{2, tag(40)}, {3, t("1030")}, {4, t("0101")}, {5, t("1500")}, {11, t("987654321")}, {12, t("3250")}}));
    aufn02.push_back(segmentAn("EAD02", {{2, t("S72.0")}, {5, t("R")}, {7, t("G")}, {9, t("S72.0")}}));
    anlegen("AUFN02", b, true, aufn02, 40);

    std::vector<Variant> aufn01 = kopf(c, true, c.ikKK, 1, false);
    aufn01.push_back(segmentAn("AUF", {{2, tag(60)}, {3, t("0900")}, {4, t("0101")}, {5, t("0300")}}));
    aufn01.push_back(segmentAn("EAD", {{3, t("K35")}, {4, t("K35")}}));
    anlegen("AUFN", c, true, aufn01, 60);

    // A second AUFN16, on another case when there is one. It is a complete admission from the
    // hospital, with the insurer's error segments appended to the same list.
    std::vector<Variant> antwort = kopf(b, true, b.ikKK, 16, false);
    antwort.push_back(segmentAn("DPV04", {{2, t("2026")}}));
    antwort.push_back(segmentAn("AUF08", {{2, tag(8)}, {3, t("1200")}, {4, t("0107")}, {5, t("1500")}}));
    antwort.push_back(segmentAn("EAD02", {{2, t("S82.1")}}));
    antwort.push_back(segmentAn(
        "FHL", {{2, t("AUF")}, {3, t("5")}, {4, t("4")}, {5, t("Aufnahmegrund unplausibel")}, {6, t("30104")}}));
    antwort.push_back(segmentAn(
        "FHL", {{2, t("INV")}, {3, t("2")}, {4, t("2")}, {5, t("Versichertennummer unbekannt")}, {6, t("30021")}}));
    anlegen("AUFN16", b, true, antwort, 7);

    // Discharge notices: version 16 with several entries, secondary diagnoses and departments,
    // the single-field version 2, a version 11 with a rehabilitation proposal.
    anlegen("ENTL16", a, true, entlassung16(a, a.ikKK, false, 3, 2), 3);
    std::vector<Variant> entl02 = kopf(b, true, b.ikKK, 2, false);
    entl02.push_back(segmentAn("DAU02", {{2, tag(40)}, {3, tag(30)}}));
    // This older discharge segment stands directly in the list, without a group or secondary
    // diagnoses. Its element 2 is unset, and the end date is found only in the DAU02 segment
    // before it.
    entl02.push_back(segmentAn("ETL02", {{3, t("1100")}, {4, t("011")}, {5, t("S72.0")}, {8, t("R")}}));
    anlegen("ENTL02", b, true, entl02, 30);
    std::vector<Variant> entl11 = kopf(c, true, c.ikKK, 11, false);
    entl11.push_back(segmentAn("DPV04", {{2, t("2026")}, {3, t("2026")}}));
    entl11.push_back(segmentAn("DAU04", {{2, tag(60)}, {3, tag(50)}}));
    // The same grouping as in entlassung16: Null first, then the discharge entry, then its
    // secondary diagnosis.
    entl11.push_back(Variant(SafeArray::of({Variant::null(),
        segmentAn("ETL03", {{2, tag(50)}, {3, t("1000")}, {4, t("091")}, {5, t("K35.8")}, {9, t("0300")}}),
        segmentAn("NDG", {{2, t("I10.0")}})})));
    entl11.push_back(segmentAn("FAB02", {{2, t("0300")}, {4, t("K35.8")}}));
    // Dated one day after the discharge at tag(50).
    entl11.push_back(segmentAn("RBG", {{2, t("1")}, {3, t("510000000")}, {4, tag(49)}}));
    anlegen("ENTL11", c, true, entl11, 50);

    // Extension notice and cost coverages (from the insurer), one with text lines.
    std::vector<Variant> verl = kopf(a, true, a.ikKK, 16, false);
    verl.push_back(segmentAn("DPV04", {{2, t("2026")}}));
    // The extension runs from the admission at tag(12) to five days ahead of today, which is past
    // the end of the coverage built next for the same case.
    verl.push_back(segmentAn("DAU04", {{2, tag(12)}, {3, tag(-5)}, {4, t("I21.0")}}));
    verl.push_back(segmentAn("FAB02", {{2, t("0100")}, {4, t("I21.0")}}));
    verl.push_back(segmentAn("FAB02", {{2, t("0300")}, {4, t("I50.1")}}));
    anlegen("VERL16", a, true, verl, 6);
    std::vector<Variant> koub = kopf(a, false, a.ikKK, 16, false);
    koub.push_back(segmentAn("CUX", {{2, t("EUR")}}));
    // This coverage dates from ten days ago and ends two days ahead of today. The extension
    // notice, created with an age of six days, is thus the later message and asks for three days
    // more.
    koub.push_back(segmentAn("KOS", {{2, tag(10)}, {3, t("01")}, {4, tag(12)}, {5, tag(-2)}, {6, t("0")}}));
    // One segment for each line of text, in reading order.
    for (const char* zeile : {"Kostenübernahme für die Dauer der akuten Behandlung.",
             "Verlängerung bitte rechtzeitig anzeigen.",
             "Rückfragen an die Fallsteuerung."})
        koub.push_back(segmentAn("TXT", {{2, QString::fromUtf8(zeile)}}));
    anlegen("KOUB16", a, false, koub, 10);

    // Without a private insurer or a fourth case only the private messages are left out; the
    // statutory ones above have been created by then.
    if (privat.isEmpty() || f.size() < 4)
        return;
    const Fall& p = f[3];
    for (const char* kennung : {"PAUF16", "PVER16", "PENT16", "PKOS12", "PFEH16"}) {
        const QString v = QString::fromUtf8(kennung);
        // The direction comes from pkvVonKasse, while pkvSegmente sets sender and receiver in the
        // header by itself, so a new variant has to be entered consistently in both. The ages are
        // chosen by name, and PKOS12 takes the final 8, the day in its 9KOS segment.
        anlegen(kennung,
            p,
            !pkvVonKasse(v),
            pkvSegmente(p, privat, v),
            v == QLatin1String("PAUF16")       ? 9
                : v == QLatin1String("PVER16") ? 4
                : v == QLatin1String("PENT16") ? 2
                : v == QLatin1String("PFEH16") ? 1
                                               : 8);
    }
}

} // namespace

// Decides by prefix, so the version does not matter: PKOS12 and PFEH16 come from the insurer,
// PAUF16 from the hospital. Any unknown or empty name counts as the hospital's.
bool pkvVonKasse(const QString& kennung)
{
    return kennung.startsWith(QLatin1String("PKOS")) || kennung.startsWith(QLatin1String("PFEH"));
}

// Returns the message as one array with Null at index 0, or an empty Variant when there is no
// private insurer or the variant is not held. The client is written only if a pointer is given,
// the case is a real row and the lookup returns a row; otherwise the caller's value stays as it
// was, so it should be set beforehand.
Variant pkvDemoSegmente(Datenbank& db, const QString& kennung, qint32* mandant)
{
    QString privat;
    QSqlQuery q = db.ausführen(
        QStringLiteral("SELECT \"IK\" FROM \"Krankenkasse\" WHERE \"KostenträgerArt\" = 'PK' ORDER BY \"IK\""));
    if (q.next())
        privat = q.value(0).toString();
    // The insurer has to be read before this point, because the substitute patient takes it as its
    // own insurer.
    const std::vector<Fall> f = fälle(db);
    // Without the demo's cases (at a provider's) a patient of the demo hospital of its own.
    const Fall p = f.size() >= 4 ? f[3]
                                 : Fall {0,
                                     QStringLiteral("260100013"),
                                     privat,
                                     QStringLiteral("P-2026-0042"),
                                     QStringLiteral("A123456789"),
                                     QStringLiteral("Privat"),
                                     QStringLiteral("Paula")};
    std::vector<Variant> s = pkvSegmente(p, privat, kennung);
    // Checked after building: without a private insurer the segments would carry an empty IK, so
    // they are dropped here.
    if (privat.isEmpty() || s.empty())
        return Variant();
    if (mandant && p.nummer) {
        // The client of the case, as the notice demo's own messages get it: at an insurer's
        // installation the insurer of the insurer case, else the hospital of the case.
        QSqlQuery bereich = db.ausführen(
            QStringLiteral("SELECT \"Wert\" FROM \"Einstellung\" WHERE \"Kennung\" = 'INSTALLATION_NUTZERBEREICH'"));
        // If the setting has no row, the installation is treated as a hospital's.
        const bool kasse = bereich.next() && bereich.value(0).toString() == QLatin1String("KK");
        // The two queries differ when nothing matches. MIN always yields one row, with NULL if no
        // insurer fits, while the hospital query yields no row at all.
        QSqlQuery m = db.ausführen(kasse
                ? QStringLiteral("SELECT MIN(kk.\"Nummer\") FROM \"FallKK\" k JOIN \"Krankenkasse\" kk ON "
                                 "kk.\"IK\" = k.\"IKKK\" WHERE k.\"Nummer\" = ?")
                : QStringLiteral("SELECT h.\"KHNr\" FROM \"FallKK\" k JOIN \"FallKH\" h ON h.\"Nummer\" = "
                                 "k.\"FallNr\" WHERE k.\"Nummer\" = ?"),
            {qlonglong(p.nummer)});
        // A NULL reads as 0 and is raised to 1, so an insurer lookup without a match gives client
        // 1. A hospital lookup without a match skips this and leaves the caller's value.
        if (m.next())
            *mandant = std::max(1, m.value(0).toInt());
    }
    // Shifts the segments so that the header stands at index 1. It has to happen before the list
    // is moved into the array.
    s.insert(s.begin(), Variant::null());
    return Variant(SafeArray::of(std::move(s)));
}

// The key tables are created in either case, the messages only on request, and after the keys they
// use.
void anzeigen301DemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool mitNachrichten)
{
    schlüssel(einfügen);
    if (mitNachrichten)
        nachrichten(db, einfügen);
}

} // namespace platform::server
