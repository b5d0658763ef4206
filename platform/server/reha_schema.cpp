// SPDX-License-Identifier: GPL-3.0-or-later
// What the rehabilitation XML dialogs read of the partners: the hospital group that sends to
// insurers for a clinic, the insurer group of an insurer and the acceptance office of a partner
// in the procedure "§301 Abs 4 SGB V XML".
#include "platform/server/fall_klassen.h"
#include "platform/server/schema_spalten.h"

namespace platform::server
{

void rehaXmlKlassenErgänzen(std::vector<Klasse>& klassen)
{
    const std::pair<const char*, const char*> neu[] {{"Krankenhaus", "KrankenhausGruppeSendenKK"},
        {"Krankenkasse", "KrankenkassenGruppe3014XML"},
        {"KommunikationsPartner", "DAV3014XML"}};
    for (const auto& [klasse, spalte] : neu)
        for (Klasse& k : klassen)
            if (Schema::schlüssel(k.name) == Schema::schlüssel(QString::fromUtf8(klasse))
                && !k.spalte(QString::fromUtf8(spalte)))
                k.spalten.push_back(spalten::L(spalte));
}

} // namespace platform::server
