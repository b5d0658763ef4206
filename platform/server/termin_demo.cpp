// SPDX-License-Identifier: GPL-3.0-or-later
// Demo rows of the schedule: services, standing orders, waiting jobs, send jobs and mails.
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/termin_klassen.h"

#include <QDateTime>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Fills the demo installation by handing rows one at a time to the callback, which answers the
// number of each new row. Later rows store some of these numbers, so services come before their
// standing orders and the file comes before its send job. Times are counted from the moment of
// filling: zeitpunkt(-30) lies thirty days back and zeitpunkt(0) is now. Parameter lines are built
// as arrays whose element 0 carries no text.
Variant zeitpunkt(int tage, int stunden = 0)
{
    return Variant::date(
        platform::automation::toOADate(QDateTime::currentDateTime().addDays(tage).addSecs(stunden * 3600)));
}

// Element 0 is left Empty so that the lines count from 1: {"DR:PRN1"} gives an array with Empty at
// 0 and the text at 1. An empty list still gives an array, holding element 0 alone, and not an
// Empty value.
Variant zeilen(std::initializer_list<const char*> texte)
{
    std::vector<Variant> v {Variant()};
    for (const char* t : texte)
        v.emplace_back(QString::fromUtf8(t));
    return Variant(SafeArray::of(v));
}

} // namespace

// Columns that a row does not name are not passed to the callback at all, so their content is up
// to the callback. Rows of the same table may therefore differ in their columns, as the two
// standing orders do.
void terminDemoFüllen(const DemoZeileEinfügen& einfügen)
{
    using W = std::vector<std::pair<const char*, Variant>>;
    // The number is kept because the first standing order stores it in its Service column.
    const qint32 senden = einfügen("Service",
        W {{"Kennung", QStringLiteral("KP_NACHRICHTENDATEI_SENDEN")},
            {"Bezeichnung", QStringLiteral("Nachrichtendateien senden")},
            {"Priorität", 2},
            {"Zeitregel", QStringLiteral("d")},
            {"Timeout", 600},
            {"Programm", QStringLiteral("KommunikationKrankenkasse.exe")},
            {"DruckerVorgabe", false}});
    // Kept for the second standing order, the one that prints forms.
    const qint32 formulare = einfügen("Service",
        W {{"Kennung", QStringLiteral("FORMULARE_3011")},
            {"Bezeichnung", QStringLiteral("Formulare drucken")},
            {"Priorität", 3},
            {"Zeitregel", QStringLiteral("d")},
            {"Timeout", 600},
            {"Programm", QStringLiteral("Formulare.exe")},
            {"DruckerVorgabe", true}});

    // An unlocked order with a last run one day back and no parameter lines.
    einfügen("Dauerauftrag",
        W {{"Typ", QStringLiteral("DA")},
            {"Kennung", QStringLiteral("KP_ALLE_NACHRICHTENDATEI_SENDEN")},
            {"Bezeichnung", QStringLiteral("Alle Nachrichtendateien senden")},
            {"ObjektNr", 0},
            {"SperrKennzeichen", false},
            {"StartZeitpunkt", zeitpunkt(-30)},
            {"LetzterZeitpunkt", zeitpunkt(-1)},
            // 'Stunde = 6' in the token form of the time-expression language.
            {"ZeitBerechnung", QStringLiteral("FR@0006")},
            {"Service", senden},
            {"Parameter", zeilen({})}});
    // The counterpart to the first order: locked, with one parameter line and without a
    // LetzterZeitpunkt, so the demo data also covers an order with no recorded run.
    einfügen("Dauerauftrag",
        W {{"Typ", QStringLiteral("DA")},
            {"Kennung", QStringLiteral("FORMULARE_DRUCKEN")},
            {"Bezeichnung", QStringLiteral("Formulare nachts drucken")},
            {"ObjektNr", 0},
            {"SperrKennzeichen", true},
            {"StartZeitpunkt", zeitpunkt(-10)},
            {"ZeitBerechnung", QStringLiteral("FR@0002")},
            {"Service", formulare},
            {"Parameter", zeilen({"DR:PRN1"})}});

    // This IK returns as EmpfängerIK of the file and as IKDAV of both send jobs. These rows are
    // tied by the text and not by a record number, so a change here must be made in all of them.
    einfügen("DAV",
        W {{"IK", QStringLiteral("109900019")},
            {"Kennung", QStringLiteral("109900019")},
            {"Name", QStringLiteral("Datenannahmestelle Nord")},
            {"Ort", QStringLiteral("Kiel")},
            {"IsAnzeige", true}});
    // The answered number goes into Objekt of the first send job, so the file has to be inserted
    // before it.
    const qint32 datei = einfügen("DateiKommunikationsPartner",
        W {{"Name", QStringLiteral("KH260100013.002")},
            {"PhysischerDateiName", QStringLiteral("TKH00002")},
            {"EigentümerIK", QStringLiteral("260100013")},
            {"EmpfängerIK", QStringLiteral("109900019")},
            {"AbsenderIK", QStringLiteral("260100013")},
            {"Richtung", QStringLiteral("S")},
            {"Status", QStringLiteral("W")},
            {"StatusVerarbeitung", QStringLiteral("W")},
            {"GesetzesVorlage", 1},
            {"TestDaten", false},
            {"Bereitstellung", zeitpunkt(0)}});
    // A job of type "D" that points to the file above and has had no attempt yet.
    einfügen("DateiAnKommunikationsPartner",
        W {{"Typ", QStringLiteral("D")},
            {"Objekt", datei},
            {"IKDAV", QStringLiteral("109900019")},
            {"StatusVerarbeitung", QStringLiteral("W")},
            {"AnzahlVersuche", 0},
            {"AbsenderIK", QStringLiteral("260100013")},
            {"EigentümerIK", QStringLiteral("260100013")}});
    // A job of type "A" without an Objekt, with one attempt counted and encryption set, so that
    // code reading send jobs also meets one that refers to no file.
    einfügen("DateiAnKommunikationsPartner",
        W {{"Typ", QStringLiteral("A")},
            {"IKDAV", QStringLiteral("109900019")},
            {"StatusVerarbeitung", QStringLiteral("B")},
            {"Verschlüsselung", true},
            {"AnzahlVersuche", 1},
            {"AbsenderIK", QStringLiteral("260100013")},
            {"EigentümerIK", QStringLiteral("260100013")}});

    // The two mails differ in status, subject and age: this one is provided now, the next one was
    // a day earlier.
    einfügen("Email",
        W {{"Status", QStringLiteral("W")},
            {"Thema", QStringLiteral("Sendeprotokoll")},
            {"Empfänger", QStringLiteral("it@klinikum-musterstadt.example")},
            {"Absender", QStringLiteral("tessaro@klinikum-musterstadt.example")},
            {"Eigentümer", QStringLiteral("260100013")},
            {"Bereitstellung", zeitpunkt(0)}});
    einfügen("Email",
        W {{"Status", QStringLiteral("E")},
            {"Thema", QStringLiteral("Fehlerprotokoll")},
            {"Empfänger", QStringLiteral("it@klinikum-musterstadt.example")},
            {"Absender", QStringLiteral("tessaro@klinikum-musterstadt.example")},
            {"Eigentümer", QStringLiteral("260100013")},
            {"Bereitstellung", zeitpunkt(-1)}});
}

} // namespace platform::server
