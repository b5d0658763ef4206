// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/demo_anschriften.h"

#include "platform/server/datenbank.h"

namespace platform::server
{

namespace
{

struct Anschrift
{
    const char* ik;
    const char* straße;
    const char* plz;
};

// Each in the town its insurer's record names.
constexpr Anschrift anschriften[] = {{"103000037", "Kassenring 3", "30159"},
    {"104000048", "Ersatzkassenweg 14", "22305"},
    {"105000059", "Handwerkerstraße 9", "50667"},
    {"106000060", "Knappenplatz 1", "44787"},
    {"107000071", "Nagelsweg 27", "20097"},
    {"108000082", "Versichererallee 60", "40212"},
    {"120391239", "Unfallkassenstraße 40", "10117"},
    {"109500016", "Prüfstellenweg 5", "20095"},
    {"120390002", "Werkstattallee 18", "55124"},
    {"980000004", "Rentenplatz 12", "97070"}};

} // namespace

void kostenträgerAnschriftenFüllen(Datenbank& db)
{
    // The insurers' addresses were the town alone: the paper acceptance office showed a name
    // over an empty line.
    for (const Anschrift& a : anschriften)
        db.ausführen(QStringLiteral("UPDATE \"Krankenkasse\" SET \"Straße\" = ?, \"PLZ\" = ? WHERE \"IK\" = ? AND "
                                    "(\"Straße\" IS NULL OR \"Straße\" = '')"),
            {QString::fromUtf8(a.straße), QString::fromUtf8(a.plz), QString::fromUtf8(a.ik)});
}

} // namespace platform::server
