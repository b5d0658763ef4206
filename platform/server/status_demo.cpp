// SPDX-License-Identifier: GPL-3.0-or-later
// Demo rows of the processing status: the marker rows of today's evaluation, open rows of the
// file, gap, message, error-message, standing-order and certificate types with their detail
// records, a suppression rule, the evaluation's standing orders and a fully described service.
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/status_klassen.h"

#include <QDateTime>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

using W = std::vector<std::pair<const char*, Variant>>;

// The offsets count from the current moment and may be negative: zeitpunkt(-30) is this time of
// day 30 days ago, as an OLE automation date.
Variant zeitpunkt(int tage, int stunden = 0)
{
    return Variant::date(
        platform::automation::toOADate(QDateTime::currentDateTime().addDays(tage).addSecs(stunden * 3600)));
}

// The same day offset as text, for the fields Ausprägung1 and Ausprägung2, which hold strings and
// not date values.
QString tag(int tage)
{
    return QDate::currentDate().addDays(tage).toString(QStringLiteral("dd.MM.yyyy"));
}

// One detail record of a status row. The pointers are not owned and must not be null, since zeile
// reads the first character of objekte; a record without objects passes "".
struct Stand
{
    int art;
    const char* ausprägung;
    int anzahl;
    const char* objekte;
};

} // namespace

// Rows are written through einfügen, and the number it returns links the dependent ones. So a
// status row goes in before its detail records, and the service before its standing orders.
void statusDemoFüllen(const DemoZeileEinfügen& einfügen)
{
    // One row with its detail records; the row's open or suppressed count is the sum of them.
    auto zeile = [&](W werte, std::initializer_list<Stand> stände) {
        // werte is the lambda's own copy, so these two fields are not added to the caller's list.
        werte.push_back({"IstAktuell", true});
        werte.push_back({"ErstellDatum", zeitpunkt(0)});
        const qint32 nr = einfügen("VerarbeitungsStatus", werte);
        // Numbering restarts for each status row: the two records of DateiKP get 1 and 2, the
        // single one of DateiIP gets 1.
        int sequenz = 0;
        for (const Stand& s : stände) {
            W stand {{"NummerVS", nr},
                {"SequenzNummer", ++sequenz},
                {"Art", s.art},
                {"Ausprägung", QString::fromUtf8(s.ausprägung)},
                {"Anzahl", s.anzahl}};
            // Records without objects leave the field empty (Null); object lists end in "," (the
            // readers add the blank), so that an export gives the text back as it is.
            if (*s.objekte)
                stand.push_back({"Objekte", QString::fromUtf8(s.objekte)});
            einfügen("VerarbeitungsStand", stand);
        }
        return nr;
    };
    const QString kh = QStringLiteral("260100013");
    const QString kk = QStringLiteral("101000015");
    // Builds the fields of an unfinished row. Anzahl is derived as fehler + unterdrückt, but zeile
    // does not compare these with the detail records, so each call has to pass matching numbers:
    // open ones under Art 1, suppressed ones under Art 2.
    auto offen = [&](const char* typ,
                     int gv,
                     const char* richtung,
                     int fehler,
                     int unterdrückt = 0,
                     const QString& a1 = QString(),
                     const QString& a2 = QString()) {
        return W {{"IK", kh},
            {"Typ", QString::fromUtf8(typ)},
            {"GV", gv},
            {"Richtung", QString::fromUtf8(richtung)},
            {"Tag", zeitpunkt(0)},
            {"Anzahl", fehler + unterdrückt},
            {"AnzahlFehler", fehler},
            {"AnzahlUnterdrückt", unterdrückt},
            {"IstAbgeschlossen", false},
            {"Vorsystem", 0},
            {"Test", false},
            {"Ausprägung1", a1},
            {"Ausprägung2", a2}};
    };

    // The evaluation's marker rows: finished, made today, for the last 30 days.
    W meldung {{"IK", QString()},
        {"Typ", QStringLiteral("Meldung")},
        {"IstAbgeschlossen", true},
        {"AnzahlUnterdrückt", 0},
        {"Ausprägung1", tag(-30)},
        {"Ausprägung2", tag(0)}};
    // The range in Ausprägung1 and Ausprägung2 runs from tag(-30) to tag(0) and matches the
    // service parameter "TAGE:30" below; change them together.
    zeile(meldung, {{1, "Auswertung abgeschlossen", 1, ""}});
    W dienst {{"IK", QString()},
        {"Typ", QStringLiteral("MeldungService")},
        {"IstAbgeschlossen", true},
        {"AnzahlUnterdrückt", 0}};
    zeile(dienst, {{1, "Statusservice ohne Meldungen beendet", 1, ""}});

    zeile(offen("DateiKP", 1, "S", 2), {{1, "U", 1, "2,"}, {1, "Q", 1, "3,"}});
    zeile(offen("DateiIP", 1, "E", 1), {{1, "H", 1, "4,"}});
    // The zero for unterdrückt is spelled out only to reach a1. The object name contains the same
    // number as kk, so the two have to stay in step.
    zeile(offen("DateiLückenKP", 1, "E", 1, 0, kk), {{1, "Objekte", 1, "KK101000015.003,"}});
    // Fehler 3 is the sum of the two records, 2 + 1, and each record's count matches its object
    // list: "1, 2," names two objects, "3," one.
    zeile(offen("NTV", 1, "S", 3), {{1, "C", 2, "1, 2,"}, {1, "E", 1, "3,"}});
    zeile(offen("NTV", 2, "E", 1), {{1, "M", 1, "5,"}});
    // This row has Richtung "E", while the rule inserted below names FEHL with "S", so the two do
    // not describe the same case.
    zeile(offen("FEHL", 1, "E", 1), {{1, "E", 1, "6,"}});
    zeile(offen("Dauerauftrag", 0, "", 1, 0, QStringLiteral("TAGESABSCHLUSS"), QStringLiteral("IP_CRQ_ERZEUGEN")),
        {{1, "StatusService = 3 (Fehler bei der letzten Ausführung)", 1, ""}});
    // The one suppressed row: fehler 0 and unterdrückt 1 give Anzahl 1, and its record therefore
    // has Art 2. The 25 in the text is fixed and has to agree with tag(25).
    zeile(offen("Zertifikat", 0, "", 0, 1, tag(25), QStringLiteral("IT-Abteilung, Tel. 0431 1234")),
        {{2, "läuft in 25 Tagen ab", 1, ""}});

    // Sent error messages are not monitored on this installation.
    einfügen("VerarbeitungsRegel",
        W {{"IK", QString()},
            {"Typ", QStringLiteral("FEHL")},
            {"Richtung", QStringLiteral("S")},
            {"RegelService", QStringLiteral(";unterdrückt;")},
            {"AusprägungStand", QString()},
            {"Ausprägung1", QString()},
            {"Ausprägung2", QString()},
            {"RegelDialog", QString()}});

    // The returned number is kept because the standing orders below refer to it. The parameter
    // list starts with an empty element, so "TAGE:30" is its second entry.
    const qint32 service = einfügen("Service",
        W {{"Kennung", QStringLiteral("VERARBEITUNGSSTATUS")},
            {"Typ", QStringLiteral("P")},
            {"Bezeichnung", QStringLiteral("Verarbeitungsstatus ermitteln")},
            {"Verzeichnis", QStringLiteral("/opt/tessaro/server/")},
            {"Programm", QStringLiteral("verarbeitungsstatus")},
            {"Priorität", 3},
            {"Zeitberechnung", QString()},
            {"Zeitregel", QStringLiteral("immer")},
            {"Timeout", 600},
            {"ServiceOk", 0},
            {"ServiceFehler", 0},
            {"AuftragRestarten", 0},
            {"ParallelProcessing", false},
            {"MultipleProcessing", true},
            {"SystemInfo", 1},
            {"Zusatz", 0},
            {"Parameter",
                Variant(SafeArray::of(
                    {Variant(), Variant(QStringLiteral("TAGE:30")), Variant(QStringLiteral("PKV:60"))}))}});
    // Each order points to the same service and uses its Kennung as Bezeichnung too. fromUtf8 is
    // needed because one of the names contains umlauts.
    for (const char* kennung : {"VERARBEITUNGSSTATUS_SERVICE", "VERARBEITUNGSSTATUS_ÜBERPRÜFEN", "NEGATIVLISTE3011"})
        einfügen("Dauerauftrag",
            W {{"Typ", QStringLiteral("DA")},
                {"Kennung", QString::fromUtf8(kennung)},
                {"Bezeichnung", QString::fromUtf8(kennung)},
                {"ObjektNr", 0},
                {"Aktiv", true},
                {"SperrKennzeichen", false},
                {"StartZeitpunkt", zeitpunkt(-30)},
                {"ZeitBerechnung", QStringLiteral("FR@0001")},
                {"Service", service}});
}

} // namespace platform::server
