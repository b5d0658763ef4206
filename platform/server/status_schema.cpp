// SPDX-License-Identifier: GPL-3.0-or-later
// Columns of the processing-status rows, their detail records and monitoring rules, and of the
// service record, added to the declarations of schema_klassen.cpp.
#include "platform/server/schema_spalten.h"
#include "platform/server/status_klassen.h"

namespace platform::server
{

namespace
{

using namespace spalten;

Klasse* finden(std::vector<Klasse>& klassen, const char* name)
{
    for (Klasse& k : klassen)
        if (Schema::schlüssel(k.name) == Schema::schlüssel(QString::fromUtf8(name)))
            return &k;
    return nullptr;
}

void ergänzen(Klasse& k, std::vector<Spalte> spalten)
{
    for (Spalte& s : spalten)
        if (!k.spalte(s.name))
            k.spalten.push_back(std::move(s));
}

} // namespace

void statusKlassenErgänzen(std::vector<Klasse>& klassen)
{
    if (Klasse* k = finden(klassen, "VerarbeitungsStatus")) {
        ergänzen(*k, {D("Tag"), L("GV"), S("Ausprägung1"), L("Anzahl"), L("AnzahlFehler"), L("Vorsystem"), B("Test")});
        // Closing rows and reading the rules change what the evaluation reports.
        k->rechtÄndern = R("ServiceÄndern");
        // One client has many status rows: none of them is found again by its IK.
        k->ohneIdentifikation = true;
    }
    if (Klasse* k = finden(klassen, "VerarbeitungsStand")) {
        ergänzen(*k, {L("SequenzNummer"), L("Anzahl"), S("Objekte")});
        k->rechtÄndern = R("ServiceÄndern");
    }
    if (!finden(klassen, "VerarbeitungsRegel")) {
        Klasse regel {QStringLiteral("VerarbeitungsRegel"),
            QStringLiteral("VerarbeitungsRegel"),
            {S("IK"),
                S("Typ"),
                S("Richtung"),
                S("RegelService"),
                S("Ausprägung1"),
                S("Ausprägung2"),
                S("RegelDialog"),
                S("AusprägungStand")}};
        regel.rechtÄndern = R("ServiceÄndern");
        klassen.push_back(std::move(regel));
    }
    if (Klasse* k = finden(klassen, "Service")) {
        ergänzen(*k,
            {S("Typ"),
                S("Verzeichnis"),
                S("Zeitberechnung"),
                L("ServiceOk"),
                L("ServiceFehler"),
                L("AuftragRestarten"),
                B("ParallelProcessing"),
                B("MultipleProcessing"),
                L("SystemInfo"),
                L("Zusatz"),
                A("Parameter")});
    }
    if (Klasse* k = finden(klassen, "Prozesse")) {
        ergänzen(*k, {D("Zeitpunkt"), S("Aktion"), L("AktionDauer")});
        // Process commands change what the server runs.
        k->rechtÄndern = R("ServiceÄndern");
    }
}

} // namespace platform::server
