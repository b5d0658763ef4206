// SPDX-License-Identifier: GPL-3.0-or-later
// Columns the section-301 dialogs read of the cases and the insurers beyond those of
// fall_schema.cpp.
#include "platform/server/fall_klassen.h"
#include "platform/server/schema_spalten.h"

namespace platform::server
{

void klassen301Ergänzen(std::vector<Klasse>& klassen)
{
    using namespace spalten;
    auto ergänzen = [&](const char* name, std::vector<Spalte> neu) {
        for (Klasse& k : klassen) {
            if (Schema::schlüssel(k.name) != Schema::schlüssel(QString::fromUtf8(name)))
                continue;
            for (Spalte& s : neu)
                if (!k.spalte(s.name))
                    k.spalten.push_back(std::move(s));
            return;
        }
    };
    // KostenträgerTyp: the kind of payer the invoice dialogs distinguish beside KostenträgerArt.
    ergänzen("Krankenkasse", {S("KostenträgerTyp")});
    ergänzen("FallKK",
        {S("StatusKostenübernahme"),
            S("StatusZahlung"),
            S("StatusZahlungAmbu"),
            S("StatusMedizinischeBegründung"),
            S("KrankenversichertenNrvKH"),
            S("TitelVersicherter"),
            S("Anrede")});
    ergänzen("FallKH", {S("Anrede"), S("GeburtsName"), S("GeburtsOrt"), S("SachbearbeiterLE")});
}

} // namespace platform::server
