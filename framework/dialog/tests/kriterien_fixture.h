// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/vorgabe_uebersetzer.h"

namespace dialogtest
{

/// The criteria of a small main server object: a text, a date, a number, a list and a flag.
inline framework::dialog::KriterienListe beispielKriterien()
{
    using framework::dialog::Kriterium;
    return framework::dialog::KriterienListe({
        Kriterium {QStringLiteral("NAME_FELD"), QStringLiteral("String"), {}, QStringLiteral("Name")},
        Kriterium {QStringLiteral("ANLAGE"), QStringLiteral("Date"), {}, QStringLiteral("Datum")},
        Kriterium {QStringLiteral("NUMMER"), QStringLiteral("Long"), {}, QStringLiteral("Nummer")},
        Kriterium {QStringLiteral("STATUS"),
            QStringLiteral("ListeString"),
            {{QStringLiteral("R"), QStringLiteral("gelesen")}, {QStringLiteral("C"), QStringLiteral("geprüft")}},
            QStringLiteral("Status")},
        Kriterium {QStringLiteral("ART"),
            QStringLiteral("ListeLong"),
            {{QStringLiteral("1"), QStringLiteral("Krankenhaus")}, {QStringLiteral("2"), QStringLiteral("Kasse")}},
            QStringLiteral("Art")},
        Kriterium {QStringLiteral("AKTIV"), QStringLiteral("Boolean"), {}, QStringLiteral("Aktiv")},
    });
}

} // namespace dialogtest
