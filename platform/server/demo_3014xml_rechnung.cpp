// SPDX-License-Identifier: GPL-3.0-or-later
// The invoices REC and payment records ZSZ of the rehabilitation clinic's demo: an invoice of
// each family with its fee lines (one of them a deduction), co-payment and payee, an old
// invoice of version 4, a credit, and the payer's records with their checked and paid lines;
// the error messages of both directions and the pseudonymised occupancy messages.
#include "platform/server/demo_3014xml_rechnung.h"

#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_3014xml.h"
#include "platform/server/demo_3014xml_bauer.h"
#include "platform/server/demo_3014xml_kasse.h"
#include "platform/server/schema.h"

#include <QDate>
#include <QSqlQuery>

#include <tuple>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

using namespace rehaxml;

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

Variant kopf(bool vonKlinik, bool rv, const char* fallNr)
{
    return rehaxml::kopf(vonKlinik, rv, tag(-1) + s("111500"), fallNr);
}

Variant versicherte(bool rv)
{
    return rv ? rehaXmlSegment("rxVRS_ALL", {{5, s("Rente")}, {8, s("Rudolf")}, {10, s("19620315")}})
              : rehaXmlSegment("rxVRS_ALL", {{5, s("Reha")}, {8, s("Karla")}, {10, s("19620315")}});
}

Variant entgelt(const char* schlüssel, const char* betrag, int von, int bis, const char* anzahl, const char* ohne)
{
    return rehaXmlSegment(
        "rxENT", {{2, s(schlüssel)}, {3, s(betrag)}, {4, tag(von)}, {5, tag(bis)}, {6, s(anzahl)}, {7, s(ohne)}});
}

Variant kontakt()
{
    return rehaXmlSegment("rxSAC",
        {{2, s("Frau Abrechnung")}, {18, s("0971 4711")}, {20, s("0971 4712")}, {21, s("abrechnung@reha.example")}});
}

/// The invoice of a health insurer in version 11: 21 days of stay, a deduction line (key with
/// "52" at characters 4 and 5), 14 days of co-payment, a contact, a living donor and the payee.
std::vector<Variant> rechnungKV11()
{
    return {Variant::null(),
        kopf(true, false, "RX-KV-1"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}}),
        kontakt(),
        versicherte(false),
        rehaXmlSegment("rxLBS", {{5, s("Spender")}, {8, s("Sven")}, {10, s("19700101")}}),
        rehaXmlSegment("rxREC",
            {{2, s("R-2026-0001")},
                {3, tag(-1)},
                {4, s("1")},
                {5, s("2")},
                {6, s("14")},
                {7, s("10,00")},
                {8, s("140,00")},
                {9, s("2860,00")},
                {10, s("EUR")},
                {11, s(Klinik)}}),
        entgelt("K1234567", "150,00", -24, -4, "21", "0"),
        entgelt("K1252001", "25,00", -24, -4, "2", "0"),
        rehaXmlSegment("rxDOKID", {{2, s("DOK-REC-KV")}})};
}

/// The invoice of a pension insurer in version 8 with the treatment kind, no living donor.
std::vector<Variant> rechnungRV8()
{
    return {Variant::null(),
        kopf(true, true, "RX-RV-1"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}}),
        versicherte(true),
        rehaXmlSegment("rxREC",
            {{2, s("R-2026-0002")},
                {3, tag(-2)},
                {4, s("1")},
                {5, s("1")},
                {6, s("0")},
                {7, s("0,00")},
                {9, s("3150,00")},
                {10, s("EUR")},
                {11, s(Klinik)},
                {13, s("1")}}),
        entgelt("R1234567", "150,00", -25, -5, "21", "0")};
}

/// An old invoice of version 4 (already sent) and a credit of version 10.
std::vector<Variant> rechnungKV(int version, bool gutschrift)
{
    return {Variant::null(),
        kopf(true, false, "RX-KV-1"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s(gutschrift ? "02" : "01")}}),
        versicherte(false),
        rehaXmlSegment("rxREC",
            {{2, s(gutschrift ? "G-2026-0001" : "R-2025-0099")},
                {3, tag(gutschrift ? -1 : -60)},
                {4, s(gutschrift ? "2" : "1")},
                {5, s("1")},
                {9, s(gutschrift ? "150,00" : "1500,00")},
                {10, s("EUR")},
                {11, s(version >= 4 ? Klinik : "")}}),
        entgelt("K1234567", "150,00", gutschrift ? -4 : -70, gutschrift ? -4 : -61, gutschrift ? "1" : "10", "0")};
}

/// The payer's payment record in version 11: the invoice with its two lines and the group of
/// the check with three lines as paid.
std::vector<Variant> zahlsatzKV11()
{
    return {Variant::null(),
        kopf(false, false, "RX-KV-1"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}}),
        kontakt(),
        versicherte(false),
        rehaXmlSegment("rxREC",
            {{2, s("R-2026-0001")},
                {3, tag(-1)},
                {4, s("1")},
                {5, s("2")},
                {6, s("14")},
                {7, s("10,00")},
                {8, s("140,00")},
                {9, s("2860,00")},
                {10, s("EUR")},
                {11, s(Klinik)}}),
        entgelt("K1234567", "150,00", -24, -4, "21", "0"),
        entgelt("K1252001", "25,00", -24, -4, "2", "0"),
        Variant(SafeArray::of({Variant::null(),
            rehaXmlSegment("rxZPR", {{2, s("2710,00")}, {3, s("1")}}),
            entgelt("K1234567", "150,00", -24, -11, "14", "0"),
            entgelt("K1234567", "140,00", -10, -4, "7", "0"),
            entgelt("K1252001", "25,00", -24, -4, "2", "0")})),
        rehaXmlSegment("rxDOKID", {{2, s("DOK-ZSZ-KV")}, {4, s("DOK-REC-KV")}})};
}

/// An old payment record of version 6 (already received): the contact of the family KV and a
/// check without paid lines.
std::vector<Variant> zahlsatzKV6()
{
    return {Variant::null(),
        kopf(false, false, "RX-KV-1"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}}),
        kontakt(),
        versicherte(false),
        rehaXmlSegment("rxREC",
            {{2, s("R-2025-0099")}, {3, tag(-60)}, {4, s("1")}, {9, s("1500,00")}, {10, s("EUR")}, {11, s(Klinik)}}),
        entgelt("K1234567", "150,00", -70, -61, "10", "0"),
        Variant(SafeArray::of({Variant::null(),
            rehaXmlSegment("rxZPR", {{2, s("1500,00")}, {3, s("2")}}),
            rehaXmlSegment("rxENT", {})}))};
}

/// An error message: the business case of the faulty message, its error entries and, with a
/// document, the faulty XML with its creation date and the treatment kind.
std::vector<Variant> fehlernachricht(bool vonKlinik, bool rv, bool dokument)
{
    std::vector<Variant> e {Variant::null(),
        kopf(vonKlinik, rv, rv ? "RX-RV-1" : "RX-KV-1"),
        // The processing code "10" is the normal case.
        rehaXmlSegment("rxADM_FHL", {{2, s("10")}, {3, s("01")}, {5, s("1")}, {6, s("11")}}),
        rehaXmlSegment("rxFHL",
            {{2, s("1")},
                {3, s("Das Pflichtfeld Rechnungsnummer fehlt.\r\nBitte ergänzen.")},
                {4, s("/REC/Rechnungsnummer")},
                {5, s("00204")},
                {6, s("REC")},
                {7, s("1")},
                {8, s("2")}}),
        rehaXmlSegment("rxFHL", {{2, s("2")}, {3, s("Der Entgeltbetrag ist ungültig.")}, {6, s("ENT")}, {7, s("2")}})};
    if (dokument)
        e.push_back(rehaXmlSegment("rxFDK",
            {{2,
                 s("<?xml version=\"1.0\"?>\r\n<kod:Kopfdaten><kod:Erstellungsdatum_Uhrzeit>2024-05-03T10:11:12"
                   "</kod:Erstellungsdatum_Uhrzeit></kod:Kopfdaten>")},
                {3, s(rv ? "1" : "")}}));
    e.push_back(rehaXmlSegment("rxDOKID", {{2, s(vonKlinik ? "DOK-FEH-KH" : "DOK-FEH-KK")}}));
    return e;
}

/// The pseudonymised person of the occupancy messages.
Variant pseudoVersicherte(const char* geburtsjahr)
{
    return rehaXmlSegment(
        "rxVRS_BEW", {{13, s("Bad Demo")}, {15, s("97688")}, {16, s("w")}, {17, s("D")}, {30, s(geburtsjahr)}});
}

/// The header of an occupancy message: no health insurance number.
Variant belegungsKopf(bool vonKlinik)
{
    Variant k = kopf(vonKlinik, false, "RX-KV-1");
    k.array().set(12, Variant(QString()));
    return k;
}

/// The payer's occupancy enquiry (ANB), the clinic's answer (AAB) or the payer's cancellation.
std::vector<Variant> belegung(const char* art, const char* geburtsjahr, int version)
{
    const QByteArray a(art);
    std::vector<Variant> e {Variant::null(),
        belegungsKopf(a == "AAB"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}, {4, s(a == "ANB" && version > 9 ? "2026" : "")}})};
    if (a == "AAB")
        e.push_back(kontakt());
    e.push_back(pseudoVersicherte(geburtsjahr));
    if (a == "ANB") {
        e.push_back(rehaXmlSegment(
            "rxANB", {{2, s("1")}, {3, s("1")}, {4, s("1")}, {5, tag(10)}, {6, tag(20)}, {7, s("21")}, {8, s("1")}}));
        if (version > 9) {
            e.push_back(rehaXmlSegment("rxDIA", {{2, s("M54.5")}, {7, s("M51.2")}}));
            e.push_back(rehaXmlSegment("rxDIA", {{2, s("M17.1")}}));
        }
        e.push_back(rehaXmlSegment("rxBPS", {{26, s("1")}, {30, s("1960")}, {27, s("2")}}));
        // Two children, the first with two diagnoses.
        e.push_back(Variant(SafeArray::of({Variant::null(),
            rehaXmlSegment("rxKND", {{12, s("2015")}, {7, s("J")}, {8, s("2026")}}),
            rehaXmlSegment("rxDIA", {{2, s("J45.0")}}),
            rehaXmlSegment("rxDIA", {{2, s("L20.9")}, {7, s("L20.8")}})})));
        e.push_back(Variant(SafeArray::of({Variant::null(), rehaXmlSegment("rxKND", {{12, s("2017")}, {7, s("N")}})})));
    }
    if (a == "AAB") {
        e.push_back(rehaXmlSegment("rxAAB",
            {{2, s("1")},
                {3, s("Nur Einzelzimmer.\r\nBegleitperson möglich.")},
                {4, version >= 10 ? tag(12) : QString()}}));
        e.push_back(rehaXmlSegment("rxDOKID", {{2, s("DOK-AAB-KV")}}));
    }
    return e;
}

/// The co-payment credit (version 11) or refund claim (version 4, with the internal identifier).
std::vector<Variant> zuzahlung(int version)
{
    std::vector<Variant> e {Variant::null(),
        kopf(true, false, "RX-KV-1"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}}),
        versicherte(false)};
    if (version >= 11)
        e.push_back(rehaXmlSegment("rxLBS", {{5, s("Spender")}, {8, s("Sven")}, {10, s("19700101")}}));
    e.push_back(rehaXmlSegment("rxREC",
        {{2, s("R-2026-0001")},
            {3, tag(-1)},
            {4, s(version >= 11 ? "1" : "2")},
            {9, s(version >= 11 ? "140,00" : "-20,00")},
            {10, s("EUR")},
            {11, s(Klinik)},
            {12, s(version < 5 ? "INT-4711" : "")}}));
    return e;
}

/// A change of the pension insurer's case: with a new diagnosis from version 9.
std::vector<Variant> wechsel(int version)
{
    std::vector<Variant> e {Variant::null(),
        kopf(true, true, "RX-RV-1"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}, {4, s("2026")}}),
        versicherte(true),
        rehaXmlSegment("rxMWE", {{2, s("1")}, {3, s("1")}, {4, s("2300")}, {5, s("2")}, {6, tag(-2)}})};
    if (version >= 9)
        e.push_back(rehaXmlSegment("rxDIA", {{2, s("M54.5")}, {3, s("B")}, {4, s("G")}}));
    return e;
}

/// An interruption: of the health insurer's case with its living donor, of the pension
/// insurer's without.
std::vector<Variant> unterbrechung(bool rv)
{
    std::vector<Variant> e {Variant::null(),
        kopf(true, rv, rv ? "RX-RV-1" : "RX-KV-1"),
        rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}}),
        versicherte(rv)};
    if (!rv)
        e.push_back(rehaXmlSegment("rxLBS", {{5, s("Spender")}, {8, s("Sven")}, {10, s("19700101")}}));
    e.push_back(rehaXmlSegment("rxUBR", {{2, s("1")}, {3, s("1")}, {4, tag(-6)}, {5, tag(-4)}}));
    return e;
}

/// The payer's request for the notification procedure, with its clerk in version 11.
std::vector<Variant> mitteilung(int version)
{
    Variant k = kopf(false, true, "RX-MV-1");
    k.array().set(25, Variant(s(Kasse)));
    std::vector<Variant> e {Variant::null(), k, rehaXmlSegment("rxADM_ALL", {{2, s("10")}, {3, s("01")}})};
    if (version >= 11)
        e.push_back(kontakt());
    e.push_back(rehaXmlSegment("rxVRS_ALL", {{5, s("Meldung")}, {8, s("Mia")}, {10, s("19620315")}}));
    e.push_back(rehaXmlSegment("rxAMV", {{2, s("1")}, {3, s("1")}}));
    return e;
}

void binden(Datenbank& db, qint32 nachricht, const QList<std::pair<int, qint32>>& an)
{
    SafeArray gebunden = SafeArray::of({Variant::null()});
    for (const auto& [typ, nummer] : an)
        gebunden.append(Variant(SafeArray::of({Variant::null(), Variant(typ), Variant(int(nummer))})));
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"GebundenAn\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(Variant(std::move(gebunden)), Spaltentyp::Array), qlonglong(nachricht)});
}

} // namespace

void rehaXmlRechnungDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, const rehaxml::Kassenfall* kasse)
{
    const RehaXmlAnlage anlegen(db, einfügen, kasse);
    const Fall kv = anlegen.fall("RX-KV-1");
    const Fall rv = anlegen.fall("RX-RV-1");
    if (kv.kh <= 0 || rv.kh <= 0)
        return;
    const QString m = QStringLiteral("M");
    const QString gesendet = QStringLiteral("S");
    anlegen(QStringLiteral("REC_KV4"), rechnungKV(4, false), {"KH", "KK", kv.kh, kv.kk, gesendet});
    anlegen(QStringLiteral("REC_KV10"), rechnungKV(10, true), {"KH", "KK", kv.kh, kv.kk, m});
    const qint32 rechnung = anlegen(QStringLiteral("REC_KV11"), rechnungKV11(), {"KH", "KK", kv.kh, kv.kk, m});
    const qint32 rechnungRV = anlegen(QStringLiteral("REC_RV8"), rechnungRV8(), {"KH", "KK", rv.kh, rv.kk, m});
    anlegen(QStringLiteral("ZSZ_KV6"), zahlsatzKV6(), {"KK", "KH", kv.kh, kv.kk, gesendet});
    anlegen(QStringLiteral("ZSZ_KV11"), zahlsatzKV11(), {"KK", "KH", kv.kh, kv.kk, m});
    // The error messages: the clinic's on an invoice, with the faulty document; the payer's on
    // the pension insurer's invoice, bound to it and to the clinic's error message.
    const qint32 fehlerKlinik
        = anlegen(QStringLiteral("FEH_KV10"), fehlernachricht(true, false, true), {"KH", "KK", kv.kh, kv.kk, m});
    binden(db, fehlerKlinik, {{27, rechnung}});
    const qint32 fehlerKasse
        = anlegen(QStringLiteral("FEH_RV8"), fehlernachricht(false, true, true), {"KK", "KH", rv.kh, rv.kk, m});
    // The payer's error message is bound to a file of the clinic's transfer as well.
    QSqlQuery datei = db.ausführen(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"DateiInhausPartner\""));
    QList<std::pair<int, qint32>> bindungen {{27, rechnungRV}, {27, fehlerKlinik}};
    if (datei.next() && datei.value(0).toInt() > 0)
        bindungen.append({7, datei.value(0).toInt()});
    binden(db, fehlerKasse, bindungen);
    anlegen(QStringLiteral("FEH_KV9"), fehlernachricht(false, false, false), {"KK", "KH", kv.kh, kv.kk, gesendet});
    // The occupancy messages: two enquiries sent by the payer (the newer names the birth year an
    // answer takes), the clinic's answers and the payer's cancellations.
    const std::tuple<const char*, const char*, const char*, int, bool> belegungen[] {
        {"ANB_KV10", "ANB", "1961", 10, true},
        {"ANB_KV11", "ANB", "1962", 11, true},
        {"AAB_KV11", "AAB", "1962", 11, false},
        {"AAB_KV9", "AAB", "1962", 9, true},
        {"AZB_KV11", "AZB", "1962", 11, false},
        {"AZB_KV10", "AZB", "1962", 10, true}};
    for (const auto& [kennung, art, jahr, version, fertig] : belegungen) {
        const bool klinik = QByteArray(art) == "AAB";
        anlegen(QString::fromLatin1(kennung),
            belegung(art, jahr, version),
            {klinik ? "KH" : "KK", klinik ? "KK" : "KH", kv.kh, kv.kk, fertig ? gesendet : m});
    }
    // The co-payment credits, the changes, the interruptions and the notification requests.
    anlegen(QStringLiteral("ZGR_KV11"), zuzahlung(11), {"KH", "KK", kv.kh, kv.kk, m});
    anlegen(QStringLiteral("ZGR_KV4"), zuzahlung(4), {"KH", "KK", kv.kh, kv.kk, gesendet});
    anlegen(QStringLiteral("MWE_RV11"), wechsel(11), {"KH", "KK", rv.kh, rv.kk, m});
    anlegen(QStringLiteral("MWE_RV8"), wechsel(8), {"KH", "KK", rv.kh, rv.kk, gesendet});
    anlegen(QStringLiteral("UNT_KV11"), unterbrechung(false), {"KH", "KK", kv.kh, kv.kk, m});
    anlegen(QStringLiteral("UNT_RV7"), unterbrechung(true), {"KH", "KK", rv.kh, rv.kk, gesendet});
    const Fall mv = anlegen.fall("RX-MV-1");
    if (mv.kh > 0) {
        anlegen(QStringLiteral("AMV_MV11"), mitteilung(11), {"KK", "KH", mv.kh, mv.kk, m});
        anlegen(QStringLiteral("AMV_MV10"), mitteilung(10), {"KK", "KH", mv.kh, mv.kk, gesendet});
    }
}

std::vector<Variant> rehaXmlRechnungDemoSegmente(const QString& kennung)
{
    static const Bauer bauer[] = {{"REC_KV4", [] { return rechnungKV(4, false); }},
        {"REC_KV10", [] { return rechnungKV(10, true); }},
        {"REC_KV11", rechnungKV11},
        {"REC_RV8", rechnungRV8},
        {"ZSZ_KV6", zahlsatzKV6},
        {"ZSZ_KV11", zahlsatzKV11},
        {"FEH_KV10", [] { return fehlernachricht(true, false, true); }},
        {"FEH_RV8", [] { return fehlernachricht(false, true, true); }},
        {"FEH_KV9", [] { return fehlernachricht(false, false, false); }},
        {"ANB_KV10", [] { return belegung("ANB", "1961", 10); }},
        {"ANB_KV11", [] { return belegung("ANB", "1962", 11); }},
        {"AAB_KV11", [] { return belegung("AAB", "1962", 11); }},
        {"AAB_KV9", [] { return belegung("AAB", "1962", 9); }},
        {"AZB_KV11", [] { return belegung("AZB", "1962", 11); }},
        {"AZB_KV10", [] { return belegung("AZB", "1962", 10); }},
        {"ZGR_KV11", [] { return zuzahlung(11); }},
        {"ZGR_KV4", [] { return zuzahlung(4); }},
        {"MWE_RV11", [] { return wechsel(11); }},
        {"MWE_RV8", [] { return wechsel(8); }},
        {"UNT_KV11", [] { return unterbrechung(false); }},
        {"UNT_RV7", [] { return unterbrechung(true); }},
        {"AMV_MV11", [] { return mitteilung(11); }},
        {"AMV_MV10", [] { return mitteilung(10); }}};
    // The other versions of the messages whose builders follow the version.
    return gebaut(bauer, kennung, [](const Variante& v) -> Segmente {
        if (v.art == QLatin1String("REC") && v.familie == QLatin1String("KV"))
            return rechnungKV(v.version, false);
        if (v.art == QLatin1String("ANB") || v.art == QLatin1String("AAB") || v.art == QLatin1String("AZB"))
            return belegung(v.art.toLatin1().constData(), "1962", v.version);
        if (v.art == QLatin1String("ZGR"))
            return zuzahlung(v.version);
        if (v.art == QLatin1String("MWE"))
            return wechsel(v.version);
        if (v.art == QLatin1String("AMV"))
            return mitteilung(v.version);
        return {};
    });
}

std::vector<Variant> rehaXmlBelegungsAnfrage(const char* geburtsjahr, int version)
{
    return belegung("ANB", geburtsjahr, version);
}

} // namespace platform::server
