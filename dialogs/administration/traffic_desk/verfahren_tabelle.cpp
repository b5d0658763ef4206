// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/traffic_desk/verfahren_tabelle.h"

#include <array>

namespace TrafficDesk
{

namespace
{

using E = EmpfangenRegel;
using M = MandantTabelle;

// clang-format off
const std::array<Verfahren, 16> Tabelle = {{
    {"mnu301", "§301 Abs.1 SGB V", "§301 Abs 1 SGB V", "§301 Abs 1 SGB V", "DAV", 7, E::Bleibt,
        "ZählerDateinamen", M::FallFormA, "KP_NACHRICHTEN_ABGRENZEN", "IP_NACHRICHTEN_ABGRENZEN",
        "KP_ALLE_ABGRENZEN_3011", "KP.ABGRENZEN.PROD", "KP.ABGRENZEN.TEST", "Formulardrucker3011", false, false},
    {"mnuPKV", "§301 PKV", "PKV 301", "PKV 301", "DAVPKV", 7, E::Bleibt, "ZählerDateinamenPKV", M::FallFormB,
        "KP_NACHRICHTEN_ABGRENZEN_PKV", "IP_NACHRICHTEN_ABGRENZEN_PKV", "KP_ALLE_ABGRENZEN_PKV",
        "KP.ABGRENZENPKV.PROD", "KP.ABGRENZENPKV.TEST", "Formulardrucker3011", false, false},
    {"mnu3014XML", "§301 Abs 4 SGB V XML", "§301 Abs 4 SGB V XML", "§301 Abs 4 SGB V XML", "DAV3014XML", 7,
        E::Bleibt, "ZählerDateinamen3014XML", M::FallFormB, "KP_NACHRICHTEN_ABGRENZEN_3014XML",
        "IP_NACHRICHTEN_ABGRENZEN_3014XML", "KP_ALLE_ABGRENZEN_3014XML", "KP.ABGRENZEN3014XML.PROD",
        "KP.ABGRENZEN3014XML.TEST", "Formulardrucker3014", false, false},
    {"mnu3014", "§301 Abs.4 SGB V", "§301 Abs 4 SGB V", "§301 Abs 4 SGB V", "DAV3014", 7, E::Bleibt,
        "ZählerDateinamen3014", M::FallFormB, "KP_NACHRICHTEN_ABGRENZEN_3014", "IP_NACHRICHTEN_ABGRENZEN_3014", "",
        "KP.ABGRENZEN3014.PROD", "KP.ABGRENZEN3014.TEST", "Formulardrucker3014", false, false},
    {"mnu302", "§302 SGB V", "§302 SGB V", "§302 SGB V", "DAV302", 35, E::AusUndGesperrt, "ZählerDateinamen302",
        M::Zusatz302, "KP_NACHRICHTEN_ABGRENZEN_302", "IP_NACHRICHTEN_ABGRENZEN_302", "KP_ALLE_ABGRENZEN_302",
        "KP.ABGRENZEN302.PROD", "KP.ABGRENZEN302.TEST", "Formulardrucker302", false, false},
    {"mnu105", "§105 SGB", "§105 SGB XI", "§105 SGB XI", "DAV105", 35, E::AusUndGesperrt, "ZählerDateinamen105",
        M::Zusatz105, "KP_NACHRICHTEN_ABGRENZEN_105", "IP_NACHRICHTEN_ABGRENZEN_105", "", "KP.ABGRENZEN105.PROD",
        "KP.ABGRENZEN105.TEST", "", false, false},
    {"mnu105XML", "§105 SGB XML", "§105 SGB XI XML", "§105 SGB XI XML", "DAV105", 35, E::Bleibt,
        "ZählerDateinamen105", M::Zusatz105, "KP_NACHRICHTEN_ABGRENZEN_105XML", "IP_NACHRICHTEN_ABGRENZEN_105XML", "",
        "KP.ABGRENZEN105XML.PROD", "KP.ABGRENZEN105XML.TEST", "", false, false},
    {"mnu295", "§295", "§295 SGB V", "§295 SGB V", "DAV295", 7, E::AusUndGesperrt, "", M::Keine,
        "KP_NACHRICHTEN_ABGRENZEN_295", "IP_NACHRICHTEN_ABGRENZEN_295", "", "KP.ABGRENZEN295.PROD",
        "KP.ABGRENZEN295.TEST", "", true, false},
    {"mnu300", "§300 SGB V", "§300 SGB V", "§300 SGB V", "DAV300", 35, E::AusUndGesperrt, "ZählerDateinamen300",
        M::Zusatz300, "KP_NACHRICHTEN_ABGRENZEN_300", "IP_NACHRICHTEN_ABGRENZEN_300", "", "KP.ABGRENZEN300.PROD",
        "KP.ABGRENZEN300.TEST", "", false, false},
    {"mnuEDIKUR", "EDIKUR", "EDIKUR", "EDIKUR", "DAVEDIKUR", 7, E::Bleibt, "ZählerDateinamenEDIKUR",
        M::FallFormB, "KP_NACHRICHTEN_ABGRENZEN_EDIKUR", "IP_NACHRICHTEN_ABGRENZEN_EDIKUR", "",
        "KP.ABGRENZENGEKID.PROD", "KP.ABGRENZENGEKID.TEST", "", false, false},
    {"mnuL4L5", "Statistiken", "Statistik BPflV", "Statistik BPflV", "DAVL4L5", 7, E::AusUndGesperrt,
        "ZählerDateinamenL4L5", M::Keine, "KP_NACHRICHTEN_ABGRENZEN_L4L5", "IP_NACHRICHTEN_ABGRENZEN_L4L5", "",
        "KP.ABGRENZENL4L5.PROD", "KP.ABGRENZENL4L5.TEST", "", false, false},
    {"mnuASV", "ASV", "ASV_TA2a", "ASV_TA2a", "DAVASV", 7, E::AusUndGesperrt, "", M::Keine,
        "KP_NACHRICHTEN_ABGRENZEN_ASV", "IP_NACHRICHTEN_ABGRENZEN_ASV", "", "KP.ABGRENZENASV.PROD",
        "KP.ABGRENZENASV.TEST", "", true, false},
    {"mnu115f", "§115f SGB V", "§115f SGB V", "§115f SGB V", "DAVASV", 7, E::AnUndFrei, "", M::Keine,
        "KP_NACHRICHTEN_ABGRENZEN_115F", "IP_NACHRICHTEN_ABGRENZEN_115F", "", "KP.ABGRENZEN115F.PROD",
        "KP.ABGRENZEN115F.TEST", "", true, false},
    {"mnuDICM", "DICM", "DICM", "DICM", "DAVDICM", 7, E::AusUndGesperrt, "", M::Keine, "KP_NACHRICHTEN_ABGRENZEN_DICM",
        "IP_NACHRICHTEN_ABGRENZEN_DICM", "", "KP.ABGRENZENDICM.PROD", "KP.ABGRENZENDICM.TEST", "", true, false},
    {"mnuDALE", "DALE UV", "DALE-UV", "DALE-UV", "DAVDALE", 35, E::AusUndGesperrt, "ZählerDateinamenDALE",
        M::FallFormB, "KP_NACHRICHTEN_ABGRENZEN_DALE", "", "", "KP.ABGRENZENDALE.PROD", "KP.ABGRENZENDALE.TEST", "",
        false, false},
    {"mnuKTS", "Transfer", "Transfer", "kalVORI", "DAV", 7, E::AusUndGesperrt, "", M::Keine, "", "", "", "", "", "",
        false, true},
}};
// clang-format on

} // namespace

// The span views an array with static storage, so it and the pointers handed out by the two
// lookups below stay valid for the whole run and need no release.
std::span<const Verfahren> VerfahrensTabelle()
{
    return Tabelle;
}

// One pass compares both the shown name and the menu entry's name, exactly and with regard to
// case. "DALE-UV" and "mnuDALE" give the same row, while the caption "DALE UV" gives null.
const Verfahren* VerfahrenNachName(const QString& name)
{
    // The table texts hold "§" and umlauts as UTF-8 bytes, so they must go through fromUtf8 before
    // the comparison. The first matching row wins, so a new row must not reuse a name.
    for (const Verfahren& v : Tabelle)
        if (name == QString::fromUtf8(v.name) || name == QString::fromUtf8(v.menü))
            return &v;
    // An unknown or empty name ends here, so callers have to test the pointer before using it.
    return nullptr;
}

// Searches the key column alone. Key and shown name differ in one row: "kalVORI" finds the
// procedure shown as "Transfer", and "Transfer" finds nothing here.
const Verfahren* VerfahrenNachSchlüssel(const QString& schlüssel)
{
    for (const Verfahren& v : Tabelle)
        if (schlüssel == QString::fromUtf8(v.schlüssel))
            return &v;
    return nullptr;
}

// Puts a correlated EXISTS together from a head that names the client and a tail that ties the
// message to the file. Both t and ik go into the text as they are: t must be the name or alias
// under which the outer query knows its file table, and ik must already carry its quotes.
QString MandantBedingung(MandantTabelle tabelle, const QString& t, const QString& ik)
{
    // The tail shared by all forms. It links message and file through type and number, and its
    // last bracket closes the one opened by "EXISTS (", so it has to come last.
    const QString zuordnung = QStringLiteral(" AND N.Nummer = NZU.Nachricht AND NZU.VersandeinheitsTyp = ") + t
        + QStringLiteral(".VersandEinheitsTyp AND NZU.DateiNr = ") + t + QStringLiteral(".Nummer)");
    // Head for the procedures whose client stands in a table of additional message data; only the
    // table name varies.
    const auto zusatz = [&](const char* name) {
        const QString n = QString::fromUtf8(name);
        return QStringLiteral("EXISTS (SELECT * FROM ") + n
            + QStringLiteral(" NZ , NachrichtenZuordnung NZU , Nachricht N WHERE NZ.LeistungsErbringerIK = ") + ik
            + QStringLiteral(" AND N.Nummer = NZ.NachrichtNr") + zuordnung;
    };
    // Head for the procedures whose client is found through the case. It stops after the client's
    // number; the two forms below add the join from message to case.
    const QString fall
        = QStringLiteral("EXISTS (SELECT * FROM FallKH FKH , NachrichtenZuordnung NZU , Nachricht N WHERE FKH.IKKH = ")
        + ik;
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // here when MandantTabelle grows.
    switch (tabelle) {
    case MandantTabelle::FallFormA:
        // Both case forms state the same join; only the order of the operands and a blank differ,
        // so they select the same rows.
        return fall + QStringLiteral(" AND N.FallNr = FKH.Nummer ") + zuordnung;
    case MandantTabelle::FallFormB:
        return fall + QStringLiteral(" AND FKH.Nummer = N.FallNr") + zuordnung;
    case MandantTabelle::Zusatz302:
        // With t "D" and ik "'12'" this gives EXISTS (SELECT * FROM NachrichtenZusatz302 NZ ,
        // NachrichtenZuordnung NZU , Nachricht N WHERE NZ.LeistungsErbringerIK = '12' AND N.Nummer
        // = NZ.NachrichtNr, followed by the shared tail with D.VersandEinheitsTyp and D.Nummer.
        return zusatz("NachrichtenZusatz302");
    case MandantTabelle::Zusatz300:
        return zusatz("NachrichtenZusatz300");
    case MandantTabelle::Zusatz105:
        return zusatz("NachrichtenZusatz105");
    case MandantTabelle::Keine:
        break;
    }
    // The empty text means no restriction by client; a caller must leave out its own "AND" in that
    // case.
    return {};
}

} // namespace TrafficDesk
