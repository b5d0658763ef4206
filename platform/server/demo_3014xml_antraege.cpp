// SPDX-License-Identifier: GPL-3.0-or-later
// The extension requests ATV and the phase-change requests APW with their answers AAV and AAP
// of the rehabilitation clinic's demo: the request of each family with diagnoses, companion and
// children, an old request with the period fields of the versions up to 4, and the answers bound
// to their requests by the document ids.
#include "platform/server/demo_3014xml_antraege.h"

#include "platform/server/datenbank.h"
#include "platform/server/demo_3014xml.h"
#include "platform/server/demo_3014xml_bauer.h"
#include "platform/server/demo_3014xml_kasse.h"

#include <QDate>
#include <QSqlQuery>

namespace platform::server
{

using platform::automation::Variant;

namespace
{

using namespace rehaxml;

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

/// The header of a message between the clinic and the payer of family KV or RV (or MV), created
/// `tage` days from today.
Variant kopf(bool vonKlinik, bool rv, int tage, const char* fallNr, bool mv = false)
{
    return rehaxml::kopf(vonKlinik, rv, tag(tage) + s(rv || mv ? "101500" : "093000"), fallNr, mv);
}

Variant versicherte(bool rv)
{
    return rv ? rehaXmlSegment("rxVRS_ALL", {{5, s("Rente")}, {8, s("Rudolf")}, {10, s("19620315")}})
              : rehaXmlSegment("rxVRS_ALL", {{5, s("Reha")}, {8, s("Karla")}, {10, s("19620315")}});
}

Variant dokumente(const char* dokId, const char* refId)
{
    return rehaXmlSegment("rxDOKID", {{2, s(dokId)}, {4, s(refId)}});
}

/// The request of a health insurer in version 11: 14 more all-day ambulant days, two diagnoses,
/// a companion and two children.
std::vector<Variant> antragKV11()
{
    return {Variant::null(),
        kopf(true, false, -3, "RX-KV-1"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}, {4, s("2026")}}),
        versicherte(false),
        rehaXmlSegment("rxLBS", {{5, s("Spender")}, {8, s("Sven")}, {10, s("19700101")}}),
        rehaXmlSegment("rxVER_ATV", {{9, s("2")}, {13, s("14")}, {14, tag(11)}, {15, s("20")}, {17, tag(11)}}),
        rehaXmlSegment("rxDIA",
            {{2, s("M54.5")}, {3, s("B")}, {4, s("G")}, {5, s("1")}, {7, s("M51.2")}, {8, s("L")}, {9, s("V")}}),
        rehaXmlSegment("rxDIA", {{2, s("M17.1")}, {3, s("L")}, {4, s("G")}}),
        rehaXmlSegment("rxBPS", {{5, s("Begleiter")}, {8, s("Bernd")}, {10, s("19600101")}, {26, s("1")}}),
        rehaXmlSegment("rxKND", {{2, s("Kind")}, {3, s("Klara")}, {6, s("20150301")}, {7, s("J")}}),
        rehaXmlSegment("rxKND", {{2, s("Kind")}, {3, s("Konrad")}, {6, s("20170505")}, {7, s("N")}}),
        dokumente("DOK-ATV-KV", "")};
}

/// The request of a pension insurer in version 7: addiction therapy (treatment kind "3") with two
/// therapies and an ambulant period.
std::vector<Variant> antragRV7()
{
    return {Variant::null(),
        kopf(true, true, -2, "RX-RV-1"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("02")}, {4, s("2026")}}),
        versicherte(true),
        rehaXmlSegment("rxVER_ATV",
            {{6, s("2")}, {9, s("3")}, {16, s("21")}, {17, tag(20)}, {18, s("1")}, {19, s("10")}, {20, tag(30)}}),
        rehaXmlSegment("rxDIA", {{2, s("F10.2")}, {3, s("")}, {4, s("G")}}),
        rehaXmlSegment("rxTHE", {{2, s("01")}, {3, s("10")}}),
        rehaXmlSegment("rxTHE", {{2, s("02")}, {3, s("5")}}),
        dokumente("DOK-ATV-RV", "")};
}

/// An old request of version 3, already sent: the days and the end date of the old layout.
std::vector<Variant> antragKV3()
{
    return {Variant::null(),
        kopf(true, false, -60, "RX-KV-1"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}, {4, s("2025")}}),
        versicherte(false),
        rehaXmlSegment("rxVER_ATV", {{3, s("7")}, {4, tag(-50)}, {6, s("1")}, {9, s("2")}}),
        rehaXmlSegment("rxDIA", {{2, s("M54.5")}, {3, s("B")}, {4, s("G")}})};
}

/// A request of version 4, with `alteFelder` stored with the old period fields, which the form
/// moves into the fields of the treatment kind; else with them there, as the form writes it.
std::vector<Variant> antragKV4(bool alteFelder)
{
    const int tage = alteFelder ? 3 : 13;
    return {Variant::null(),
        kopf(true, false, -40, "RX-KV-1"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}, {4, s("2025")}}),
        versicherte(false),
        rehaXmlSegment("rxVER_ATV",
            {{tage, s("14")}, {tage + 1, tag(-20)}, {6, s("1")}, {9, s("2")}, {11, s("1")}, {12, tag(-41)}}),
        rehaXmlSegment("rxDIA", {{2, s("M54.5")}, {3, s("B")}, {4, s("G")}}),
        rehaXmlSegment("rxKND", {{2, s("Kind")}, {3, s("Klara")}, {6, s("20150301")}, {7, s("J")}})};
}

/// The health insurer's answer in version 11 to the request of version 11, with a reason of two
/// lines, the companion and the children of the request.
std::vector<Variant> antwortKV11()
{
    return {Variant::null(),
        kopf(false, false, -1, "RX-KV-1"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}}),
        versicherte(false),
        rehaXmlSegment("rxLBS", {{5, s("Spender")}, {8, s("Sven")}, {10, s("19700101")}}),
        rehaXmlSegment("rxVER_AAV",
            {{2, s("1")},
                {5, s("Verlängerung bewilligt.\r\nBitte Entlassungsbericht nachreichen.")},
                {7, tag(-1)},
                {8, s("5")},
                {9, s("2")},
                {13, s("14")},
                {14, tag(11)},
                {15, s("20")},
                {16, s("10")},
                {17, tag(11)}}),
        rehaXmlSegment("rxBPS", {{3, s("1")}, {5, s("Begleiter")}, {8, s("Bernd")}, {10, s("19600101")}, {26, s("1")}}),
        rehaXmlSegment("rxKND", {{2, s("Kind")}, {3, s("Klara")}, {6, s("20150301")}, {7, s("J")}}),
        rehaXmlSegment("rxKND", {{2, s("Kind")}, {3, s("Konrad")}, {6, s("20170505")}, {7, s("N")}}),
        dokumente("DOK-AAV-KV", "DOK-ATV-KV")};
}

/// The pension insurer's answer in version 7 with the addiction therapies.
std::vector<Variant> antwortRV7()
{
    return {Variant::null(),
        kopf(false, true, -1, "RX-RV-1"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("02")}}),
        versicherte(true),
        rehaXmlSegment("rxVER_AAV",
            {{2, s("2")},
                {5, s("Nur teilweise bewilligt.")},
                {7, tag(-1)},
                {9, s("3")},
                {16, s("14")},
                {17, tag(14)},
                {18, s("1")},
                {19, s("10")},
                {20, tag(30)}}),
        rehaXmlSegment("rxTHE", {{2, s("03")}, {3, s("8")}}),
        dokumente("DOK-AAV-RV", "DOK-ATV-RV")};
}

/// An old answer of version 4, already sent: the days and the change date of the old layout.
std::vector<Variant> antwortKV4()
{
    return {Variant::null(),
        kopf(false, false, -35, "RX-KV-1"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}}),
        versicherte(false),
        rehaXmlSegment("rxVER_AAV",
            {{2, s("1")},
                {3, s("14")},
                {4, tag(-20)},
                {5, s("Bewilligt.")},
                {6, s("1")},
                {7, tag(-35)},
                {8, s("5")},
                {9, s("2")},
                {10, s("12")},
                {11, s("1")},
                {12, tag(-41)}}),
        rehaXmlSegment("rxKND", {{2, s("Kind")}, {3, s("Klara")}, {6, s("20150301")}, {7, s("J")}})};
}

/// The phase-change request of version 11 with the living donor, and an old one of version 5.
std::vector<Variant> phasenwechsel(int version)
{
    std::vector<Variant> e {Variant::null(),
        kopf(true, false, version == 11 ? -2 : -70, "RX-KV-1"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}}),
        versicherte(false),
        rehaXmlSegment("rxVER_APW", {{6, s("1")}, {12, tag(version == 11 ? 5 : -60)}})};
    if (version == 11) {
        e.push_back(rehaXmlSegment("rxLBS", {{5, s("Spender")}, {8, s("Sven")}, {10, s("19700101")}, {14, s("Dr.")}}));
        e.push_back(dokumente("DOK-APW-KV", ""));
    }
    return e;
}

/// The answer to the phase change, with a reason of two lines, or without a reason.
std::vector<Variant> phasenwechselAntwort(int version)
{
    std::vector<Variant> e {Variant::null(),
        kopf(false, false, version == 11 ? -1 : -65, "RX-KV-1"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}}),
        versicherte(false),
        rehaXmlSegment("rxVER_AAP",
            {{2, s("1")},
                {5,
                    version == 11
                        ? s("Dem Phasenwechsel wird zugestimmt.\r\nDie Kostenzusage gilt ab dem Änderungsdatum.")
                        : QString()},
                {7, tag(version == 11 ? -1 : -65)},
                {12, tag(version == 11 ? 5 : -60)}})};
    if (version == 11)
        e.push_back(dokumente("DOK-AAP-KV", "DOK-APW-KV"));
    return e;
}

/// A cancellation: by the facility (ABE) with its reason and, for KV from version 9, an
/// explanation of two lines, or by the payer (ABK) with the reason (KV) or treatment kind (RV).
std::vector<Variant> absage(bool einrichtung, bool rv, int version, const char* fallNr, bool mv = false)
{
    rv = rv || mv;
    QList<std::pair<qint32, QString>> abs {{2, tag(-1)}};
    if (einrichtung) {
        abs.append({3, s("1")});
        if (rv && version >= 8)
            abs.append({4, s("2")});
        if (!rv && version >= 9)
            abs.append({5, s("Der Versicherte hat die Maßnahme abgesagt.\r\nEin neuer Termin folgt.")});
    } else if (!rv) {
        abs.append({3, s("2")});
    } else if (version >= 8) {
        abs.append({4, s("1")});
    }
    Variant a = rehaXmlSegment("rxABS", {});
    for (const auto& [i, w] : abs)
        a.array().set(i, Variant(w));
    Variant k = kopf(einrichtung, rv, -1, fallNr, mv);
    return {Variant::null(), k, rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}}), versicherte(rv), a};
}

/// The extension of a cost commitment: the pension insurer's request (AVK) or notice (ANV) of
/// versions 7 and 8 with the layout "rxVER_ANV", and the payer's answer (AAK) with a reason of two
/// lines; the treatment kind from version 8 on, but in the health-insurance family, whose layout
/// has none. An answer of the health insurer answers no request of its own family.
std::vector<Variant> kostenzusage(const char* art, int version, const char* familie = "RV")
{
    const bool antwort = QByteArray(art) == "AAK";
    const bool kv = QByteArray(familie) == "KV";
    const bool mv = QByteArray(familie) == "MV";
    QList<std::pair<qint32, QString>> ver;
    if (antwort)
        ver = {{2, s("1")},
            {3, s("14")},
            {4, tag(20)},
            {5, s("Der Verlängerung wird zugestimmt.\r\nBitte Abschlussbericht senden.")}};
    else
        ver = {{3, s("14")}, {4, tag(20)}};
    if (version >= 8 && !kv)
        ver.append({9, s("2")});
    Variant v = rehaXmlSegment(antwort ? "rxVER_AAK" : "rxVER_ANV", {});
    for (const auto& [i, w] : ver)
        v.array().set(i, Variant(w));
    std::vector<Variant> e {Variant::null(),
        kopf(!antwort,
            !kv,
            antwort ? -1 : -3,
            kv       ? "RX-KV-1"
                : mv ? "RX-MV-1"
                     : "RX-RV-1",
            mv),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("02")}}),
        versicherte(!kv),
        v};
    if (version >= 8)
        e.push_back(kv    ? dokumente("DOK-AAK-KV", "")
                : antwort ? dokumente("DOK-AAK-RV", "DOK-AVK-RV")
                          : dokumente(mv ? "DOK-ANV-MV" : "DOK-AVK-RV", ""));
    return e;
}

} // namespace

std::vector<Variant> rehaXmlAntragDemoSegmente(const QString& kennung)
{
    static const Bauer bauer[] = {{"ATV_KV3", antragKV3},
        // The sent request as the form writes it; the demo's own keeps the old fields to be moved.
        {"ATV_KV4", [] { return antragKV4(false); }},
        {"AAV_KV4", antwortKV4},
        {"ATV_KV11", antragKV11},
        {"AAV_KV11", antwortKV11},
        {"ATV_RV7", antragRV7},
        {"AAV_RV7", antwortRV7},
        {"APW_KV5", [] { return phasenwechsel(5); }},
        {"AAP_KV5", [] { return phasenwechselAntwort(5); }},
        {"APW_KV11", [] { return phasenwechsel(11); }},
        {"AAP_KV11", [] { return phasenwechselAntwort(11); }},
        {"ABE_KV11", [] { return absage(true, false, 11, "RX-KV-1"); }},
        {"ABE_RV8", [] { return absage(true, true, 8, "RX-RV-1"); }},
        {"ABE_KV8", [] { return absage(true, false, 8, "RX-KV-1"); }},
        {"ABK_KV8", [] { return absage(false, false, 8, "RX-KV-1"); }},
        {"ABK_RV8", [] { return absage(false, true, 8, "RX-RV-1"); }},
        {"ABK_KV7", [] { return absage(false, false, 7, "RX-KV-1"); }},
        {"AVK_RV7", [] { return kostenzusage("AVK", 7); }},
        {"AVK_RV8", [] { return kostenzusage("AVK", 8); }},
        {"ANV_RV7", [] { return kostenzusage("ANV", 7); }},
        {"ANV_RV8", [] { return kostenzusage("ANV", 8); }},
        {"AAK_RV8", [] { return kostenzusage("AAK", 8); }},
        {"AAK_KV11", [] { return kostenzusage("AAK", 11, "KV"); }},
        {"ABE_MV11", [] { return absage(true, false, 11, "RX-MV-1", true); }},
        {"ANV_MV11", [] { return kostenzusage("ANV", 11, "MV"); }}};
    // The other versions of the messages whose builders follow the version.
    return gebaut(bauer, kennung, [](const Variante& v) -> Segmente {
        const bool mv = v.familie == QLatin1String("MV");
        const bool rv = v.familie == QLatin1String("RV");
        const char* fallNr = mv ? "RX-MV-1" : rv ? "RX-RV-1" : "RX-KV-1";
        if (v.art == QLatin1String("ABE") || v.art == QLatin1String("ABK"))
            return absage(v.art == QLatin1String("ABE"), rv, v.version, fallNr, mv);
        // The requests and notices are the pension insurer's alone; the health insurer's answer
        // is the one of version 11 above.
        if ((v.art == QLatin1String("AVK") || v.art == QLatin1String("ANV") || v.art == QLatin1String("AAK"))
            && (rv || mv))
            return kostenzusage(v.art.toLatin1().constData(), v.version, mv ? "MV" : "RV");
        if (v.art == QLatin1String("APW"))
            return phasenwechsel(v.version);
        if (v.art == QLatin1String("AAP"))
            return phasenwechselAntwort(v.version);
        return {};
    });
}

void rehaXmlAntragDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, const rehaxml::Kassenfall* kasse)
{
    const RehaXmlAnlage anlegen(db, einfügen, kasse);
    const Fall kv = anlegen.fall("RX-KV-1");
    const Fall rv = anlegen.fall("RX-RV-1");
    if (kv.kh <= 0 || rv.kh <= 0)
        return;
    const QString m = QStringLiteral("M");
    const QString gesendet = QStringLiteral("S");
    anlegen(QStringLiteral("ATV_KV3"), antragKV3(), {"KH", "KK", kv.kh, kv.kk, gesendet});
    anlegen(QStringLiteral("ATV_KV4"), antragKV4(true), {"KH", "KK", kv.kh, kv.kk, gesendet});
    anlegen(QStringLiteral("AAV_KV4"), antwortKV4(), {"KK", "KH", kv.kh, kv.kk, gesendet});
    anlegen(QStringLiteral("ATV_KV11"), antragKV11(), {"KH", "KK", kv.kh, kv.kk, m});
    anlegen(QStringLiteral("AAV_KV11"), antwortKV11(), {"KK", "KH", kv.kh, kv.kk, m});
    anlegen(QStringLiteral("ATV_RV7"), antragRV7(), {"KH", "KK", rv.kh, rv.kk, m});
    anlegen(QStringLiteral("AAV_RV7"), antwortRV7(), {"KK", "KH", rv.kh, rv.kk, m});
    anlegen(QStringLiteral("APW_KV5"), phasenwechsel(5), {"KH", "KK", kv.kh, kv.kk, gesendet});
    anlegen(QStringLiteral("AAP_KV5"), phasenwechselAntwort(5), {"KK", "KH", kv.kh, kv.kk, gesendet});
    anlegen(QStringLiteral("APW_KV11"), phasenwechsel(11), {"KH", "KK", kv.kh, kv.kk, m});
    anlegen(QStringLiteral("AAP_KV11"), phasenwechselAntwort(11), {"KK", "KH", kv.kh, kv.kk, m});
    anlegen(QStringLiteral("ABE_KV11"), absage(true, false, 11, "RX-KV-1"), {"KH", "KK", kv.kh, kv.kk, m});
    anlegen(QStringLiteral("ABE_RV8"), absage(true, true, 8, "RX-RV-1"), {"KH", "KK", rv.kh, rv.kk, m});
    anlegen(QStringLiteral("ABE_KV8"), absage(true, false, 8, "RX-KV-1"), {"KH", "KK", kv.kh, kv.kk, gesendet});
    anlegen(QStringLiteral("ABK_KV8"), absage(false, false, 8, "RX-KV-1"), {"KK", "KH", kv.kh, kv.kk, m});
    anlegen(QStringLiteral("ABK_RV8"), absage(false, true, 8, "RX-RV-1"), {"KK", "KH", rv.kh, rv.kk, m});
    anlegen(QStringLiteral("ABK_KV7"), absage(false, false, 7, "RX-KV-1"), {"KK", "KH", kv.kh, kv.kk, m});
    for (const char* art : {"AVK", "ANV"}) {
        anlegen(QString::fromLatin1(art) + QStringLiteral("_RV7"),
            kostenzusage(art, 7),
            {"KH", "KK", rv.kh, rv.kk, gesendet});
        anlegen(QString::fromLatin1(art) + QStringLiteral("_RV8"), kostenzusage(art, 8), {"KH", "KK", rv.kh, rv.kk, m});
    }
    anlegen(QStringLiteral("AAK_RV8"), kostenzusage("AAK", 8), {"KK", "KH", rv.kh, rv.kk, m});
    // The notification procedure (MV) on its own case: a cancellation and an extension notice.
    const Fall mv = anlegen.fall("RX-MV-1");
    if (mv.kh > 0) {
        anlegen(QStringLiteral("ABE_MV11"), absage(true, false, 11, "RX-MV-1", true), {"KH", "KK", mv.kh, mv.kk, m});
        anlegen(QStringLiteral("ANV_MV11"), kostenzusage("ANV", 11, "MV"), {"KH", "KK", mv.kh, mv.kk, m});
    }
}

} // namespace platform::server
