// SPDX-License-Identifier: GPL-3.0-or-later
// The demo's section-302 billing messages of the provider groups E, F, O to S and of the groups
// without a letter, with their providers.
#include "platform/server/demo_302_weitere.h"

#include "platform/server/demo_302.h"

#include <QDate>

namespace platform::server
{

using platform::automation::Variant;

namespace
{

// Supplies providers and service segments for the section-302 billing messages of the further
// provider groups. demo302WeitereGruppenFüllen inserts the providers and then has
// demo302NachrichtAnlegen create one message per table row. demo302WeitereLeistungen returns the
// segments of one record form, chosen by its letter and varied by version; an empty result means
// that the form is not handled here. A wanted number of positions travels through one variable of
// this unit, set for the length of a single call. Dates are counted back from today, so the demo
// does not age.
QString tag(int tageZurück)
{
    return QDate::currentDate().addDays(-tageZurück).toString(QStringLiteral("yyyyMMdd"));
}

// The second argument of demo302Segment is the element count including index 0, thus one more than
// the highest index: 3 leaves room for element 2.
Variant txt(const char* text)
{
    return demo302Segment("6TXT", 3, {{2, QString::fromUtf8(text)}});
}

Variant dia(const char* schlüssel, const char* text)
{
    return demo302Segment("6DIA06", 4, {{2, QString::fromUtf8(schlüssel)}, {3, QString::fromUtf8(text)}});
}

// The approval is dated 30 days back, before the services, which are 20 and 19 days old, so it
// precedes what it approves.
Variant skz(const char* kennzeichen, const char* art)
{
    return demo302Segment("6SKZ", 5, {{2, QString::fromUtf8(kennzeichen)}, {3, tag(30)}, {4, QString::fromUtf8(art)}});
}

// One row of the provider table, in plain `const char*` so that the table can be constexpr; the
// strings become QStrings when they are inserted. Code and tariff have to suit the service
// segments of the provider's own group: "55" and "23" reappear there as "55" and "23000", and "41"
// and "12005" unchanged.
struct Anbieter
{
    // Links a provider to its messages: the rows of `demoNachrichten` name the same IK, and the
    // midwives' segments repeat theirs as a literal.
    const char* ik;
    const char* name;
    const char* code;
    const char* tarif;
    const char* rechnungsArt;
    const char* straße;
    const char* plz;
};

// Providers of patient transport, midwives, other groups, palliative care and intensive care.
constexpr Anbieter anbieter[]
    = {{"330100056", "Krankentransporte Elbufer", "41", "12005", "1", "Elbuferweg 2", "12347"},
        {"330100067", "Hebammenpraxis Morgenrot", "50", "00", "1", "Morgenrotstraße 5", "12347"},
        {"330100078", "Dialysezentrum Hafenstadt", "55", "23", "5", "Hafenkante 11", "12348"},
        {"330100089", "Palliativnetz Alstertal", "66", "12", "1", "Alsterufer 30", "12348"},
        {"330100090", "Intensivpflege Am Deich", "65", "00", "2", "Am Deich 17", "12349"}};

// The variant is read by position: four letters, two digits of version, then the letter of the
// record form. "SLLA16E" is version 16 of form E, and "SLLA16" has no letter and means the form
// without one.
struct DemoNachricht
{
    const char* variante;
    const char* ik;
};

// One message per record form, in a version that shows its version rules.
constexpr DemoNachricht demoNachrichten[] = {{"SLLA16E", "330100056"},
    {"SLLA18F", "330100067"},
    {"SLLA16", "330100078"},
    {"SLLA14O", "330100089"},
    {"SLLA16P", "330100089"},
    {"SLLA14Q", "330100089"},
    {"SLLA19R", "330100090"},
    {"SLLA19S", "330100089"}};

// The number of positions wanted for the message being built; 0 leaves each form at its usual
// positions. The form without a letter and form R read it. It is one variable for the whole
// program, so it must be back at 0 before the next message is built.
int positionenGewünscht = 0;

} // namespace

int demo302Positionen()
{
    return positionenGewünscht;
}

// Passes the count around demo302NachrichtAnlegen, whose call does not carry it: the variable is
// set before and cleared after. It is cleared to 0 and not to its former value, so calls of this
// function must not be nested.
qint32 demo302NachrichtMitPositionenAnlegen(Datenbank& db, const QString& variante, const QString& leIK, int positionen)
{
    positionenGewünscht = positionen;
    try {
        const qint32 nummer = demo302NachrichtAnlegen(db, variante, leIK);
        positionenGewünscht = 0;
        // The number was stored first so that the variable could be reset before returning.
        return nummer;
    } catch (...) {
        // The same reset for the failing case. Without it, a message that could not be saved would
        // pass its count on to the next one built.
        positionenGewünscht = 0;
        throw;
    }
}

// Each branch returns the segments in the order the message needs: positions first, then
// diagnosis, approval and the like, the totals last. A nested list stands for a position, its
// service segment first and then the texts, times or VAT belonging to it. The amounts are literals
// that add up by hand, so a changed price or quantity means a changed total.
std::vector<Variant> demo302WeitereLeistungen(const QString& satzart, int version)
{
    // `d1` is the earlier day and `d2` the one after it; where both are used as a period, `d1` has
    // to come first.
    const QString d1 = tag(20);
    const QString d2 = tag(19);
    if (satzart == QLatin1String("Q")) {
        // Captures the two days by reference and is used only inside this branch, while both still
        // exist.
        auto ehp = [&](const char* pos, const char* anzahl, const char* betrag) {
            return demo302Segment("6EHP14",
                9,
                {{2, QStringLiteral("68")},
                    {3, QStringLiteral("12000")},
                    {4, QString::fromUtf8(pos)},
                    {5, QString::fromUtf8(anzahl)},
                    {6, QString::fromUtf8(betrag)},
                    {7, d1},
                    {8, d2}});
        };
        // The total follows from the positions: 7 times 85,50 is 598,50, and with 12,00 it makes
        // 610,50.
        return {demo302Liste({ehp("6800000001", "7,00", "85,50"), txt("Kurzzeitpflege je Tag")}),
            demo302Liste({ehp("6800000002", "1,00", "12,00")}),
            dia("I63.9", "Hirninfarkt"),
            skz("KZP-2026-3", "Q1"),
            demo302Segment("6BES6A", 8, {{2, QStringLiteral("610,50")}})};
    }
    if (satzart == QLatin1String("E")) {
        // From version 16 on the VAT segment is another one: "6MWS16" has the amount in 3 and the
        // rate in 4, the older "6MWS" a key in 2 and the amount in 3. Element 2 of the newer one
        // is left unset.
        const bool v16 = version >= 16;
        // One transport service. The kilometres are passed as text and stay empty for a flat
        // charge, which has no distance. The times 0800 and 0845 are fixed and agree with the 45
        // in element 11.
        auto ekt = [&](const char* pos, const char* anzahl, const char* betrag, const char* km) {
            return demo302Segment("6EKT06",
                12,
                {{2, QStringLiteral("41")},
                    {3, QStringLiteral("12005")},
                    {4, QString::fromUtf8(pos)},
                    {5, QString::fromUtf8(anzahl)},
                    {6, QString::fromUtf8(betrag)},
                    {7, d1},
                    {8, QString::fromUtf8(km)},
                    {9, QStringLiteral("0800")},
                    {10, QStringLiteral("0845")},
                    {11, QStringLiteral("45")}});
        };
        // Describes one journey from `von` to `nach`. Its identification ties it to the co-payment
        // segment with the same one.
        auto ktl = [](const char* ident, const char* von, const char* nach) {
            return demo302Segment("6KTL06",
                11,
                {{2, QString::fromUtf8(ident)},
                    {3, QString::fromUtf8(von)},
                    {4, QStringLiteral("20095")},
                    {5, QStringLiteral("D")},
                    {6, QStringLiteral("Erika Mustermann")},
                    {7, QString::fromUtf8(nach)},
                    {8, QStringLiteral("20246")},
                    {9, QStringLiteral("D")},
                    {10, QStringLiteral("Universitätsklinikum")}});
        };
        auto zuk = [](const char* ident, const char* brutto, const char* zuzahlung) {
            return demo302Segment("6ZUK06",
                6,
                {{2, QString::fromUtf8(ident)},
                    {3, QString::fromUtf8(brutto)},
                    {4, QStringLiteral("01")},
                    {5, QString::fromUtf8(zuzahlung)}});
        };
        // The identification has three digits from version 7 on and two before, "001" against
        // "01". Journey and co-payment take it from the same variable, so they cannot drift apart.
        const QString id1 = version >= 7 ? QStringLiteral("001") : QStringLiteral("01");
        const QString id2 = version >= 7 ? QStringLiteral("002") : QStringLiteral("02");
        // Two journeys, out and back with the addresses swapped, each as journey, positions,
        // co-payment. The first is 18 times 0,35, so 6,30, plus 0,44 VAT and 25,00, together
        // 31,74; the second is 6,30. That gives the total of 38,04, and twice 5,00 gives the
        // co-payment of 10,00. The byte arrays behind `constData()` live until the end of this
        // statement, long enough for `ktl` and `zuk` to copy them.
        return {demo302Liste({ktl(id1.toUtf8().constData(), "Lindenweg 3", "Martinistraße 52"),
                    demo302Liste({ekt("4100000001", "18,00", "0,35", "18"),
                        txt("Krankenfahrt je Kilometer"),
                        v16 ? demo302Segment("6MWS16", 5, {{3, QStringLiteral("0,44")}, {4, QStringLiteral("07,00")}})
                            : demo302Segment("6MWS", 5, {{2, QStringLiteral("2")}, {3, QStringLiteral("0,44")}})}),
                    demo302Liste({ekt("4100000002", "1,00", "25,00", "")}),
                    zuk(id1.toUtf8().constData(), "31,74", "5,00"),
                    ktl(id2.toUtf8().constData(), "Martinistraße 52", "Lindenweg 3"),
                    demo302Liste({ekt("4100000001", "18,00", "0,35", "18")}),
                    zuk(id2.toUtf8().constData(), "6,30", "5,00")}),
            demo302Segment("6ZKT06",
                8,
                {{2, QStringLiteral("999999999")},
                    {3, QStringLiteral("123456789")},
                    {4, QStringLiteral("3")},
                    {5, d2}}),
            skz("KT-2026-44", "E1"),
            demo302Segment("6BES5", 8, {{2, QStringLiteral("38,04")}, {3, QStringLiteral("10,00")}})};
    }
    if (satzart == QLatin1String("F")) {
        // From version 7 on the days are wrapped in a group headed by "HEB07"; before that they
        // stand directly in the result.
        const bool heb = version >= 7;
        // Element 7 is skipped and stays unset; the times begin at 8.
        auto ehb = [&](const char* art, const char* anzahl, const char* betrag, const char* von, const char* bis) {
            return demo302Segment("6EHB06",
                20,
                {{2, QStringLiteral("50")},
                    {3, QStringLiteral("00000")},
                    {4, QString::fromUtf8(art)},
                    {5, QString::fromUtf8(anzahl)},
                    {6, QString::fromUtf8(betrag)},
                    {8, QString::fromUtf8(von)},
                    {9, QString::fromUtf8(bis)},
                    {10, QStringLiteral("60")}});
        };
        // One day of treatment: the date segment, followed by a list of its own with the services
        // of that day. This adds one level of nesting compared with the other forms.
        auto hel = [](const QString& datum, std::vector<Variant> zeilen) {
            return demo302Liste({demo302Segment("6HEL06", 3, {{2, datum}}), demo302Liste(std::move(zeilen))});
        };
        // 2,66 is 7 percent of 38,00, the one service of the second day, where this segment is
        // placed. The layout changes with version 16 in the same way as for transport.
        const Variant mws = version >= 16
            ? demo302Segment("6MWS16", 5, {{3, QStringLiteral("2,66")}, {4, QStringLiteral("07,00")}})
            : demo302Segment("6MWS", 5, {{2, QStringLiteral("2")}, {3, QStringLiteral("2,66")}});
        const Variant tag1 = hel(d1,
            {ehb("01100", "1,00", "38,00", "0800", "0900"),
                txt("Hausbesuch"),
                ehb("01200", "1,00", "12,00", "0900", "0930")});
        const Variant tag2 = hel(d2, {ehb("01100", "1,00", "38,00", "1000", "1100"), mws});
        std::vector<Variant> l;
        if (heb)
            l.push_back(demo302Liste(
                {demo302Segment("HEB07", 4, {{2, QStringLiteral("330100067")}, {3, QStringLiteral("260200013")}}),
                    tag1,
                    tag2}));
        else
            l = {tag1, tag2};
        // Version 6 names the two numbers 330100067 and 260200013 in this segment, at 2 and 5.
        // "6ZHB07" leaves both out, since from version 7 on the group head "HEB07" already carries
        // them.
        l.push_back(version == 6 ? demo302Segment("6ZHB06",
                        11,
                        {{2, QStringLiteral("330100067")},
                            {3, QStringLiteral("999999999")},
                            {4, QStringLiteral("123456789")},
                            {5, QStringLiteral("260200013")},
                            {6, QStringLiteral("1")},
                            {7, tag(40)},
                            {8, QStringLiteral("0412")},
                            {9, tag(41)},
                            {10, QStringLiteral("1")}})
                                 : demo302Segment("6ZHB07",
                                     11,
                                     {{3, QStringLiteral("999999999")},
                                         {4, QStringLiteral("123456789")},
                                         {6, QStringLiteral("1")},
                                         {7, tag(40)},
                                         {8, QStringLiteral("0412")},
                                         {9, tag(41)},
                                         {10, QStringLiteral("1")}}));
        l.push_back(dia("O80", "Spontangeburt"));
        l.push_back(skz("HEB-2026-2", "F1"));
        // The first day comes to 38,00 and 12,00, the second to 38,00 and 2,66 VAT, together
        // 90,66.
        l.push_back(demo302Segment("6BES5", 8, {{2, QStringLiteral("90,66")}}));
        return l;
    }
    if (satzart.isEmpty()) {
        const bool v16 = version >= 16;
        // Three digits are used for versions 7 to 20 and two outside that range; unlike for
        // transport, there is an upper limit. The same `id` goes into the positions and the
        // co-payment segment.
        const QString id = version >= 7 && version <= 20 ? QStringLiteral("001") : QStringLiteral("01");
        // Elements 8 and 10 are left unset. The co-payment in 11 is empty for a position without
        // one.
        auto enf = [&](const char* pos, const char* anzahl, const char* betrag, const char* zuzahlung) {
            return demo302Segment("6ENF06",
                15,
                {{2, id},
                    {3, QString::fromUtf8(pos)},
                    {4, QStringLiteral("55")},
                    {5, QStringLiteral("23000")},
                    {6, QString::fromUtf8(anzahl)},
                    {7, QString::fromUtf8(betrag)},
                    {9, d1},
                    {11, QString::fromUtf8(zuzahlung)}});
        };
        // The two usual positions come first, which the insertion further down relies on. Their
        // sum is 512,00 plus 7 percent VAT of 35,84 plus twice 24,50, thus 596,84; the co-payment
        // of 10,00 is stated separately in the totals.
        std::vector<Variant> l {
            demo302Liste({enf("5500000001", "1,00", "512,00", "10,00"),
                demo302Segment("6SUT5",
                    8,
                    {{2, QStringLiteral("12")},
                        {3, QStringLiteral("0800")},
                        {4, QStringLiteral("1200")},
                        {5, QStringLiteral("240")},
                        {6, d1},
                        {7, d2}}),
                txt("Heimdialyse je Woche"),
                v16 ? demo302Segment("6MWS16", 5, {{3, QStringLiteral("35,84")}, {4, QStringLiteral("07,00")}})
                    : demo302Segment("6MWS", 5, {{2, QStringLiteral("2")}, {3, QStringLiteral("35,84")}})}),
            demo302Liste({enf("5500000002", "2,00", "24,50", "")}),
            demo302Segment("6ZUZ5",
                8,
                {{2, id},
                    {3, QStringLiteral("512,00")},
                    {4, QStringLiteral("01")},
                    {5, QStringLiteral("10,00")},
                    {6, QStringLiteral("0,00")},
                    {7, QStringLiteral("1")}}),
            demo302Segment("6ZUV06",
                12,
                {{2, QStringLiteral("123456789")},
                    {3, QStringLiteral("999999999")},
                    {4, d2},
                    {5, QStringLiteral("3")},
                    {6, QStringLiteral("0")},
                    {7, QStringLiteral("0")},
                    {10, QStringLiteral("0")}}),
            dia("N18.5", "Chronische Nierenkrankheit, Stadium 5"),
            skz("DIA-2026-8", "G1"),
            demo302Segment("6BES5",
                8,
                {{2, QStringLiteral("596,84")},
                    {3, QStringLiteral("10,00")},
                    {4, QStringLiteral("10,00")},
                    {5, QStringLiteral("0,00")},
                    {6, QStringLiteral("0,00")}})};
        std::vector<Variant> weitere;
        // Counting starts at 2 because two positions are already there: a wish for 5 adds three,
        // while 0, 1 and 2 add none.
        for (int n = 2; n < demo302Positionen(); ++n)
            weitere.push_back(demo302Liste({enf("5500000002", "1,00", "24,50", "")}));
        // The additional positions go directly behind the two usual ones and before the co-payment
        // segment, so that all positions stay together at the front.
        l.insert(l.begin() + 2, weitere.begin(), weitere.end());
        return l;
    }
    if (satzart == QLatin1String("O")) {
        // The distance in element 7 is text and empty for a service without a journey.
        auto esp = [&](const char* pos, const char* betrag, const char* km) {
            return demo302Segment("6ESP09",
                8,
                {{2, QStringLiteral("66")},
                    {3, QStringLiteral("12000")},
                    {4, QString::fromUtf8(pos)},
                    {5, QStringLiteral("1,00")},
                    {6, QString::fromUtf8(betrag)},
                    {7, QString::fromUtf8(km)}});
        };
        // Begin and end lie on the same day, so one date fills elements 2 and 4. Both calls span
        // an hour, 0900 to 1000 and 1500 to 1600, which fits the fixed 60 in element 6.
        auto zzl = [&](const QString& datum, const char* von, const char* bis, const char* einsatz) {
            return demo302Segment("6ZZL09",
                8,
                {{2, datum},
                    {3, QString::fromUtf8(von)},
                    {4, datum},
                    {5, QString::fromUtf8(bis)},
                    {6, QStringLiteral("60")},
                    {7, QString::fromUtf8(einsatz)}});
        };
        // The date segment leads this form, ahead of the positions. Prescription, diagnosis and
        // approval form one group here instead of standing singly. The prescribed period runs from
        // 25 days ago to yesterday and so encloses both days of service. The total is 185,00 plus
        // 95,00.
        return {demo302Segment("6ERS09", 3, {{2, tag(25)}}),
            demo302Liste({esp("6600000001", "185,00", "12"),
                txt("Palliativärztliche Beratung"),
                zzl(d1, "0900", "1000", "E-001"),
                zzl(d2, "1500", "1600", "E-002")}),
            demo302Liste({esp("6600000002", "95,00", "")}),
            demo302Liste({demo302Segment("6ZSP09",
                              9,
                              {{2, QStringLiteral("999999999")},
                                  {3, QStringLiteral("123456789")},
                                  {4, d1},
                                  {6, tag(25)},
                                  {7, tag(1)}}),
                dia("C34.9", "Bösartige Neubildung der Lunge"),
                skz("SAPV-2026-5", "O1")}),
            demo302Segment("6BES6A", 8, {{2, QStringLiteral("280,00")}})};
    }
    if (satzart == QLatin1String("P")) {
        auto egv = [&](const char* pos, const char* betrag) {
            return demo302Segment("6EGV13",
                9,
                {{2, QStringLiteral("67")},
                    {3, QStringLiteral("12000")},
                    {4, QString::fromUtf8(pos)},
                    {5, QStringLiteral("1,00")},
                    {6, QString::fromUtf8(betrag)},
                    {7, d1},
                    {8, d2}});
        };
        // Consultations stand beside the positions, not inside them, and cover the same two days.
        auto ibp = [&](const char* art, const char* anzahl, const char* berater) {
            return demo302Segment("6IBP13",
                7,
                {{2, QString::fromUtf8(art)},
                    {3, d1},
                    {4, d2},
                    {5, QString::fromUtf8(anzahl)},
                    {6, QString::fromUtf8(berater)}});
        };
        // The second position carries two texts, so the form is also shown with more than one text
        // per position. The total of 200,00 is 120,00 plus 80,00.
        return {demo302Liste({egv("6700000001", "120,00"), txt("Erstgespräch")}),
            demo302Liste({egv("6700000002", "80,00"), txt("Fallbesprechung mit dem Hausarzt"), txt("Dokumentation")}),
            ibp("1", "2", "Dr. Anna Berger"),
            ibp("2", "1", "Dr. Anna Berger"),
            demo302Segment("6BES6A", 8, {{2, QStringLiteral("200,00")}})};
    }
    if (satzart == QLatin1String("R")) {
        // One care service on day `d1`; the quantity is in hours for the first position, which its
        // shifts have to bear out.
        auto ahk = [&](const char* pos, const char* anzahl, const char* betrag) {
            return demo302Segment("6AHK19",
                9,
                {{2, QStringLiteral("65")},
                    {3, QStringLiteral("00000")},
                    {4, QString::fromUtf8(pos)},
                    {5, QString::fromUtf8(anzahl)},
                    {6, QString::fromUtf8(betrag)},
                    {7, d1},
                    {8, QStringLiteral("1")}});
        };
        // One shift of a carer with begin, end and duration, all as four digits. The duration is
        // not computed and has to be given to match: 0600 to 1400 is 0800.
        auto ask = [](const char* nummer, const char* von, const char* bis, const char* dauer) {
            return demo302Segment("6ASK19",
                6,
                {{2, QString::fromUtf8(nummer)},
                    {3, QString::fromUtf8(von)},
                    {4, QString::fromUtf8(bis)},
                    {5, QString::fromUtf8(dauer)}});
        };
        std::vector<Variant> weitere;
        // As for the form without a letter, the loop starts at 2 for the two usual positions. Each
        // additional one is a single hour with a matching shift, 0600 to 0700.
        for (int i = 2; i < demo302Positionen(); ++i)
            weitere.push_back(demo302Liste({ahk("650001", "1,00", "52,40"), ask("100200300", "0600", "0700", "0100")}));
        // The two shifts of 8 and 4 hours give the quantity of 12,00. Twelve times 52,40 is
        // 628,80, and with 35,00 it reaches the total of 663,80.
        std::vector<Variant> l {demo302Liste({ahk("650001", "12,00", "52,40"),
                                    ask("100200300", "0600", "1400", "0800"),
                                    ask("100200301", "1400", "1800", "0400"),
                                    txt("Intensivpflege je Stunde")}),
            demo302Liste({ahk("650002", "1,00", "35,00")})};
        // Has to happen before prescription and totals are appended, since those must follow the
        // last position.
        l.insert(l.end(), weitere.begin(), weitere.end());
        // Goes over a temporary vector, which lives until the loop ends, and moves its elements
        // out. Looping over the braces directly would give constant elements that could not be
        // moved.
        for (Variant& v : std::vector<Variant> {
                 demo302Liste(
                     {demo302Segment(
                          "6ZHK06", 8, {{2, QStringLiteral("999999999")}, {3, QStringLiteral("123456789")}, {4, d1}}),
                         dia("J96.1", "Chronische respiratorische Insuffizienz"),
                         dia("G12.2", "Motoneuron-Krankheit"),
                         skz("AKI-2026-12", "R1")}),
                 demo302Segment("6BES", 8, {{2, QStringLiteral("663,80")}})})
            l.push_back(std::move(v));
        return l;
    }
    if (satzart == QLatin1String("S")) {
        // Date `d1` fills both 8 and 10, as begin and end are on one day; the times frame one hour
        // in either call, in line with the 60 in element 12.
        auto emp = [&](const char* pos, const char* anzahl, const char* betrag, const char* von, const char* bis) {
            return demo302Segment("6EMP19",
                13,
                {{2, QStringLiteral("65")},
                    {3, QStringLiteral("12000")},
                    {4, QString::fromUtf8(pos)},
                    {5, QString::fromUtf8(anzahl)},
                    {6, QString::fromUtf8(betrag)},
                    {7, QStringLiteral("123456789")},
                    {8, d1},
                    {9, QString::fromUtf8(von)},
                    {10, d1},
                    {11, QString::fromUtf8(bis)},
                    {12, QStringLiteral("60")}});
        };
        // The total is 45,00 plus twice 20,00, thus 85,00. Here nothing but the totals follows the
        // positions.
        return {demo302Liste({emp("6500000001", "1,00", "45,00", "0900", "1000"), txt("Beratung im Modellvorhaben")}),
            demo302Liste({emp("6500000002", "2,00", "20,00", "1100", "1200")}),
            demo302Segment("6BES", 8, {{2, QStringLiteral("85,00")}})};
    }
    // An unknown letter gives an empty list and no error. demo302WeitereGruppenFüllen uses this to
    // ask whether a form is handled here, so a handled form must never return an empty list.
    return {};
}

void demo302WeitereGruppenFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten)
{
    // The providers are inserted even when no messages are wanted, and before the messages that
    // refer to them by IK.
    for (const Anbieter& a : anbieter)
        einfügen("Leistungserbringer",
            {{"IK", QString::fromUtf8(a.ik)},
                {"Name", QString::fromUtf8(a.name)},
                // The providers' addresses were the town alone.
                {"Straße", QString::fromUtf8(a.straße)},
                {"PLZ", QString::fromUtf8(a.plz)},
                {"Ort", QStringLiteral("Musterstadt")},
                {"KrankenhausNr", 0},
                {"GesetzesVorlage", 2},
                {"Abrechnungscode", QString::fromUtf8(a.code)},
                {"Tarifkennzeichen", QString::fromUtf8(a.tarif)},
                {"RechnungsArt", QString::fromUtf8(a.rechnungsArt)},
                {"Aktiv", true}});
    if (!nachrichten)
        return;
    // Leaves out variants whose form has no services here. `mid(6)` cuts the letter off: "SLLA18F"
    // gives "F", "SLLA16" an empty string, which is a form of its own. Version 0 will do for the
    // question, because the version changes the content of a form but not whether it has any.
    for (const DemoNachricht& n : demoNachrichten)
        if (!demo302WeitereLeistungen(QString::fromUtf8(n.variante).mid(6), 0).empty())
            demo302NachrichtAnlegen(db, QString::fromUtf8(n.variante), QString::fromUtf8(n.ik));
}

} // namespace platform::server
