// SPDX-License-Identifier: GPL-3.0-or-later
// Messages of the rehabilitation clinic's demo in the layouts of the approval, discharge,
// admission and discharge-report dialogs: each family the type allows, several format
// versions, one read-only message per type, children with their diagnoses.
#include "platform/server/demo_3014xml_dialoge.h"

#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_3014xml.h"
#include "platform/server/demo_3014xml_bauer.h"
#include "platform/server/demo_3014xml_kasse.h"
#include "platform/server/schema.h"

#include <QDate>
#include <QSqlQuery>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

using namespace rehaxml;

// Reads the literal as UTF-8, so the umlauts in texts such as "Orthopädie" or "Rückenschule"
// become single characters. A Latin-1 conversion would turn each of them into two.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// Packs a child and its diagnoses into one nested group: Null, the rxKND segment, then the
// diagnoses in the order given. With an empty list the group ends after the rxKND segment, as for
// Konrad in the approval.
Variant kind(std::initializer_list<std::pair<qint32, QString>> knd, std::vector<Variant> diagnosen)
{
    // The leading Null marks the array as a group. `ersetzt` in demo_3014xml_kasse.cpp relies on
    // it: in a group it just descends into the inner arrays, while in a segment it compares the
    // texts from element 2 on.
    SafeArray g = SafeArray::of({Variant::null(), rehaXmlSegment("rxKND", knd)});
    // `diagnosen` is taken by value, so its elements may be moved out without touching the
    // caller's data.
    for (Variant& d : diagnosen)
        g.append(std::move(d));
    return Variant(std::move(g));
}

// Builds an attachment segment that differs from call to call in its file name alone (element 6).
// The content is a stub with the PDF header and end marker but no pages, enough to fill the
// element but not to display.
Variant pdf(const char* name)
{
    return rehaXmlSegment(
        "rxDOK", {{2, s("pdf")}, {3, s("28")}, {4, s("J")}, {5, s("%PDF-1.4\n%demo\n%%EOF\n")}, {6, s(name)}});
}

/// The approval of a health insurer in version 11: companion, two children (the first with two
/// diagnoses), secondary diagnoses, an ambulant period and an attachment.
std::vector<Variant> bewilligungKV11()
{
    // The case number "RX-KV-1", "Reha", "Karla" and "19620315" are keys of `rehaxml::fürKasse`,
    // which swaps them for the insurer case's data. It compares whole elements, so a changed
    // spelling here would leave the demo patient in the insurer's message. The companion's
    // "19600101" is no key and stays as it is.
    return {Variant::null(),
        kopf(false, false, tag(-5) + s("093000"), "RX-KV-1"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}, {4, s("2026")}}),
        rehaXmlSegment("rxVRS_BEW",
            {{5, s("Reha")},
                {8, s("Karla")},
                {9, s("Kurweg")},
                {10, s("19620315")},
                {12, s("3")},
                {13, s("Bad Demo")},
                {15, s("97688")},
                {16, s("w")},
                {17, s("D")}}),
        rehaXmlSegment("rxKOS", {{2, s("1")}, {3, s("14")}, {4, s("10.00")}, {6, s("2")}}),
        rehaXmlSegment("rxBPS",
            {{3, s("1")}, {5, s("Begleiter")}, {8, s("Bernd")}, {10, s("19600101")}, {26, s("1")}, {27, s("2")}}),
        kind({{2, s("Kind")}, {3, s("Klara")}, {6, s("20150301")}, {7, s("J")}, {8, s("2026")}},
            {rehaXmlSegment("rxDIA", {{2, s("J45.0")}, {3, s("B")}, {4, s("G")}}),
                rehaXmlSegment("rxDIA", {{2, s("L20.9")}, {3, s("")}, {4, s("V")}})}),
        kind({{2, s("Kind")}, {3, s("Konrad")}, {6, s("20170505")}, {7, s("N")}}, {}),
        rehaXmlSegment("rxIAU_KV",
            {{3, s("260100099")},
                {4, s("123456789")},
                {6, s("1")},
                {8, s("N")},
                {9, tag(7)},
                {10, tag(3)},
                {13, tag(-5)},
                {14, s("1")},
                {16, tag(-7)},
                {17, s("21")},
                {18, tag(40)},
                {21, s("1")},
                {22, s("2")},
                {24, s("1")},
                {26, tag(28)}}),
        rehaXmlSegment("rxDIA", {{2, s("M54.5")}, {3, s("B")}, {4, s("G")}, {7, s("M51.2")}, {8, s("L")}, {9, s("V")}}),
        rehaXmlSegment("rxDIA", {{2, s("M17.1")}, {3, s("L")}, {4, s("G")}}),
        rehaXmlSegment("rxBZE_BEW", {{7, s("20")}, {8, s("3")}, {10, s("21")}}),
        pdf("Bewilligungsbescheid.pdf"),
        rehaXmlSegment("rxDOKID", {{2, s("DOK-BEW-KV")}})};
}

/// The approval of a pension insurer in version 6: insurer with its clerk, troop doctor, partner,
/// addiction periods and two therapies; from version 7 the clerk in a segment of his own.
std::vector<Variant> bewilligungRV(int version)
{
    // Decides where the clerk stands. Version 6 puts the three values into elements 23, 18 and 21
    // of rxKRK. Version 7 leaves those empty and gives the same values as elements 2, 18 and 21 of
    // rxSAC. A variant name without a readable number arrives as version 0 and so gets the version
    // 6 layout.
    const bool sachbearbeiter = version >= 7;
    // The vector is built in two steps because the optional rxSAC has to come right behind rxKRK,
    // which is why this first part ends with the insurer.
    std::vector<Variant> e {Variant::null(),
        kopf(false, true, tag(-4) + s("101500"), "RX-RV-1"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}, {4, s("2026")}}),
        rehaXmlSegment("rxVRS_BEW", {{5, s("Rente")}, {8, s("Rudolf")}, {10, s("19620315")}, {19, s("DEU")}}),
        rehaXmlSegment("rxKRK",
            {{2, s("AOK Demo")},
                {7, s(Kasse)},
                {9, s("Kassenweg")},
                {12, s("1")},
                {13, s("Demostadt")},
                {15, s("10115")},
                {17, s("D")},
                {23, sachbearbeiter ? QString() : s("Frau Sachbearbeiterin")},
                {18, sachbearbeiter ? QString() : s("030 1234")},
                {21, sachbearbeiter ? QString() : s("sb@kasse.example")}})};
    // Must run before the remaining segments are added. With it rxTRP moves from index 5 to index
    // 6, so code that reads this message by position would have to allow for the version.
    if (sachbearbeiter)
        e.push_back(rehaXmlSegment(
            "rxSAC", {{2, s("Frau Sachbearbeiterin")}, {18, s("030 1234")}, {21, s("sb@kasse.example")}}));
    // These segments are the same in every version. Repeated types stand next to each other as
    // separate segments: two rxLZE, the second without element 2, and two rxTHE.
    e.insert(e.end(),
        {rehaXmlSegment("rxTRP", {{5, s("Arzt")}, {8, s("Anton")}, {13, s("Kaserne Nord")}}),
            rehaXmlSegment("rxKOS",
                {{2, s("2")},
                    {3, s("14")},
                    {4, s("10.00")},
                    {5, s("1")},
                    {6, s("1")},
                    {7, s("2")},
                    {8, s("1")},
                    {9, s("Anreise mit der Bahn.")}}),
            rehaXmlSegment("rxPAR", {{5, s("Partner")}, {6, s("15150362R013")}, {8, s("Paula")}}),
            rehaXmlSegment("rxIAU_RV",
                {{2, s("J")},
                    {5, s("Schlosser")},
                    {6, s("3")},
                    {8, s("N")},
                    {9, tag(7)},
                    {10, tag(3)},
                    {11, tag(14)},
                    {12, tag(7)},
                    {13, tag(-4)},
                    {15, s("2")},
                    {17, s("84")},
                    {18, tag(100)},
                    {20, s("84")}}),
            rehaXmlSegment("rxDIA", {{2, s("F10.2")}, {3, s("")}, {4, s("G")}}),
            rehaXmlSegment("rxBZE_BEW", {{5, s("1")}, {10, s("84")}}),
            rehaXmlSegment("rxLZE", {{2, tag(7)}, {3, tag(90)}}),
            rehaXmlSegment("rxLZE", {{3, tag(120)}}),
            rehaXmlSegment("rxTHE", {{2, s("01")}, {3, s("10")}}),
            rehaXmlSegment("rxTHE", {{2, s("02")}, {3, s("5")}})});
    // The Null in front, which all these builders put there, makes the segments count from 1: the
    // header is `e[1]`.
    return e;
}

/// An approval of version 4, already sent: the layout of the old versions.
std::vector<Variant> bewilligungKV4()
{
    // This message is also re-addressed at an insurer's, so it uses the same case number, name and
    // birth date as `bewilligungKV11`; otherwise `rehaxml::fürKasse` would not find them.
    return {Variant::null(),
        kopf(false, false, tag(-30) + s("080000"), "RX-KV-1"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}, {4, s("2025")}}),
        rehaXmlSegment("rxVRS_BEW", {{4, s("2")}, {5, s("Reha")}, {8, s("Karla")}, {10, s("19620315")}}),
        rehaXmlSegment("rxKOS", {{2, s("1")}, {3, s("14")}, {4, s("10.00")}, {6, s("1")}}),
        rehaXmlSegment("rxIAU_KV",
            {{3, s("260100099")},
                {6, s("1")},
                {8, s("N")},
                {9, tag(-20)},
                {10, tag(-25)},
                {11, tag(-15)},
                {13, tag(-30)},
                {15, s("2")},
                {17, s("21")},
                {18, tag(10)}}),
        rehaXmlSegment("rxDIA", {{2, s("M54.5")}, {3, s("B")}, {4, s("G")}}),
        rehaXmlSegment("rxBZE_BEW", {{2, s("3")}, {7, s("15")}, {8, s("2")}})};
}

// Header for the health-insurance family: the second argument of `kopf` is false here and true in
// the pension insurer's and notification messages. The clinic is the sender by default, as in
// discharges and admissions; the insurer's error message passes false. The time of day is fixed,
// so only the day varies with `tage`.
Variant kopKV(const char* fallNr, int tage, bool vonKlinik = true)
{
    return kopf(vonKlinik, false, tag(tage) + s("093000"), fallNr);
}

/// The discharge to a health insurer in version 11: living donor, companion, child, measures,
/// recommendations, attendance and an attachment.
std::vector<Variant> entlassungKV11()
{
    // The child here has no diagnoses of its own, so rxKND stands as a plain segment at the top
    // level rather than in a group from `kind`. The stay runs from tag(-21) to tag(-1), and the
    // companion, the child and the attendance repeat these days; change them together.
    return {Variant::null(),
        kopKV("RX-KV-1", -1),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("02")}, {4, s("2026")}}),
        rehaXmlSegment("rxVRS_ALL", {{5, s("Reha")}, {8, s("Karla")}, {10, s("19620315")}}),
        rehaXmlSegment("rxLBS", {{5, s("Spender")}, {8, s("Sven")}, {10, s("19700101")}}),
        rehaXmlSegment(
            "rxBPS", {{5, s("Begleiter")}, {8, s("Bernd")}, {10, s("19600101")}, {28, tag(-21)}, {29, tag(-1)}}),
        rehaXmlSegment(
            "rxKND", {{2, s("Kind")}, {3, s("Klara")}, {6, s("20150301")}, {7, s("J")}, {10, tag(-21)}, {11, tag(-1)}}),
        rehaXmlSegment("rxETL_KV",
            {{2, s("0")},
                {3, s("1")},
                {4, s("1")},
                {6, tag(-21)},
                {8, tag(-1)},
                {9, s("1030")},
                {11, s("1")},
                {12, tag(-2)}}),
        rehaXmlSegment("rxDIA",
            {{2, s("M54.5")}, {3, s("B")}, {4, s("G")}, {5, s("1")}, {7, s("M51.2")}, {8, s("L")}, {9, s("V")}}),
        rehaXmlSegment("rxDIA", {{2, s("M17.1")}, {3, s("L")}, {4, s("G")}, {5, s("2")}}),
        rehaXmlSegment("rxMAS_ETL", {{2, s("KG")}, {5, s("12")}}),
        rehaXmlSegment("rxMAS_ETL", {{2, s("Ergo")}, {5, s("8")}}),
        rehaXmlSegment("rxEMP", {{2, s("1")}}),
        rehaXmlSegment("rxANW", {{2, tag(-21)}, {3, tag(-1)}}),
        pdf("Entlassungsbericht.pdf"),
        rehaXmlSegment("rxDOKID", {{2, s("DOK-ENT-KV")}})};
}

/// A discharge of the pension insurance (RV 7) or of the notification procedure (MV 11).
std::vector<Variant> entlassungRV(bool mv)
{
    // `aufnahmeRV` takes elements 1 and 3 of this result, so the header and the insured person
    // must keep their places. `mv` switches the case number, the name and the last argument of
    // `kopf`; everything else is shared. The two attendance periods, -21 to -10 and -8 to -1, lie
    // within the stay and leave a gap around day -9.
    return {Variant::null(),
        kopf(true, true, tag(-1) + s("101500"), mv ? "RX-MV-1" : "RX-RV-1", mv),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("02")}, {4, s("2026")}}),
        rehaXmlSegment(
            "rxVRS_ALL", {{5, s(mv ? "Meldung" : "Rente")}, {8, s(mv ? "Mia" : "Rudolf")}, {10, s("19620315")}}),
        rehaXmlSegment("rxETL_RV",
            {{2, s("1")}, {3, s("2")}, {4, s("1")}, {6, tag(-21)}, {8, tag(-1)}, {9, s("1100")}, {11, s("2")}}),
        rehaXmlSegment("rxDIA", {{2, s("F10.2")}, {3, s("")}, {4, s("G")}}),
        rehaXmlSegment("rxANW", {{2, tag(-21)}, {3, tag(-10)}}),
        rehaXmlSegment("rxANW", {{2, tag(-8)}, {3, tag(-1)}})};
}

/// A discharge of version 5, already sent: with its admission and discharge times.
std::vector<Variant> entlassungKV5()
{
    // The stay from tag(-80) to tag(-60) fits `aufnahmeKV5`, which reports the admission on
    // tag(-80). Elements 7 and 9 hold the times that go with the dates in 6 and 8.
    return {Variant::null(),
        kopKV("RX-KV-1", -60),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}, {4, s("2025")}}),
        rehaXmlSegment("rxVRS_ALL", {{5, s("Reha")}, {8, s("Karla")}, {10, s("19620315")}}),
        rehaXmlSegment("rxETL_KV",
            {{2, s("0")}, {3, s("1")}, {4, s("1")}, {6, tag(-80)}, {7, s("0930")}, {8, tag(-60)}, {9, s("1200")}}),
        rehaXmlSegment("rxDIA", {{2, s("M54.5")}, {3, s("B")}, {4, s("G")}, {5, s("1")}})};
}

/// The admission to a health insurer in version 11: contact person, living donor, companion,
/// two children (the first with two diagnoses, the second with one) and an attachment.
std::vector<Variant> aufnahmeKV11(const char* fallNr)
{
    // `fallNr` goes into the header alone; the persons and the rest stay the same for each case
    // number. The admission day tag(-21) is the one `entlassungKV11` gives, so that both messages
    // tell of one stay.
    return {Variant::null(),
        kopKV(fallNr, -20),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}, {4, s("2026")}}),
        rehaXmlSegment("rxSAC", {{2, s("Frau Aufnahme")}, {18, s("0971 123")}, {21, s("aufnahme@klinik.example")}}),
        rehaXmlSegment("rxVRS_ALL", {{5, s("Reha")}, {8, s("Karla")}, {10, s("19620315")}}),
        rehaXmlSegment("rxLBS", {{5, s("Spender")}, {8, s("Sven")}, {10, s("19700101")}}),
        rehaXmlSegment("rxBPS", {{5, s("Begleiter")}, {8, s("Bernd")}, {10, s("19600101")}}),
        kind({{2, s("Kind")}, {3, s("Klara")}, {6, s("20150301")}, {7, s("J")}, {8, s("2026")}},
            {rehaXmlSegment("rxDIA", {{2, s("J45.0")}, {3, s("B")}, {4, s("G")}}),
                rehaXmlSegment("rxDIA", {{2, s("L20.9")}, {4, s("V")}})}),
        kind({{2, s("Kind")}, {3, s("Konrad")}, {6, s("20170505")}, {7, s("N")}},
            {rehaXmlSegment("rxDIA", {{2, s("J30.1")}, {4, s("G")}})}),
        rehaXmlSegment("rxAUF_KV",
            {{2, s("260100099")},
                {3, s("1")},
                {4, tag(-21)},
                {5, s("123456789")},
                {7, s("260100088")},
                {8, s("1")},
                {9, s("2")}}),
        rehaXmlSegment("rxDIA", {{2, s("M54.5")}, {3, s("B")}, {4, s("G")}, {7, s("M51.2")}, {8, s("L")}, {9, s("V")}}),
        pdf("Aufnahmebefund.pdf")};
}

/// An admission of the pension insurance (RV 7) or the notification procedure (MV 11).
std::vector<Variant> aufnahmeRV(bool mv)
{
    // The discharge is built for its header and insured person, so that admission and discharge
    // agree on case number, name and birth date. Its other segments are dropped.
    std::vector<Variant> e = entlassungRV(mv);
    // rxADM_ALL is not taken over because its element 3 differs: "01" here, "02" in the discharge.
    // The reused header keeps the discharge's time, tag(-1), while the admission day in rxAUF_RV
    // is tag(-21).
    return {Variant::null(),
        e[1],
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}}),
        e[3],
        rehaXmlSegment("rxAUF_RV", {{3, s("2")}, {4, tag(-21)}})};
}

/// An admission of version 5, already sent.
std::vector<Variant> aufnahmeKV5()
{
    // Header and rxAUF_KV both use tag(-80), the day on which the stay in `entlassungKV5` begins.
    return {Variant::null(),
        kopKV("RX-KV-1", -80),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}, {4, s("2025")}}),
        rehaXmlSegment("rxVRS_ALL", {{5, s("Reha")}, {8, s("Karla")}, {10, s("19620315")}}),
        rehaXmlSegment("rxBPS", {{3, s("1")}, {5, s("Begleiter")}, {8, s("Bernd")}}),
        rehaXmlSegment("rxAUF_KV", {{3, s("1")}, {4, tag(-80)}, {8, s("1")}}),
        rehaXmlSegment("rxDIA", {{2, s("M54.5")}, {3, s("B")}, {4, s("G")}})};
}

/// The header of a discharge report to the pension insurer.
Variant kopRV(int tage)
{
    // Sent by the clinic and of the pension family, hence true twice. The case number is fixed, so
    // both reports belong to the case "RX-RV-1".
    return kopf(true, true, tag(tage) + s("101500"), "RX-RV-1");
}

/// A discharge report to the pension insurer: in version 11 with the assessment, an epicrisis
/// longer than its first element, measures, document lines and the report attachment; in
/// version 7, already sent, with document lines but without the attachment.
std::vector<Variant> entlassungsbericht(bool version11)
{
    // The part common to both versions, ending with the first diagnosis so that version 11 can put
    // its second one directly behind it. The clinic's address and department in rxEBE are the ones
    // `rehaXmlDialogDemoFüllen` stores as the clinic's own data.
    std::vector<Variant> seg {Variant::null(),
        kopRV(version11 ? 0 : -30),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("03")}, {4, s("2026")}}),
        rehaXmlSegment("rxEBE",
            {{2, s("Rehaklinik Musterstadt\r\nAm Kurpark 1\r\n12345 Musterstadt")},
                {3, s("Orthopädie")},
                {4, s("1")},
                {5, s("1")},
                {9, s("1")},
                {10, s("2")},
                {12, s("Nachsorge am Wohnort")},
                {13, s("M51.2 Bandscheibenschaden")},
                {14, s("1")}}),
        rehaXmlSegment("rxVRS_ALL", {{5, s("Rente")}, {8, s("Rudolf")}, {10, s("19620315")}}),
        rehaXmlSegment("rxBZE_EBE", {{3, tag(-22)}, {4, tag(-1)}, {6, s("1")}, {9, s("1")}}),
        rehaXmlSegment("rxDIA", {{2, s("M54.5")}, {3, s("B")}, {4, s("G")}, {5, s("1")}, {6, s("Kreuzschmerz")}})};
    // Has to come before rxUNS is added: the second diagnosis belongs next to the first, and the
    // recommendation follows the diagnoses.
    if (version11) {
        seg.push_back(
            rehaXmlSegment("rxDIA", {{2, s("M17.1")}, {3, s("L")}, {4, s("G")}, {5, s("2")}, {6, s("Gonarthrose")}}));
        seg.push_back(rehaXmlSegment("rxEMP", {{2, s("1")}}));
    }
    // Both versions carry this segment, so it stands between the two blocks for version 11 instead
    // of being repeated in them.
    seg.push_back(rehaXmlSegment("rxUNS",
        {{2, tag(-1)},
            {3, s("Musterstadt")},
            {4, s("Dr. Lehmann")},
            {7, s("04")},
            {8, s("Dr. Bauer")},
            {9, s("Dr. Bauer")}}));
    if (version11) {
        // The sentence has 56 characters with its final space, so twenty of them give 1120, more
        // than the 1050 that go into the first element.
        const QString epikrise = QString(s("Der Rehabilitand wurde mit Rückenschmerzen aufgenommen. ")).repeated(20);
        // The epicrisis is cut at 1050: element 16 takes the first 1050 characters and element 23
        // the remaining 70. Both calls need the same number, or text would be lost or doubled. A
        // text of 1050 characters or fewer would leave element 23 empty.
        seg.push_back(rehaXmlSegment("rxSML",
            {{2, s("Lagerist")},
                {3, s("1")},
                {4, s("2")},
                {16, epikrise.left(1050)},
                {23, epikrise.mid(1050)},
                {18, s("04")},
                {22, s("1")}}));
        seg.push_back(
            rehaXmlSegment("rxLEI", {{2, s("2015")}, {3, s("Bewegungstherapie und Schulung")}, {4, s("04")}}));
        seg.push_back(
            rehaXmlSegment("rxMAS_EBE", {{3, s("A011")}, {4, s("1")}, {5, s("12")}, {6, s("Krankengymnastik")}}));
        seg.push_back(rehaXmlSegment("rxMAS_EBE", {{3, s("B022")}, {4, s("2")}, {5, s("6")}, {6, s("Rückenschule")}}));
    }
    // The document lines go into both versions. The first also sets elements 2 and 3; the one
    // after it has just its text in element 4.
    seg.push_back(rehaXmlSegment("rxEDK", {{2, s("J")}, {3, s("F")}, {4, s("Ärztlicher Entlassungsbericht")}}));
    seg.push_back(rehaXmlSegment("rxEDK", {{4, s("Aufnahme wegen chronischer Rückenschmerzen.")}}));
    if (version11)
        seg.push_back(pdf("EBericht G0810 (KTS)"));
    return seg;
}

/// The insurer's error message on the discharge: its header names the insurer as the sender (it
/// named the clinic, against the message's direction) and it names its fault.
std::vector<Variant> fehlerKV11()
{
    // The third argument makes the insurer the sender. It has to agree with the sides "KK" to "KH"
    // under which the message is stored below.
    return {Variant::null(),
        kopKV("RX-KV-1", 0, false),
        // The processing code "10" is the normal case.
        rehaXmlSegment("rxADM_FHL", {{2, s("10")}, {3, s("01")}, {5, s("1")}, {6, s("11")}}),
        rehaXmlSegment("rxFHL",
            {{2, s("1")},
                {3, s("Das Entlassungsdatum fehlt.")},
                {4, s("/ENT/Entlassungsdatum")},
                {6, s("ENT")},
                {7, s("1")}})};
}

} // namespace

std::vector<Variant> rehaXmlDialogDemoSegmente(const QString& kennung)
{
    // The table holds plain function pointers, so builders that need an argument are wrapped in
    // lambdas without captures; a capturing one would not convert. Names are compared in full. The
    // table and the calls in `rehaXmlDialogDemoFüllen` are separate lists, so a new message has to
    // be entered in both.
    static const Bauer bauer[] = {{"BEW_KV11", bewilligungKV11},
        {"BEW_RV6", [] { return bewilligungRV(6); }},
        {"BEW_KV4", bewilligungKV4},
        {"ENT_KV11", entlassungKV11},
        {"ENT_RV7", [] { return entlassungRV(false); }},
        {"ENT_MV11", [] { return entlassungRV(true); }},
        {"ENT_KV5", entlassungKV5},
        {"AUF_KV11", [] { return aufnahmeKV11("RX-KV-1"); }},
        {"AUF_RV7", [] { return aufnahmeRV(false); }},
        {"AUF_MV11", [] { return aufnahmeRV(true); }},
        {"AUF_KV5", aufnahmeKV5},
        {"EBE_RV11", [] { return entlassungsbericht(true); }},
        {"EBE_RV7", [] { return entlassungsbericht(false); }},
        {"FEH_KV11", fehlerKV11}};
    // The pension insurer's approvals of the other versions, whose builder follows the version.
    return gebaut(bauer, kennung, [](const Variante& v) -> Segmente {
        // Reached when the table has no entry. "BEW_RV9" splits into "BEW", "RV" and 9, matches
        // here and gets the layout with the clerk's own segment. "BEW_KV9" gives the type "BEW_KV"
        // and falls through.
        if (v.typ() == QLatin1String("BEW_RV"))
            return bewilligungRV(v.version);
        // An empty vector can be told from a message, since a built one has at least its leading
        // Null.
        return {};
    });
}

void rehaXmlDialogDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, const rehaxml::Kassenfall* kasse)
{
    // Stores each message according to the installation. Without `kasse` it goes in as given; with
    // it, variants other than "_KV" are skipped with the result 0, the sides are swapped and the
    // insurer's case is used. The calls below can therefore be listed without conditions, but
    // direct inserts of the clinic's own data need a `beiKasse` check.
    const RehaXmlAnlage anlegen(db, einfügen, kasse);
    // At an insurer's `fall` ignores the number and returns the one case of `kasse`, so `kv` and
    // `rv` are then the same.
    const Fall kv = anlegen.fall("RX-KV-1");
    const Fall rv = anlegen.fall("RX-RV-1");
    // Without the clinic's demo cases there is nothing to attach messages to, so nothing is
    // written at all. At an insurer's the check passes, because `rehaxml::kassenfall` selects only
    // cases with a hospital case number above 0.
    if (kv.kh <= 0 || rv.kh <= 0)
        return;
    // The status of the messages still open; those already sent, and the insurer's error message,
    // are stored with "S".
    const QString m = QStringLiteral("M");
    anlegen(QStringLiteral("BEW_KV11"), bewilligungKV11(), {"KK", "KH", kv.kh, kv.kk, m});
    anlegen(QStringLiteral("BEW_RV6"), bewilligungRV(6), {"KK", "KH", rv.kh, rv.kk, m});
    // The old approval, already sent, belongs to an earlier case of the same patient: the approval
    // the clinic takes over into its messages of the current case stays the current one. At an
    // insurer's it is on the insurer's case.
    Fall früher = kv;
    if (!anlegen.beiKasse()) {
        // The hospital case comes first because its number goes into "FallNr" of the insurer case
        // below. Both rows carry "RX-KV-0", which keeps them apart from the current case
        // "RX-KV-1".
        früher.kh = einfügen("FallKH",
            {{"IKKH", s(Klinik)},
                {"FallNrKH", s("RX-KV-0")},
                {"Name", s("Reha")},
                {"Vorname", s("Karla")},
                {"Geburtsdatum", s("19620315")},
                {"IKKK", s(Kasse)},
                {"Aufnahmedatum", rehaXmlDemoDatum(-400)}});
        früher.kk = einfügen("FallKK",
            {{"IKKH", s(Klinik)},
                {"FallNrKH", s("RX-KV-0")},
                {"FallNr", int(früher.kh)},
                {"IKKK", s(Kasse)},
                {"FallNrKK", s("KK-RX-0")},
                {"NameVersicherter", s("Reha")},
                {"VornameVersicherter", s("Karla")},
                {"Funktion", s("KV")},
                {"FunktionKostenträger", s("KV")}});
    }
    // Uses the new earlier case at a clinic's; at an insurer's `früher` is still the copy of `kv`.
    anlegen(QStringLiteral("BEW_KV4"), bewilligungKV4(), {"KK", "KH", früher.kh, früher.kk, QStringLiteral("S")});
    const Fall mv = anlegen.fall("RX-MV-1");
    // The number is kept because the error message at the end is bound to this discharge.
    const qint32 ent = anlegen(QStringLiteral("ENT_KV11"), entlassungKV11(), {"KH", "KK", kv.kh, kv.kk, m});
    anlegen(QStringLiteral("ENT_RV7"), entlassungRV(false), {"KH", "KK", rv.kh, rv.kk, m});
    anlegen(QStringLiteral("ENT_MV11"), entlassungRV(true), {"KH", "KK", mv.kh, mv.kk, m});
    anlegen(QStringLiteral("ENT_KV5"), entlassungKV5(), {"KH", "KK", kv.kh, kv.kk, QStringLiteral("S")});
    anlegen(QStringLiteral("AUF_KV11"), aufnahmeKV11("RX-KV-1"), {"KH", "KK", kv.kh, kv.kk, m});
    anlegen(QStringLiteral("AUF_RV7"), aufnahmeRV(false), {"KH", "KK", rv.kh, rv.kk, m});
    anlegen(QStringLiteral("AUF_MV11"), aufnahmeRV(true), {"KH", "KK", mv.kh, mv.kk, m});
    anlegen(QStringLiteral("AUF_KV5"), aufnahmeKV5(), {"KH", "KK", kv.kh, kv.kk, QStringLiteral("S")});
    // A case of the hospital system that still carries its provisional number, with an admission
    // that names that number ("AUF_KV10"): the clinic's own system, not the insurer's.
    if (!anlegen.beiKasse()) {
        // Only a hospital case is created, with no insurer case to go with it, which is why the
        // message below gets 0 as its insurer case.
        const qint32 vorläufig = einfügen("FallKH",
            {{"IKKH", s(Klinik)},
                {"FallNrKH", s("Fall-RX-4711")},
                {"Name", s("Vorlauf")},
                {"Vorname", s("Vera")},
                {"Geburtsdatum", s("19700707")},
                {"IKKK", s(Kasse)},
                {"VorläufugeID", true},
                {"Aufnahmedatum", rehaXmlDemoDatum(-2)}});
        // The name has "_KV" in it, so `RehaXmlAnlage` would not skip it at an insurer's but put
        // it on that case; the surrounding check prevents this. The segments are those of the
        // version 11 builder.
        anlegen(QStringLiteral("AUF_KV10"), aufnahmeKV11("Fall-RX-4711"), {"KH", "KK", vorläufig, 0, m});
    }
    // At an insurer's both reports are skipped, since characters 3 to 5 of their names are "_RV".
    anlegen(QStringLiteral("EBE_RV11"), entlassungsbericht(true), {"KH", "KK", rv.kh, rv.kk, m});
    anlegen(QStringLiteral("EBE_RV7"), entlassungsbericht(false), {"KH", "KK", rv.kh, rv.kk, QStringLiteral("S")});
    // The clinic's address and department, which the discharge report proposes.
    if (!anlegen.beiKasse()) {
        // Street and postcode match the address block in rxEBE of `entlassungsbericht`, as does
        // the department stored next. Change them together, or the proposal and the demo report
        // will differ. The values follow the order of the placeholders, with the clinic's number
        // last.
        db.ausführen(QStringLiteral("UPDATE \"Krankenhaus\" SET \"Straße\" = ?, \"PLZ\" = ? WHERE \"IK\" = ?"),
            {s("Am Kurpark 1"), s("12345"), s(Klinik)});
        einfügen("Einstellung",
            {{"Kennung", s("3014XML_REHA_ABTEILUNG")},
                {"Referenz1", s(Klinik)},
                {"Referenz2", QString()},
                {"Wert", s("Orthopädie")},
                {"Typ", 8}});
    }
    // The insurer's error message on the discharge, bound to it.
    const qint32 feh
        = anlegen(QStringLiteral("FEH_KV11"), fehlerKV11(), {"KK", "KH", kv.kh, kv.kk, QStringLiteral("S")});
    // Needs no `beiKasse` check: the discharge and the error message are both of the "_KV" family,
    // so both are stored at either installation and have numbers.
    einfügen("NachrichtenBindung",
        {{"Nachricht", int(feh)}, {"GebundenAn", int(ent)}, {"ObjektTyp", 27}, {"Art", QStringLiteral("F")}});
    // The binding is kept twice, as a row of its own and as a list in the discharge's record, and
    // the two must agree. The list starts with Null like the segments, so the error message's
    // number is element 1. The update replaces the whole column, which suits a discharge created
    // just above.
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Bindungen\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(SafeArray::of({Variant::null(), Variant(int(feh))}), Spaltentyp::Array), qlonglong(ent)});
}

qint32 rehaXmlDialogDemoNachricht(Datenbank& db, const QString& variante)
{
    // Takes the highest number as the newest. The variant's name is the only condition, so any
    // other message stored under the same name counts as well.
    QSqlQuery q = db.ausführen(
        QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = ?"), {variante});
    // MAX returns one row even when nothing matches; its value is then NULL, which `toInt` turns
    // into 0. The other branch covers a query that gives no row.
    return q.next() ? q.value(0).toInt() : 0;
}

} // namespace platform::server
