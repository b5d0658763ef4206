// SPDX-License-Identifier: GPL-3.0-or-later
// The insurer installation's demo of the case tools: rehabilitation approvals waiting for a
// clinic, cases already assigned, and section-301 messages held back or released for sending.
#include "platform/server/demo_fallwerkzeuge.h"

#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_301.h"
#include "platform/server/demo_faelle.h"
#include "platform/server/demo_kassengruppen.h"
#include "platform/server/demo_reha.h"
#include "platform/server/fall_kk_zaehler.h"
#include "platform/server/schema.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>

#include <algorithm>
#include <optional>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using W = std::vector<std::pair<const char*, Variant>>;

namespace
{

/// What an approval holds: the diagnosis (none when empty) and the requirements as (qualifier
/// key, requirement) pairs.
struct Bewilligung
{
    const char* diagnose;
    std::vector<std::pair<const char*, const char*>> anforderungen;
};

Bewilligung bewilligung(const char* diagnose, std::initializer_list<std::pair<const char*, const char*>> anforderungen)
{
    return {diagnose, anforderungen};
}

/// A segment of elements 0 to `letztes`, "" but for the given ones.
Variant segment(
    const char* schlüssel, const char* tag, qint32 letztes, std::initializer_list<std::pair<qint32, QString>> werte)
{
    SafeArray s(0, letztes);
    for (qint32 i = 0; i <= letztes; ++i)
        s(i) = Variant(QString());
    s(0) = Variant(QString::fromUtf8(schlüssel));
    s(1) = Variant(QString::fromUtf8(tag));
    for (const auto& [i, w] : werte)
        s(i) = Variant(w);
    return Variant(std::move(s));
}

/// A party group: its party segment with the qualifier in element 2 and the IK in element 6.
Variant partei(const char* schlüssel, const char* qualifier, const QString& ik)
{
    return Variant(
        SafeArray::of({Variant::null(), segment(schlüssel, "PNA", 20, {{2, QString::fromUtf8(qualifier)}, {6, ik}})}));
}

struct Zuweisungsfall
{
    const char* aktenzeichen;
    const char* fallNrKK;
    const char* name;
    const char* vorname;
    const char* geboren;
    const char* straße;
    const char* plz;
    const char* ort;
    int klinik; ///< 0 none yet ("000000000"), else the clinic's position
};

/// An approval of reason 11 for the case, laid out as the approval form writes it: sender,
/// recipient and payer, the clinic, the requirements before the patient and the diagnosis in the
/// service group after him. The clerk's check refused the approvals without their IKs, and the
/// form dropped their diagnosis and requirements, which stood outside their groups.
Variant bewilligungsSegmente(const Bewilligung& b, const Zuweisungsfall& z, const QString& kasse, const QString& klinik)
{
    const QString heute = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    Variant s(SafeArray::of({Variant::null(),
        segment("4BGM", "BGM", 5, {{2, QStringLiteral("11")}, {4, QStringLiteral("10")}}),
        segment("4D137", "DTM", 4, {{2, QStringLiteral("137")}, {3, heute}, {4, QStringLiteral("102")}}),
        segment("4RFNG", "RFF", 3, {{2, QStringLiteral("ACD")}, {3, QStringLiteral("01")}}),
        partei("4PNMS", "MS", kasse),
        partei("4PNMR", "MR", klinik),
        partei("4PNBY", "BY", kasse),
        partei("4PNMT", "MT", klinik),
        segment("4AGR", "AGR", 4, {{2, QStringLiteral("BY")}, {3, QStringLiteral("01")}}),
        segment("4FCBD", "FCA", 2, {{2, QStringLiteral("BD")}}),
        segment("4D182", "DTM", 4, {{2, QStringLiteral("182")}, {3, heute}, {4, QStringLiteral("102")}})}));
    if (!b.anforderungen.empty()) {
        SafeArray gruppe = SafeArray::of({Variant::null()});
        for (const auto& [kennzeichner, anforderung] : b.anforderungen)
            gruppe.append(segment("4RCS",
                "RCS",
                4,
                {{2, QStringLiteral("12")},
                    {3, QString::fromUtf8(anforderung)},
                    {4, QString::fromUtf8(kennzeichner)}}));
        s.array().append(Variant(std::move(gruppe)));
    }
    for (const Variant& t : {segment("4PNBM",
                                 "PNA",
                                 20,
                                 {{2, QStringLiteral("BM")},
                                     {9, QStringLiteral("2")},
                                     {10, QStringLiteral("1")},
                                     {11, QString::fromUtf8(z.name)},
                                     {12, QStringLiteral("2")},
                                     {13, QString::fromUtf8(z.vorname)}}),
             segment("4RFBN", "RFF", 3, {{2, QStringLiteral("AGF")}, {3, QStringLiteral("1")}}),
             segment("4RFMN", "RFF", 3, {{2, QStringLiteral("ADE")}, {3, QStringLiteral("1")}}),
             segment("4ADR1",
                 "ADR",
                 11,
                 {{3, QStringLiteral("1")},
                     {4, QString::fromUtf8(z.straße)},
                     {8, QString::fromUtf8(z.ort)},
                     {9, QString::fromUtf8(z.plz)},
                     {10, QStringLiteral("D")}}),
             segment("4D329",
                 "DTM",
                 4,
                 {{2, QStringLiteral("329")}, {3, QString::fromUtf8(z.geboren)}, {4, QStringLiteral("102")}})})
        s.array().append(t);
    if (*b.diagnose)
        s.array().append(Variant(SafeArray::of({Variant::null(),
            segment("4PRBE", "PRC", 2, {{2, QStringLiteral("BEW")}}),
            segment("4CIDI",
                "CIN",
                12,
                {{2, QStringLiteral("DIA")},
                    {4, QString::fromUtf8(b.diagnose)},
                    {5, QStringLiteral("10K")},
                    {8, QStringLiteral("G")}})})));
    return s;
}

/// The first insurer case with a hospital (not the case tools' own), for the demo messages.
struct Fall301
{
    qint32 fallKK = 0;
    QString ikKH, ikKK, fallNrKH, kvNr, name, vorname;
};

/// One of the first insurer, the demo clerk's client, comes first: his acknowledgements list them.
std::optional<Fall301> ersterFall(Datenbank& db)
{
    QSqlQuery f = db.ausführen(
        QStringLiteral("SELECT \"Nummer\", \"IKKH\", \"IKKK\", \"FallNrKH\", "
                       "\"KrankenversichertenNr\", \"NameVersicherter\", "
                       "\"VornameVersicherter\" FROM \"FallKK\" WHERE \"IKKH\" <> '000000000' AND "
                       "\"FallNrKK\" NOT LIKE 'ZW-%' ORDER BY CASE WHEN \"IKKK\" = (SELECT k.\"IK\" FROM "
                       "\"Krankenkasse\" k ORDER BY k.\"Nummer\" LIMIT 1) THEN 0 ELSE 1 END, \"Nummer\""));
    if (!f.next())
        return std::nullopt;
    return Fall301 {f.value(0).toInt(),
        f.value(1).toString(),
        f.value(2).toString(),
        f.value(3).toString(),
        f.value(4).toString(),
        f.value(5).toString(),
        f.value(6).toString()};
}

/// The head segments of a section-301 message of the case: FKT, INV, NAD.
std::vector<Variant> segmente301(const Fall301& f, const QString& laufend, const QString& kennz)
{
    return std::vector<Variant> {segmentAn("FKT", {{2, QStringLiteral("10")}, {3, laufend}, {4, f.ikKH}, {5, f.ikKK}}),
        segmentAn("INV12", {{2, f.kvNr}, {3, QStringLiteral("10000")}, {8, kennz}}),
        segmentAn("NAD12",
            {{2, f.name},
                {3, f.vorname},
                {5, QStringLiteral("19700201")},
                {6, QStringLiteral("Hauptstraße 1")},
                {7, QStringLiteral("12345")},
                {8, QStringLiteral("Berlin")}})};
}

/// A message of the first version (a variant code without its version's digits) carries the
/// first version's structure keys of the insured person and the name, as its form writes them.
std::vector<Variant> nachVersion(const QString& kennung, std::vector<Variant> segmente)
{
    if (kennung.isEmpty() || kennung.back().isDigit())
        return segmente;
    for (Variant& s : segmente)
        if (s.isArray() && s.asArray().upperBound() >= 0 && s.asArray().at(0).isString()) {
            const QString schlüssel = s.asArray().at(0).asString();
            if (schlüssel == QLatin1String("INV12") || schlüssel == QLatin1String("NAD12"))
                s.array()(0) = Variant(schlüssel.left(3));
        }
    return segmente;
}

/// A group of one review-procedure entry.
Variant prüfverfahren(const QString& code)
{
    return Variant(SafeArray::of({Variant::null(), segmentAn("PVV13", {{2, code}})}));
}

} // namespace

void fallwerkzeugeDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool fälle)
{
    if (!fälle)
        return;
    // The rehabilitation clinics the approvals are assigned to.
    struct Klinik
    {
        const char* ik;
        const char* name;
        const char* straße;
        const char* plz;
        const char* ort;
    };
    const Klinik kliniken[] = {{"510912345", "Rehaklinik Am See", "Seestraße 4", "23701", "Eutin"},
        {"510923456", "Klinik Bergblick", "Höhenweg 12", "87561", "Oberstdorf"},
        {"510934567", "Reha-Zentrum Talaue", "Auenweg 2", "06484", "Quedlinburg"}};
    for (const Klinik& k : kliniken)
        einfügen("Krankenhaus",
            W {{"IK", QString::fromUtf8(k.ik)},
                {"Name", QString::fromUtf8(k.name)},
                {"Straße", QString::fromUtf8(k.straße)},
                {"PLZ", QString::fromUtf8(k.plz)},
                {"Ort", QString::fromUtf8(k.ort)},
                {"Aktiv", true}});

    // The insurer group whose approvals arrive; it is its own paying insurer.
    QSqlQuery g = db.ausführen(QStringLiteral("SELECT \"IK\" FROM \"KrankenkassenGruppe\" ORDER BY \"Nummer\""));
    if (!g.next())
        return;
    const QString kasse = g.value(0).toString();
    const QString keineKlinik = QStringLiteral("000000000");

    const Zuweisungsfall zuweisung[]
        = {{"AZ-2026-101", "ZW-101", "Adler", "Anna", "19610304", "Birkenweg 3", "20095", "Hamburg", 0},
            {"AZ-2026-102", "ZW-102", "Zeisig", "Bruno", "19550817", "Am Markt 9", "24103", "Kiel", 0},
            {"AZ-2026-103", "ZW-103", "Fink", "Clara", "19720122", "Lindenallee 14", "23552", "Lübeck", 0},
            {"AZ-2026-104", "ZW-104", "Meise", "Dieter", "19480630", "Hafenstraße 1", "18055", "Rostock", 1},
            {"AZ-2026-105", "ZW-105", "Amsel", "Erika", "19660911", "Dorfstraße 22", "19053", "Schwerin", 2},
            {"AZ-2026-106", "ZW-106", "Sperling", "Fritz", "19590205", "Ringstraße 7", "25524", "Itzehoe", 1}};
    std::vector<std::pair<qint32, qint32>> nummern; // (FallKH, FallKK)
    std::vector<QString> klinikIKs;
    const Variant erfasst = Variant::date(platform::automation::toOADate(QDate::currentDate().addDays(-5)));
    for (const Zuweisungsfall& z : zuweisung) {
        const QString ik = z.klinik ? QString::fromUtf8(kliniken[z.klinik - 1].ik) : keineKlinik;
        const qint32 kh = einfügen("FallKH",
            W {{"IKKH", ik},
                {"FallNrKH", QString::fromUtf8(z.fallNrKK)},
                {"Name", QString::fromUtf8(z.name)},
                {"Vorname", QString::fromUtf8(z.vorname)},
                {"Geburtsdatum", QString::fromUtf8(z.geboren)},
                {"Strasse", QString::fromUtf8(z.straße)},
                {"Postleitzahl", QString::fromUtf8(z.plz)},
                {"Wohnort", QString::fromUtf8(z.ort)},
                {"Länderkennzeichen", QStringLiteral("D")},
                {"IKKK", kasse},
                {"Erfasst", erfasst}});
        const qint32 kk = einfügen("FallKK",
            W {{"IKKH", ik},
                {"FallNrKH", QString::fromUtf8(z.fallNrKK)},
                {"FallNr", int(kh)},
                {"IKKK", kasse},
                {"IKKARTE", kasse},
                {"FallNrKK", QString::fromUtf8(z.fallNrKK)},
                {"AktenzeichenKK", QString::fromUtf8(z.aktenzeichen)},
                {"SperrKennzeichen", false},
                {"FallKKStorniert", false},
                {"NameVersicherter", QString::fromUtf8(z.name)},
                {"VornameVersicherter", QString::fromUtf8(z.vorname)},
                {"GeburtsdatumVersicherter", QString::fromUtf8(z.geboren)},
                {"Strasse", QString::fromUtf8(z.straße)},
                {"Postleitzahl", QString::fromUtf8(z.plz)},
                {"Wohnort", QString::fromUtf8(z.ort)},
                {"Länderkennzeichen", QStringLiteral("D")},
                {"IstAbgeschlossen", false},
                {"Versichertenstatus", QStringLiteral("10000")}});
        nummern.emplace_back(kh, kk);
        klinikIKs.push_back(ik);
    }
    const auto medr = [&](int fall, const char* status, const Bewilligung& inhalt, int tageZurück) {
        const qint32 nr = rehaNachrichtAnlegen(db,
            QStringLiteral("MEDR01-11"),
            QString::fromLatin1(status),
            nummern[fall].first,
            nummern[fall].second,
            bewilligungsSegmente(inhalt, zuweisung[fall], kasse, klinikIKs[size_t(fall)]));
        const QDateTime zeit = QDateTime::currentDateTime().addDays(-tageZurück);
        db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtDatum\" = ?, \"Bindungen\" = ?, "
                                    "\"GebundenAn\" = ? WHERE \"Nummer\" = ?"),
            {db.schreiben(Variant::date(platform::automation::toOADate(zeit)), Spaltentyp::Date),
                db.schreiben(Variant(SafeArray::of({Variant::null()})), Spaltentyp::Array),
                db.schreiben(Variant(SafeArray::of({Variant::null()})), Spaltentyp::Array),
                qlonglong(nr)});
        return nr;
    };
    // New cases: an after-care approval whose later message counts, an urgent one, and one
    // without clinical information.
    medr(0, "E", bewilligung("M16.1", {{"A09", "J"}}), 9);
    medr(0, "C", bewilligung("M17.1", {{"A12", "93"}, {"A09", "J"}}), 3);
    medr(1, "C", bewilligung("I25.1", {{"A09", "J"}}), 2);
    medr(2, "C", bewilligung("", {}), 1);
    // Assigned cases: one with its copy not sent yet, one whose copy went out, one admitted.
    const qint32 v = medr(3, "V", bewilligung("F32.1", {}), 6);
    const qint32 kopie = medr(3, "C", bewilligung("F32.1", {}), 6);
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Bindungen\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(Variant(SafeArray::of({Variant::null(), Variant(v)})), Spaltentyp::Array), qlonglong(kopie)});
    const qint32 v2 = medr(4, "V", bewilligung("C50.9", {{"A12", "93"}}), 8);
    const qint32 gesendet = medr(4, "S", bewilligung("C50.9", {{"A12", "93"}}), 8);
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Bindungen\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(Variant(SafeArray::of({Variant::null(), Variant(v2)})), Spaltentyp::Array), qlonglong(gesendet)});
    medr(5, "V", bewilligung("S72.0", {{"A12", "93"}}), 12);
    db.ausführen(QStringLiteral("UPDATE \"FallKK\" SET \"AnzahlAufnahmen\" = 1 WHERE \"Nummer\" = ?"),
        {qlonglong(nummern[5].second)});

    // Section-301 messages the server holds back ("H") or has released ("C"), read in during
    // the last days; two of them are in transfer files.
    const auto erster = ersterFall(db);
    if (!erster)
        return;
    const Fall301& f = *erster;
    const qint32 fallKK = f.fallKK;
    struct Quittierung
    {
        const char* kennung;
        const char* status;
        int tage;
        int dateien;
    };
    const Quittierung quittierung[]
        = {{"AUFN", "H", 1, 2}, {"ENTL", "H", 2, 0}, {"RECH", "C", 3, 1}, {"VERL", "C", 4, 0}, {"KOUB", "H", 5, 0}};
    QSqlQuery d
        = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"DateiKommunikationsPartner\" ORDER BY \"Nummer\""));
    std::vector<int> dateien;
    while (d.next() && dateien.size() < 2)
        dateien.push_back(d.value(0).toInt());
    int laufend = 0;
    for (const Quittierung& q : quittierung) {
        ++laufend;
        const QString lfd = QStringLiteral("%1").arg(laufend, 2, 10, QLatin1Char('0'));
        std::vector<Variant> s = segmente301(f, lfd, QStringLiteral("EQ-%1").arg(laufend));
        // The admission has its AUF and the discharge its DAU and ETL, which their forms always
        // write.
        const QString tag = QDate::currentDate().addDays(-q.tage).toString(QStringLiteral("yyyyMMdd"));
        if (QByteArray(q.kennung) == "AUFN")
            s.push_back(segmentAn("AUF",
                {{2, tag}, {3, QStringLiteral("0800")}, {4, QStringLiteral("0101")}, {5, QStringLiteral("1500")}}));
        if (QByteArray(q.kennung) == "ENTL") {
            s.push_back(segmentAn("DAU", {{2, tag}, {3, tag}}));
            s.push_back(segmentAn("ETL", {{3, QStringLiteral("0900")}, {4, QStringLiteral("019")}}));
        }
        // The cost coverage comes from the insurer, with its IK as the sender's.
        const bool vonKH = QByteArray(q.kennung) != "KOUB";
        if (!vonKH)
            s.front() = segmentAn("FKT", {{2, QStringLiteral("10")}, {3, lfd}, {4, f.ikKK}, {5, f.ikKH}});
        const qint32 nr = demoNachricht301Anlegen(db,
            einfügen,
            QString::fromUtf8(q.kennung),
            fallKK,
            vonKH,
            nachVersion(QString::fromUtf8(q.kennung), std::move(s)),
            q.tage);
        db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = ? WHERE \"Nummer\" = ?"),
            {QString::fromUtf8(q.status), qlonglong(nr)});
        for (int i = 0; i < q.dateien && i < int(dateien.size()); ++i)
            einfügen("NachrichtenZuordnung",
                W {{"Nachricht", int(nr)}, {"VersandEinheitsTyp", 0}, {"DateiNr", dateien[size_t(i)]}});
    }
}

void krankenhausWerkzeugeDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool fälle, int paragraph8Runden)
{
    if (!fälle)
        return;
    // A case of its own, so that its messages are the ones the review shows.
    QSqlQuery haus
        = db.ausführen(QStringLiteral("SELECT \"IK\" FROM \"Krankenhaus\" WHERE \"IK\" LIKE '2601%' ORDER BY \"IK\""));
    if (!haus.next())
        return;
    Fall301 f {0,
        haus.value(0).toString(),
        QStringLiteral("101000015"),
        QStringLiteral("MDK-2026-01"),
        QStringLiteral("C400000001"),
        QStringLiteral("Prüfling"),
        QStringLiteral("Maria")};
    const Variant erfasst = Variant::date(platform::automation::toOADate(QDate::currentDate().addDays(-21)));
    const qint32 kh = einfügen("FallKH",
        W {{"IKKH", f.ikKH},
            {"KHNr", 1},
            {"FallNrKH", f.fallNrKH},
            {"Name", f.name},
            {"Vorname", f.vorname},
            {"Geburtsdatum", QStringLiteral("19700201")},
            {"Aufnahmedatum", erfasst},
            {"KHVersichertenKennz", f.fallNrKH},
            {"IKKK", f.ikKK},
            {"Erfasst", erfasst}});
    f.fallKK = einfügen("FallKK",
        W {{"IKKH", f.ikKH},
            {"FallNrKH", f.fallNrKH},
            {"FallNr", int(kh)},
            {"IKKK", f.ikKK},
            {"IKKARTE", f.ikKK},
            {"IKKrankenkassenGruppe", demoKassengruppe(f.ikKK)},
            {"FallNrKK", QStringLiteral("MDK-KK-01")},
            {"KrankenversichertenNr", f.kvNr},
            {"NameVersicherter", f.name},
            {"VornameVersicherter", f.vorname},
            {"SperrKennzeichen", false},
            {"FallKKStorniert", false},
            {"IstAbgeschlossen", false},
            {"Versichertenstatus", QStringLiteral("10000")}});
    const qint32 fallKK = f.fallKK;
    // A case in a case dialog before a medical review: its request three weeks ago, the
    // insurer's information asking for it, the hospital's admission, discharge and invoices.
    const auto datumVor = [&db](int tage) {
        return db.schreiben(
            Variant::date(platform::automation::toOADate(QDate::currentDate().addDays(-tage))), Spaltentyp::Date);
    };
    db.ausführen(QStringLiteral("UPDATE \"FallKK\" SET \"AnfrageFalldialog\" = ?, \"AnzahlKAIN\" = 1, \"AnzahlINKA\" = "
                                "1 WHERE \"Nummer\" = ?"),
        {datumVor(21), qlonglong(fallKK)});
    const auto hospital = [&](const char* kennung, std::vector<Variant> weitere, int tage) {
        std::vector<Variant> s = segmente301(f, QStringLiteral("01"), f.fallNrKH);
        s.insert(s.end(), weitere.begin(), weitere.end());
        return demoNachricht301Anlegen(db,
            einfügen,
            QString::fromUtf8(kennung),
            fallKK,
            true,
            nachVersion(QString::fromUtf8(kennung), std::move(s)),
            tage);
    };
    const QString tag20 = QDate::currentDate().addDays(-20).toString(QStringLiteral("yyyyMMdd"));
    const QString tag10 = QDate::currentDate().addDays(-10).toString(QStringLiteral("yyyyMMdd"));
    hospital("AUFN12", {segmentAn("EAD02", {{2, QStringLiteral("I21.0")}, {6, QStringLiteral("I10.0")}})}, 20);
    hospital("AUFN12",
        {segmentAn("EAD02", {{2, QStringLiteral("I21.0")}}), segmentAn("EAD02", {{2, QStringLiteral("E11.9")}})},
        19);
    // Of the admissions' version, as its form writes it, so that the secondary diagnoses are kept.
    hospital("ENTL12",
        {segmentAn("DPV04", {{2, QStringLiteral("2026")}, {3, QStringLiteral("2026")}}),
            segmentAn("DAU04", {{2, tag20}, {3, tag10}}),
            Variant(SafeArray::of({Variant::null(),
                segmentAn("ETL03", {{5, QStringLiteral("I21.0")}, {11, QStringLiteral("I10.0")}}),
                segmentAn("NDG", {{2, QStringLiteral("E11.9")}})})),
            segmentAn("FAB02",
                {{2, QStringLiteral("0300")}, {11, QStringLiteral("8-837.00")}, {12, QStringLiteral("8-83b.0c")}}),
            segmentAn("FAB02", {{2, QStringLiteral("0300")}, {11, QStringLiteral("8-837.00")}})},
        10);
    const auto rechnung
        = [&](const char* nummer, const char* betrag, const char* entgelt, const char* anzahl, int tage) {
              return hospital("RECH",
                  {segmentAn("REC",
                       {{2, QString::fromUtf8(nummer)},
                           {3, tag10},
                           {4, QStringLiteral("01")},
                           {6, QString::fromUtf8(betrag)}}),
                      segmentAn("ENT",
                          {{2, QString::fromUtf8(entgelt)},
                              {3, QStringLiteral("2450,50")},
                              {4, tag20},
                              {5, tag10},
                              {6, QString::fromUtf8(anzahl)}})},
                  tage);
          };
    rechnung("R-1001", "4901,00", "F60B", "2", 9);
    // The insurer's information asking for the case dialog.
    std::vector<Variant> kain = segmente301(f, QStringLiteral("01"), f.fallNrKH);
    // It comes from the insurer: the insurer's IK is the sender's.
    kain.front() = segmentAn("FKT", {{2, QStringLiteral("10")}, {3, QStringLiteral("01")}, {4, f.ikKK}, {5, f.ikKH}});
    // The review-procedure entry in its group, as the information forms read and write it.
    kain.push_back(prüfverfahren(QStringLiteral("FDK01")));
    demoNachricht301Anlegen(
        db, einfügen, QStringLiteral("KAIN"), fallKK, false, nachVersion(QStringLiteral("KAIN"), std::move(kain)), 18);
    // The hospital's information in the case dialog.
    hospital("INKA", {prüfverfahren(QStringLiteral("FDI01"))}, 17);

    paragraph8DemoFälleFüllen(db, einfügen, paragraph8Runden);
}

void paragraph8DemoFälleFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, int runden)
{
    QSqlQuery bereich = db.ausführen(
        QStringLiteral("SELECT \"Wert\" FROM \"Einstellung\" WHERE \"Kennung\" = 'INSTALLATION_NUTZERBEREICH'"));
    const bool kasse = bereich.next() && bereich.value(0).toString() == QLatin1String("KK");
    bereich.finish();
    // Discharged cases of two hospitals at two insurers, with their invoices, a credit, a
    // payment and the deduction fee, for the section-8 statistics.
    QSqlQuery h
        = db.ausführen(QStringLiteral("SELECT \"IK\" FROM \"Krankenhaus\" WHERE \"IK\" LIKE '2601%' ORDER BY \"IK\""));
    QStringList häuser;
    while (h.next() && häuser.size() < 2)
        häuser << h.value(0).toString();
    const QStringList kassen {QStringLiteral("101000015"), QStringLiteral("102000026")};
    int i = 0;
    for (int runde = 0; runde < std::max(1, runden); ++runde) {
        // The first round is discharged ten days ago; further ones on days spread over the year.
        const int entlassTag = 10 + (runde * 37) % 350;
        const Variant entlassen
            = Variant::date(platform::automation::toOADate(QDate::currentDate().addDays(-entlassTag)));
        const Variant aufgenommen
            = Variant::date(platform::automation::toOADate(QDate::currentDate().addDays(-entlassTag - 10)));
        const QString von = QDate::currentDate().addDays(-entlassTag - 10).toString(QStringLiteral("yyyyMMdd"));
        const QString bis = QDate::currentDate().addDays(-entlassTag).toString(QStringLiteral("yyyyMMdd"));
        for (const QString& haus : häuser)
            for (const QString& kk : kassen) {
                const int art = i % 4;
                const QString kennz = QStringLiteral("P8-%1").arg(i);
                const qint32 kh = einfügen("FallKH",
                    W {{"IKKH", haus},
                        {"KHNr", 1},
                        {"FallNrKH", kennz},
                        {"Name", QStringLiteral("Achtmann")},
                        {"Vorname", QStringLiteral("Paul %1").arg(i)},
                        {"Geburtsdatum", QStringLiteral("19600101")},
                        {"Aufnahmedatum", aufgenommen},
                        {"EntlaßDatum", entlassen},
                        {"KHVersichertenKennz", kennz},
                        {"IKKK", kk},
                        {"Erfasst", aufgenommen}});
                const qint32 kkFall = einfügen("FallKK",
                    W {{"IKKH", haus},
                        {"FallNrKH", kennz},
                        {"FallNr", int(kh)},
                        {"IKKK", kk},
                        {"IKKARTE", kk},
                        {"IKKrankenkassenGruppe", demoKassengruppe(kk)},
                        {"FallNrKK", QStringLiteral("P8K-%1").arg(i)},
                        {"KrankenversichertenNr", QStringLiteral("B80000000%1").arg(i)},
                        {"NameVersicherter", QStringLiteral("Achtmann")},
                        {"VornameVersicherter", QStringLiteral("Paul %1").arg(i)},
                        {"SperrKennzeichen", false},
                        {"FallKKStorniert", false},
                        // At an insurer's the settled cases are closed: its open cases stay the
                        // ones the case dialog's and the rehabilitation demos work on.
                        {"IstAbgeschlossen", kasse},
                        {"Versichertenstatus", QStringLiteral("10000")}});
                const auto kopf = [&](bool vonKasse) {
                    return std::vector<Variant> {segmentAn("FKT",
                                                     {{2, QStringLiteral("10")},
                                                         {3, QStringLiteral("01")},
                                                         {4, vonKasse ? kk : haus},
                                                         {5, vonKasse ? haus : kk}}),
                        segmentAn("INV12",
                            {{2, QStringLiteral("B80000000%1").arg(i)}, {3, QStringLiteral("10000")}, {8, kennz}})};
                };
                const auto rechnung = [&](const QString& art,
                                          const QString& betrag,
                                          std::vector<std::pair<const char*, const char*>> entgelte) {
                    std::vector<Variant> s = kopf(false);
                    // The insured person, whom the clerk's check of the invoice asks for.
                    s.push_back(segmentAn("NAD12",
                        {{2, QStringLiteral("Achtmann")},
                            {3, QStringLiteral("Paul %1").arg(i)},
                            {5, QStringLiteral("19600101")},
                            {10, QStringLiteral("D")}}));
                    s.push_back(
                        segmentAn("REC", {{2, QStringLiteral("R8-%1").arg(i)}, {3, bis}, {4, art}, {6, betrag}}));
                    for (const auto& [e, anzahl] : entgelte)
                        s.push_back(segmentAn("ENT",
                            {{2, QString::fromUtf8(e)},
                                {3, QStringLiteral("1000,00")},
                                {4, von},
                                {5, bis},
                                {6, QString::fromUtf8(anzahl)}}));
                    return demoNachricht301Anlegen(db,
                        einfügen,
                        QStringLiteral("RECH"),
                        kkFall,
                        true,
                        nachVersion(QStringLiteral("RECH"), std::move(s)),
                        8);
                };
                if (art == 2)
                    rechnung(QStringLiteral("01"), QStringLiteral("2000,00"), {{"70010001", "2"}, {"47200002", "1"}});
                else if (art == 3)
                    rechnung(QStringLiteral("01"), QStringLiteral("1500,00"), {{"70010001", "2"}, {"72000001", "0,5"}});
                else
                    rechnung(QStringLiteral("01"), QStringLiteral("2000,00"), {{"70010001", "2"}});
                if (art == 0)
                    rechnung(QStringLiteral("04"), QStringLiteral("2000,00"), {{"70010001", "2"}});
                if (art == 1) {
                    std::vector<Variant> z = kopf(true);
                    z.push_back(
                        segmentAn("REC", {{2, QStringLiteral("R8-%1").arg(i)}, {3, bis}, {4, QStringLiteral("01")}}));
                    // The paid amount stands in ZPR, not in the co-payment segment ZLG.
                    z.push_back(segmentAn("ZPR", {{2, QStringLiteral("1800,00")}}));
                    demoNachricht301Anlegen(db,
                        einfügen,
                        QStringLiteral("ZAHL"),
                        kkFall,
                        false,
                        nachVersion(QStringLiteral("ZAHL"), std::move(z)),
                        5);
                }
                // The counters tell what the case holds: its invoices and, for one kind, the payment.
                fallKKZählerAbgleichen(db, kkFall);
                ++i;
            }
    }
    // Each hospital's messages belong to its own client, as in the other case demos, so that a
    // user of one client sees none of another hospital's; at an insurer's, whose clients are
    // its insurers, to the insurer's.
    if (kasse)
        db.ausführen(QStringLiteral(
            "UPDATE \"Nachricht\" SET \"Mandant\" = (SELECT k.\"Nummer\" FROM \"FallKK\" f JOIN \"Krankenkasse\" k "
            "ON k.\"IK\" = f.\"IKKK\" WHERE f.\"FallNr\" = \"Nachricht\".\"FallNr\") WHERE \"FallNr\" IN (SELECT "
            "\"Nummer\" FROM \"FallKH\" WHERE \"FallNrKH\" LIKE 'P8-%')"));
    else
        db.ausführen(QStringLiteral(
            "UPDATE \"Nachricht\" SET \"Mandant\" = (SELECT k.\"Nummer\" FROM \"FallKH\" f JOIN \"Krankenhaus\" k "
            "ON k.\"IK\" = f.\"IKKH\" WHERE f.\"Nummer\" = \"Nachricht\".\"FallNr\") WHERE \"FallNr\" IN (SELECT "
            "\"Nummer\" FROM \"FallKH\" WHERE \"FallNrKH\" LIKE 'P8-%')"));
}

} // namespace platform::server
