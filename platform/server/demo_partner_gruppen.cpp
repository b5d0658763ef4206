// SPDX-License-Identifier: GPL-3.0-or-later
// The rehabilitation installation's clinic groups: one with an in-house record, one with a
// transfer-partner record and one with both, so that every partner setting shows real data.
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/partner_satz.h"

#include <QSqlQuery>

#include <map>
#include <tuple>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using W = std::vector<std::pair<const char*, Variant>>;

namespace
{

// Fills the partner tables from the bottom up: services, order kinds, procedures and file-group
// types are inserted first, because the numbers they return go into the partner records at the
// end. The helpers pack standing orders, file groups and file references into nested arrays, each
// stored as a single value in a column of a partner record. These arrays are positional, so an
// element that moves changes its meaning without any error. References that can't be resolved
// become 0 and don't stop the run.
qint32 ersteNummer(Datenbank& db, const QString& sql)
{
    QSqlQuery q = db.ausführen(sql);
    // MIN() over an empty table still returns a row, holding null, and toInt() turns that into 0,
    // the same result as for no row at all.
    return q.next() ? q.value(0).toInt() : 0;
}

/// One file-reference row of the in-house record: sending test files to a partner under a
/// dispatch-unit type, counter 17.
Variant referenzZeilen(const QString& partnerIK, qint32 typ)
{
    // The outer array starts with an empty element and holds its one row second. The row has
    // twelve values, the first of them null; partner and type are the fourth and fifth.
    return SafeArray::of({Variant(),
        Variant(SafeArray::of({Variant::null(),
            Variant(0),
            Variant(QStringLiteral("S")),
            Variant(partnerIK),
            Variant(typ),
            Variant(true),
            Variant(17),
            Variant(false),
            Variant(0),
            Variant(0),
            Variant::date(0.0),
            Variant(QStringLiteral("KHG"))}))});
}

/// The procedure codes of the cut-off orders with the procedure they cut off (numbers of the
/// procedure table) and the name the texts use; §21 has no procedure of its own.
struct Abgrenzung
{
    // Used in the in-house order kinds and in the service keys of both sides. It is empty for §301
    // Abs 1, whose keys therefore carry no suffix.
    const char* code;
    const char* kpCode; ///< the transfer partner's code where it differs
    // Goes into GesetzesVorlage of the order kinds; 0 stands for no procedure.
    qint32 gesetzesVorlage;
    const char* name;
};
// The twelve entries give 48 order kinds, two sides with a test and a production kind each. EDIKUR
// is the one entry whose two codes differ.
constexpr Abgrenzung Abgrenzungen[] = {{"", "", 1, "§301 Abs 1"},
    {"L4L5", "L4L5", 18, "Statistik BPflV"},
    {"302", "302", 2, "§302"},
    {"PKV", "PKV", 9, "PKV"},
    {"3014", "3014", 4, "§301 Abs 4"},
    {"105", "105", 7, "§105"},
    {"300", "300", 6, "§300"},
    {"21", "21", 0, "§21"},
    {"LDT", "LDT", 14, "LDT"},
    {"295", "295", 10, "§295"},
    {"EDIKUR", "GEKID", 15, "EDIKUR"},
    {"3014XML", "3014XML", 3, "§301 Abs 4 XML"}};

/// A service by its key, created when the demo has none yet.
qint32 service(Datenbank& db, const DemoZeileEinfügen& einfügen, const QString& kennung, const QString& text)
{
    // A service that exists keeps its text and priority. leistungserbringerAbrechnungDemoFüllen()
    // also adds the KP services for §300 and §295 when they are missing, so on a shared database
    // whichever runs first decides their values.
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = ?"), {kennung});
    if (q.next())
        return q.value(0).toInt();
    return einfügen("Service", W {{"Kennung", kennung}, {"Bezeichnung", text}, {"Priorität", 5}});
}

/// A standing order of a partner list: 13 values from `Nummer` to the last actual run.
Variant auftrag(const QString& kennung, qint32 service, bool gesperrt, bool eingeplant, double start)
{
    // The order of the values has to match the column names in auftragsListe(). `gesperrt` and
    // `eingeplant` are neighbouring flags, so swapping them in a call compiles unnoticed. With a
    // start the last actual run is one day earlier, 46000.25 giving 45999.25; with start 0.0 it
    // stays 0.0.
    return SafeArray::of({Variant(0),
        Variant(QString()),
        Variant(kennung),
        Variant(QString()),
        Variant(QString()),
        Variant(gesperrt),
        Variant::date(start),
        Variant::date(0.0),
        Variant(QStringLiteral("Tag + 1")),
        Variant(service),
        Variant(SafeArray::of({Variant::null()})),
        Variant(eingeplant),
        Variant::date(start > 0 ? start - 1 : 0.0)});
}

// The first element holds the 13 column names and the orders follow as rows, so the list is never
// empty, even without orders.
Variant auftragsListe(const std::vector<Variant>& aufträge)
{
    std::vector<Variant> l {Variant(SafeArray::of({Variant(QStringLiteral("Nummer")),
        Variant(QStringLiteral("Typ")),
        Variant(QStringLiteral("Kennung")),
        Variant(QStringLiteral("Objekt")),
        Variant(QStringLiteral("Bezeichnung")),
        Variant(QStringLiteral("SperrKennzeichen")),
        Variant(QStringLiteral("StartZeitpunkt")),
        Variant(QStringLiteral("LetzterZeitpunkt")),
        Variant(QStringLiteral("ZeitBerechnung")),
        Variant(QStringLiteral("Service")),
        Variant(QStringLiteral("Parameter")),
        Variant(QStringLiteral("Eingeplant")),
        Variant(QStringLiteral("TatsächlicherLetzterZeitpunkt"))}))};
    l.insert(l.end(), aufträge.begin(), aufträge.end());
    return SafeArray::of(l);
}

/// One file group of an in-house record: type key, folder, file-name pattern, record end,
/// character code, procedure, file preparation, pre-system, reading service, one file per
/// insurer group, insurer-group IK and transfer number at their elements (2, 4 … 14).
struct DateiGruppe
{
    // Matches the Typ text of a DateiGruppenTyp row, not its number.
    const char* typ;
    const char* verzeichnis;
    const char* muster;
    const char* satzende;
    // The number of a Verfahren row inserted by this demo, or 0 for a group without one.
    qint32 verfahren;
    qint32 aufbereitung;
    qint32 vorsystem;
    qint32 service;
    // Set together with the insurer-group IK and the transfer number for the S302PKV group; the
    // other groups leave all three at false, empty and 0.
    bool proKKG;
    const char* kkgIK;
    qint32 transfer;
};

// Unlike auftragsListe() this puts a null in front instead of column names, so the groups start at
// the second element. Counted from 0, the type key lands at element 2 and the transfer number at
// 14; element 7, the character code, has no member in the struct and is written as 0.
Variant dateiGruppen(const std::vector<DateiGruppe>& gruppen)
{
    std::vector<Variant> l {Variant::null()};
    for (const DateiGruppe& g : gruppen)
        l.emplace_back(SafeArray::of({Variant(0),
            Variant(QString()),
            Variant(QString::fromUtf8(g.typ)),
            Variant(QString()),
            Variant(QString::fromUtf8(g.verzeichnis)),
            Variant(QString::fromUtf8(g.muster)),
            Variant(QString::fromUtf8(g.satzende)),
            Variant(0),
            Variant(g.verfahren),
            Variant(g.aufbereitung),
            Variant(g.vorsystem),
            Variant(g.service),
            Variant(g.proKKG),
            Variant(QString::fromUtf8(g.kkgIK)),
            Variant(g.transfer)}));
    return SafeArray::of(l);
}

} // namespace

// Expects the tables DAV, Rechenzentrum, VersandEinheitsTyp, Vorsystem and Krankenkasse to be
// filled already. What is missing there shows up later as a 0 reference or as an insurer group
// without a member.
void partnerGruppenDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    const qint32 dav = ersteNummer(db, QStringLiteral("SELECT MIN(\"Nummer\") FROM \"DAV\""));
    const qint32 rz = ersteNummer(db, QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Rechenzentrum\""));
    const qint32 typ = ersteNummer(db, QStringLiteral("SELECT MIN(\"Nummer\") FROM \"VersandEinheitsTyp\""));
    // One hospital association serves both the §301 and the §302 reference of the in-house
    // partners.
    const qint32 kg = einfügen("KrankenhausGesellschaft",
        W {{"IK", QStringLiteral("260500005")}, {"Name", QStringLiteral("Krankenhausgesellschaft Musterland")}});
    // The cut-off orders' kinds and services, and the in-house partners' two compiling orders.
    std::map<QString, qint32> dienste;
    for (const Abgrenzung& a : Abgrenzungen) {
        const QString name = QString::fromUtf8(a.name);
        // Each entry runs once per side, and the codes may differ: EDIKUR gives the kinds
        // KP.ABGRENZENGEKID.TEST and IP.ABGRENZENEDIKUR.TEST.
        for (const auto& [seite, code, wer] :
            {std::tuple {"KP", a.kpCode, "Kostenträger"}, std::tuple {"IP", a.code, "Inhauspartner"}}) {
            const QString s = QString::fromUtf8(seite);
            const QString c = QString::fromUtf8(code);
            for (const auto& [art, test] : {std::pair {"TEST", true}, std::pair {"PROD", false}})
                einfügen("DauerauftragTyp",
                    W {{"Kennung", s + QStringLiteral(".ABGRENZEN") + c + QLatin1Char('.') + QString::fromUtf8(art)},
                        {"GesetzesVorlage", a.gesetzesVorlage},
                        {"TestDaten", test},
                        {"AnzeigeText",
                            name
                                + (test ? QStringLiteral(" Testnachrichten")
                                        : QStringLiteral(" Produktionsnachrichten"))}});
            // The in-house side gets no §21 service. The check stands after the inserts above, so
            // its two order kinds exist all the same.
            if (s == QLatin1String("IP") && c == QLatin1String("21"))
                continue;
            // The suffix comes from a.code on both sides, not from the side's own code: the
            // transfer partner's EDIKUR service is KP_NACHRICHTEN_ABGRENZEN_EDIKUR, although its
            // order kind says GEKID.
            const QString kennung = s + QStringLiteral("_NACHRICHTEN_ABGRENZEN")
                + (c.isEmpty() ? QString() : QLatin1Char('_') + QString::fromUtf8(a.code));
            dienste[kennung] = service(db,
                einfügen,
                kennung,
                QStringLiteral("Nachrichten abgrenzen ") + name + QStringLiteral(" (") + QString::fromUtf8(wer)
                    + QLatin1Char(')'));
        }
    }
    // The two compiling orders cut off no procedure, hence 0, and they have one kind each instead
    // of a test and production pair.
    for (const char* k : {"IP.ABGRENZEN.PROT", "IP.ABGRENZEN.KONF"})
        einfügen("DauerauftragTyp",
            W {{"Kennung", QString::fromUtf8(k)},
                {"GesetzesVorlage", 0},
                {"TestDaten", false},
                {"AnzeigeText", QString::fromUtf8(k)}});
    const qint32 protokoll = service(
        db, einfügen, QStringLiteral("IP_PROTOKOLL_ZUSAMMENSTELLEN"), QStringLiteral("Protokoll zusammenstellen"));
    // The returned number is dropped, since no order in the list below refers to this service; the
    // row just has to exist.
    service(db,
        einfügen,
        QStringLiteral("IP_KONFIGURATION_ZUSAMMENSTELLEN"),
        QStringLiteral("Konfiguration zusammenstellen"));
    // Three different states: scheduled with a start at 06:00, locked without service or start,
    // and scheduled at noon. The lookup in `dienste` adds a 0 for an unknown key, so a mistyped
    // key would give an order without a service, not an error.
    const Variant inhausAufträge = auftragsListe({auftrag(QStringLiteral("IP.ABGRENZEN.TEST"),
                                                      dienste[QStringLiteral("IP_NACHRICHTEN_ABGRENZEN")],
                                                      false,
                                                      true,
                                                      46000.25),
        auftrag(QStringLiteral("IP.ABGRENZEN302.PROD"), 0, true, false, 0.0),
        auftrag(QStringLiteral("IP.ABGRENZEN.PROT"), protokoll, false, true, 46001.5)});
    // Here a scheduled order has no service, and a locked, unscheduled one has both a service and
    // a start.
    const Variant partnerAufträge
        = auftragsListe({auftrag(QStringLiteral("KP.ABGRENZEN295.PROD"), 0, false, true, 46002.0),
            auftrag(QStringLiteral("KP.ABGRENZEN.TEST"),
                dienste[QStringLiteral("KP_NACHRICHTEN_ABGRENZEN")],
                true,
                false,
                46003.0)});
    // The file-group types of the in-house partners with the in-house procedures they offer:
    // the §301 files, the §302 files with their private insurers' variant, a §105 kind without
    // an in-house procedure and a received kind without a dispatch-unit type.
    const auto vet = [&db](const char* name) {
        // Looks up a dispatch-unit type by name instead of relying on a fixed number; an unknown
        // name gives 0, the value also used for "no type".
        QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"VersandEinheitsTyp\" WHERE \"Name\" = ?"),
            {QString::fromUtf8(name)});
        return q.next() ? q.value(0).toInt() : 0;
    };
    const qint32 kh301 = vet("DateiKH-301-1"), kh302 = vet("DateiKH-302"), khPKV = vet("DateiKH-PKV");
    std::map<QString, qint32> inhausVerfahren;
    // The new row numbers are kept by key, because the file groups below refer to the KIS301
    // procedure by number.
    for (const auto& [kennung, name, typNr] : {std::tuple {"KIS301", "§301 an das KIS", kh301},
             std::tuple {"KIS302", "§302 an das KIS", kh302},
             std::tuple {"KISPKV", "PKV an das KIS", khPKV}})
        inhausVerfahren[QString::fromUtf8(kennung)] = einfügen("Verfahren",
            W {{"Kennung", QString::fromUtf8(kennung)},
                {"Name", QString::fromUtf8(name)},
                {"Typ", QStringLiteral("E")},
                {"VersandeinheitsTypNr", typNr}});
    // `typ` is the type key inside this loop and hides the outer `typ`, the dispatch-unit number
    // that the in-house records use further down.
    for (const auto& [typ, text, richtung, typNr] : {std::tuple {"IPSP", "Senden Protokolldaten", "S", 0},
             std::tuple {"IPSK", "Senden Konfigurationsdaten", "S", 0},
             std::tuple {"S3011", "Senden 3011 positive Echtnachrichten", "S", kh301},
             std::tuple {"S302", "Senden 302 fehlerhafte Echtnachrichten", "S", kh302},
             std::tuple {"S302PKV", "Senden PKV positive Echtnachrichten", "S", khPKV},
             std::tuple {"S105", "Senden 105 positive Echtnachrichten", "S", vet("DateiKH-105")},
             std::tuple {"E3011", "Empfang 3011 Echtnachrichten", "E", kh301},
             std::tuple {"E302T", "Empfang 302 Testnachrichten", "E", 0}})
        einfügen("DateiGruppenTyp",
            W {{"Typ", QString::fromUtf8(typ)},
                {"Beschreibung", QString::fromUtf8(text)},
                {"Richtung", QString::fromUtf8(richtung)},
                {"VersandEinheitsTyp", typNr}});
    // 0 when there is no pre-system "KIS"; the S3011 and E3011 groups then name none.
    const qint32 kis
        = ersteNummer(db, QStringLiteral("SELECT \"Nummer\" FROM \"Vorsystem\" WHERE \"Kennung\" = 'KIS'"));
    const qint32 einlesen
        = service(db, einfügen, QStringLiteral("KIS_DATEI_EINLESEN"), QStringLiteral("Dateien des KIS einlesen"));
    // The values follow the member order of DateiGruppe. S3011 and E3011 share procedure and
    // pre-system, but just the received one has a reading service. XALT uses a type key not
    // inserted above, and S302 is a type without a group here. The IK in S302PKV is that of the
    // first AOK group, which is inserted afterwards; this works because the IK is stored as text
    // and not as a row number.
    const Variant inhausDateiGruppen = dateiGruppen({
        {"IPSP", "D:\\Reha\\Protokoll\\", "PROT$DATUM$.TXT", "0d0a", 0, 0, 0, 0, false, "", 0},
        {"IPSK", "D:\\Reha\\Konfiguration\\", "KONF.TXT", "0d0a", 0, 0, 0, 0, false, "", 0},
        {"S3011",
            "D:\\Reha\\Ausgang\\301\\",
            "$IK$_$LFDNR$.301",
            "",
            inhausVerfahren[QStringLiteral("KIS301")],
            1,
            kis,
            0,
            false,
            "",
            0},
        {"S302PKV", "D:\\Reha\\Ausgang\\PKV\\", "PKV$LFDNR$.DAT", "", 0, 0, 0, 0, true, "109500001", 42},
        {"S105", "D:\\Reha\\Ausgang\\105\\", "105$LFDNR$.DAT", "", 0, 2, 0, 0, false, "", 0},
        {"E3011",
            "D:\\Reha\\Eingang\\301\\",
            "*.301",
            "",
            inhausVerfahren[QStringLiteral("KIS301")],
            0,
            kis,
            einlesen,
            false,
            "",
            0},
        {"E302T", "D:\\Reha\\Eingang\\302\\", "*.TST", "", 0, 0, 0, 0, false, "", 0},
        {"XALT", "D:\\Reha\\Alt\\", "ALT.DAT", "", 0, 0, 0, 0, false, "", 0},
    });
    // Two AOK insurer groups with transfer-partner records, for the bulk office switch. Each
    // gathers one of the demo's AOK insurers in the clinic's rehabilitation procedures (their
    // group of every procedure stays that of their kind); they had no member and no address.
    struct AOKGruppe
    {
        // Written to both the insurer group and its transfer-partner record, and this shared value
        // is what ties the two rows together.
        const char* ik;
        const char* name;
        const char* straße;
        const char* plz;
        const char* ort;
        const char* telefon;
        // The IK of the insurer that joins the group, not a row number.
        const char* mitglied;
    };
    for (const AOKGruppe& a :
        {AOKGruppe {"109500001", "AOK-Gruppe Nord", "Hafenstraße 20", "20457", "Hamburg", "040 3020100", "101000015"},
            AOKGruppe {
                "109500002", "AOK-Gruppe Süd", "Am Maschpark 4", "30169", "Hannover", "0511 8701200", "103000037"}}) {
        // Has to come before the update, which writes the new group's number into the member
        // insurer.
        const qint32 gruppe = einfügen("KrankenkassenGruppe",
            W {{"IK", QString::fromUtf8(a.ik)},
                {"Name", QString::fromUtf8(a.name)},
                {"Straße", QString::fromUtf8(a.straße)},
                {"PLZ", QString::fromUtf8(a.plz)},
                {"Ort", QString::fromUtf8(a.ort)},
                {"Telefon", QString::fromUtf8(a.telefon)},
                {"KostenträgerTyp", QStringLiteral("AOK")},
                {"IsAnzeige", true}});
        // Changes just the two §301 Abs 4 assignments. If no insurer has this IK, no row changes
        // and the group stays without a member.
        db.ausführen(QStringLiteral("UPDATE \"Krankenkasse\" SET \"KrankenkassenGruppe3014\" = ?, "
                                    "\"KrankenkassenGruppe3014XML\" = ? WHERE \"IK\" = ?"),
            {qlonglong(gruppe), qlonglong(gruppe), QString::fromUtf8(a.mitglied)});
        // Type "KK" marks the record of an insurer group; the clinic groups below use "KKG".
        einfügen("KommunikationsPartner",
            W {{"IK", QString::fromUtf8(a.ik)},
                {"Typ", QStringLiteral("KK")},
                {"DAV", dav},
                {"DatenKomprimierenTest", true},
                {"DAVLDT", dav},
                {"DatenKomprimierenTestLDT", true}});
    }
    struct Gruppe
    {
        const char* ik;
        const char* name;
        const char* ort;
        // The two flags are independent and decide which records follow the group's own row:
        // in-house for the first and third group, transfer partner for the second and third.
        bool inhaus;
        bool partner;
    };
    const Gruppe gruppen[] = {{"510199993", "Rehazentren Nordsee", "Husum", true, false},
        {"510299992", "Kurkliniken Schwarzwald", "Freiburg", false, true},
        {"510399991", "Reha-Verbund Mitte", "Kassel", true, true}};
    // The IK repeats in each record of a group, so one lookup value finds them all. The prepared
    // arrays are the same for every group that receives them.
    for (const Gruppe& g : gruppen) {
        const QString ik = QString::fromUtf8(g.ik);
        einfügen("KrankenhausGruppe",
            W {{"IK", ik},
                {"Name", QString::fromUtf8(g.name)},
                {"Ort", QString::fromUtf8(g.ort)},
                {"Straße", QStringLiteral("Kurallee 1")},
                {"PLZ", QStringLiteral("12345")},
                {"Telefon", QStringLiteral("0123 45678")},
                {"Ansprechpartner", QStringLiteral("Frau Berger")},
                {"KostenträgerRückmeldung", 5},
                {"IstExternerPartner", false}});
        // The file reference names 510299992, the group that is a transfer partner without an
        // in-house record, whichever group is being filled. `typ` is again the lowest
        // dispatch-unit type number from the start of the function.
        if (g.inhaus)
            einfügen("InhausPartner",
                W {{"IK", ik},
                    {"Name", QString::fromUtf8(g.name)},
                    {"RechenZentrumNr", rz},
                    {"KrankenhausGesellschaft3011", kg},
                    {"KrankenhausGesellschaft302", kg},
                    {"RechnungsNr302", 1200},
                    {"IsQuittung", true},
                    {"Fortschreibung3011", 0},
                    {"ViaRZverschlüsseln", true},
                    {"D2DUserID", QStringLiteral("reha01")},
                    {"D2DÜbergabeVerzeichnis", QStringLiteral("D:\\D2D\\Eingang\\")},
                    {"Daueraufträge", inhausAufträge},
                    {"DateiGruppen", inhausDateiGruppen},
                    {"DateiReferenzNummer", referenzZeilen(QStringLiteral("510299992"), typ)}});
        if (g.partner)
            einfügen("KommunikationsPartner",
                W {{"IK", ik},
                    {"Typ", QStringLiteral("KKG")},
                    {"DAV", dav},
                    {"DatenVerschlüsselnEcht", true},
                    {"DAV302", dav},
                    {"DatenKomprimierenTest302", true},
                    {"IsICD10", true},
                    {"Abgrenzung", partnerAufträge},
                    {"IsQuittung", true},
                    {"EmailAdresse", QStringLiteral("edi@") + ik + QStringLiteral(".example")}});
    }
}

} // namespace platform::server
