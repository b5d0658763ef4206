// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/fenster/hauptfenster_tabellen.h"

namespace workstation
{

namespace
{
using A = Anfangs;
// Stands in the toolbar tables where a button starts no program: at the separators and at a few
// hidden positions. The menu and client tables below do not use it; there a plain 0 means that the
// entry has no program number.
constexpr int K = Knopfziel::Keins;

// Positions 1 to 38 are the same in both data toolbars (only the tooltip of 8 differs). The
// programs known by their file names (traffic_desk, file_statistics, dispatch_statistics,
// object_export) are offered under their German names, here, in the menu and in the vertical
// window alike.
std::vector<Leistenknopf> gemeinsam(bool datenLeiste)
{
    // clang-format off
    return {
        {1, "Fall Krankenhaus disponieren", 53, A::Sichtbar, 104},
        {2, "Einzelquittierung", 65, A::Sichtbar, 154},
        {3, "Fall Krankenhaus pflegen", 1, A::Sichtbar, 1},
        {4, "Fall Krankenkasse pflegen", 2, A::Versteckt, 2},
        {5, "Fall beauftragte Stelle pflegen", 3, A::Versteckt, 3},
        {6, "Gesamtabrechnung § 302 verwalten", 4, A::Versteckt, 4},
        {7, "Abrechnung Leistungserbringer § 302 verwalten", 5, A::Versteckt, 5},
        {8, datenLeiste ? "Abrechnung Leistungserbringer § 302 verwalten" : "Leistungserbringer für § 302 verwalten",
            6, A::Sichtbar, 6},
        {9, "Krankenhausgruppe für § 105 verwalten", 54, A::ImmerVersteckt, 105},
        {10, "Krankenhaus für § 105 verwalten", 55, A::ImmerVersteckt, 106},
        {11, "Leistungserbringer für § 105 verwalten", 56, A::ImmerVersteckt, 107},
        {12, "Krankenhaus L4/L5 Statistik", 7, A::ImmerVersteckt, 7},
        {13, "Krankenkasse L4/L5 Statistik", 8, A::ImmerVersteckt, 8},
        {14, "Datei Krankenhaus verwalten", 10, A::Sichtbar, 9},
        {15, "Datei Leistungserbringer verwalten", 11, A::ImmerVersteckt, 10},
        {16, "Datei Krankenkasse verwalten", 9, A::Sichtbar, 11},
        {17, "Datei beauftragte Stelle verwalten", 12, A::Versteckt, 12},
        {18, "Datei Krankenhausgesellschaft verwalten", 13, A::ImmerVersteckt, 13},
        {19, "Datei Verband verwalten", 14, A::ImmerVersteckt, 14},
        {20, "", 0, A::Trenner, K},
        {21, "Terminplan verwalten", 15, A::Sichtbar, 15},
        {22, "Protokoll verwalten", 16, A::Sichtbar, 16},
        {23, "Serverstatus anzeigen", 17, A::Sichtbar, 17},
        {24, "Versendeprotokoll", 64, A::Sichtbar, 130},
        {25, "Kostenmanagement", 66, A::Sichtbar, 155},
        {26, "Leitstand", 62, A::Sichtbar, 153},
        {27, "Datei Statistik", 67, A::Sichtbar, 163},
        {28, "Negativliste", 70, A::Sichtbar, 173},
        {29, "Versandstatistik", 71, A::Sichtbar, 158},
        {30, "Versandliste", 72, A::Sichtbar, 157},
        {31, "Systemstatus", 74, A::NachAMD, 215},
        {32, "", 0, A::Trenner, K},
        {33, "Archiv verwalten", 18, A::Sichtbar, 18},
        {34, "Dokumentation verwalten", 19, A::Sichtbar, 19},
        {35, "Objekte drucken", 20, A::Sichtbar, 20},
        {36, "Objekte importieren", 22, A::Sichtbar, 21},
        {37, "Objekte exportieren", 21, A::Sichtbar, 22},
        {38, "VdAK Kostenträgerdatei importieren", 23, A::Sichtbar, 23},
    };
    // clang-format on
}
} // namespace

// The toolbar with 43 positions: the 38 shared ones and five of its own. The positions run without
// a gap from 1, so position n is element n - 1; a new button in the middle means renumbering those
// behind it. The caller gets a reference to a table that lives until the program ends and cannot
// be changed through it, so it may be kept.
const std::vector<Leistenknopf>& einzeiligeLeiste()
{
    // The table is put together inside a lambda because it has to be extended before it becomes
    // const. As a static local it is built at the first call only, and C++ guarantees that this
    // happens once even with several threads.
    static const std::vector<Leistenknopf> leiste = [] {
        // The argument decides nothing but the tooltip of position 8. Here it reads
        // "Leistungserbringer für § 302 verwalten", while the button starts the same program 6 in
        // both toolbars.
        auto l = gemeinsam(false);
        // From here on the two data toolbars part, and the same button has another position in
        // each. "Lokale Session anzeigen" is 40 here and 41 in datenLeiste(), "Hilfe anzeigen" 42
        // and 43, "Dateitransfer" 43 and 44. A position above 38 therefore means something only
        // together with its toolbar; the program number is the same in both.
        l.push_back({39, "", 0, A::Trenner, K});
        l.push_back({40, "Lokale Session anzeigen", 24, A::Sichtbar, 24});
        l.push_back({41, "Meldungen anzeigen", 59, A::Versteckt, 142});
        // Help is no numbered program: the button carries the special target Knopfziel::Hilfe, as
        // the help button in the toolbar of frmSessionManager does.
        l.push_back({42, "Hilfe anzeigen", 25, A::Sichtbar, Knopfziel::Hilfe});
        l.push_back({43, "Dateitransfer", 69, A::Versteckt, K});
        return l;
    }();
    return leiste;
}

// The toolbar with 44 positions, one more than einzeiligeLeiste(). It shares the first 38 with it,
// so a change in gemeinsam() reaches both, while a change to the local session, the messages, help
// or file transfer has to be made in both functions.
const std::vector<Leistenknopf>& datenLeiste()
{
    static const std::vector<Leistenknopf> leiste = [] {
        // With true, position 8 gets the same tooltip as position 7, "Abrechnung
        // Leistungserbringer § 302 verwalten". The two remain different buttons: 7 has target 5
        // and starts hidden, 8 has target 6 and starts visible. A search by tooltip would find 7
        // first, so the number is the key to use.
        auto l = gemeinsam(true);
        // Position 39 is a separator in the other toolbar and a program only here. Its number 46
        // is also found in programmMenü() and in clientEinträge(), so the program can be reached
        // by the menu as well.
        l.push_back({39, "ambulant statt stationär", 75, A::Sichtbar, 46});
        // An empty position that starts hidden and has no target. It keeps the numbering closed:
        // without it the positions 41 to 44 would no longer stand at the elements 40 to 43.
        l.push_back({40, "", 0, A::Versteckt, K});
        l.push_back({41, "Lokale Session anzeigen", 24, A::Sichtbar, 24});
        l.push_back({42, "Meldungen anzeigen", 59, A::Versteckt, 142});
        l.push_back({43, "Hilfe anzeigen", 25, A::Sichtbar, Knopfziel::Hilfe});
        l.push_back({44, "Dateitransfer", 69, A::Versteckt, K});
        return l;
    }();
    return leiste;
}

// The toolbar of the configuration programs, 32 positions without a gap and with no part shared
// with the data toolbars, so it is written down in one piece. A target does not always name a
// single button: 26 stands at the positions 4 and 11, 31 at 5 and 12. Code that shows, hides or
// locks a program by its number has to handle both. Tooltips are not unique either: 13 and 14 read
// the same but have the targets 32 and 101, and 13 is the one that is always hidden.
const std::vector<Leistenknopf>& konfigurationsLeiste()
{
    // clang-format off
    static const std::vector<Leistenknopf> leiste {
        {1, "Benutzer pflegen", 26, A::Sichtbar, 25},
        {2, "Drucker pflegen", 20, A::Sichtbar, 147},
        {3, "", 0, A::Trenner, K},
        {4, "Rechenzentrum pflegen", 27, A::Sichtbar, 26},
        {5, "Datenannahme- und -verteilstelle pflegen", 32, A::Sichtbar, 31},
        {6, "Krankenhausgruppe pflegen", 28, A::Sichtbar, 27},
        {7, "externe Krankenhausgruppe pflegen", 49, A::Sichtbar, 100},
        {8, "Krankenhaus pflegen", 29, A::Sichtbar, 28},
        {9, "Leistungserbringer pflegen", 30, A::Sichtbar, 29},
        {10, "Trust-Center pflegen", 31, A::Sichtbar, 30},
        {11, "Rechenzentrum pflegen", 27, A::Sichtbar, 26},
        {12, "Datenannahme- und -verteilstelle pflegen", 32, A::Sichtbar, 31},
        {13, "Krankenhausgesellschaft pflegen", 33, A::ImmerVersteckt, 32},
        {14, "Krankenhausgesellschaft pflegen", 51, A::Sichtbar, 101},
        {15, "Krankenkassengruppe pflegen", 34, A::Sichtbar, 33},
        {16, "externe Krankenkassengruppe pflegen", 50, A::Sichtbar, 102},
        {17, "Krankenkasse pflegen", 35, A::Sichtbar, 34},
        {18, "Gruppe beauftragte Stelle pflegen", 36, A::Sichtbar, 35},
        {19, "externe Gruppe beauftragte Stelle pflegen", 52, A::Sichtbar, 103},
        {20, "beauftragte Stelle pflegen", 37, A::Sichtbar, 36},
        {21, "", 0, A::Trenner, K},
        {22, "Konfiguration pflegen", 38, A::Sichtbar, 37},
        {23, "Daueraufträge pflegen", 39, A::Sichtbar, 38},
        {24, "Service pflegen", 40, A::Sichtbar, 39},
        {25, "Konfliktmanagement pflegen", 41, A::Sichtbar, 40},
        {26, "", 0, A::Trenner, K},
        {27, "Verfahren pflegen", 42, A::Sichtbar, 41},
        {28, "Katalog pflegen", 43, A::Sichtbar, 42},
        {29, "", 44, A::Sichtbar, 43},
        {30, "", 0, A::Trenner, K},
        {31, "Nummernkreise verwalten", 46, A::Sichtbar, 45},
        {32, "Schlüsselverzeichnisse verwalten", 68, A::Sichtbar, 169},
    };
    // clang-format on
    return leiste;
}

// The menu as a flat list: object name, object name of the parent, caption and program number. An
// empty parent means the top level, and 0 marks an entry that only opens a submenu. Each parent
// stands before its children, so the menu can be built in one pass; keep that order when adding
// entries. "&Codes" under ICD 10 is reached through mnuDialogeSonderkataloge, then
// mnuDialogeICD10, then mnuDialogeICD10Codes with number 121. The names serve as keys and must be
// unique, whereas captions such as "&Gruppen" occur several times. No program number other than 0
// occurs twice.
const std::vector<Menüeintrag>& programmMenü()
{
    // clang-format off
    static const std::vector<Menüeintrag> menü {
        {"mnuDialogeFall", "", "&Fall § 301", 0},
        {"mnuDialogeFallDisponieren", "mnuDialogeFall", "...disponieren", 104},
        {"mnuDialogeFallEinzelquittierung", "mnuDialogeFall", "...Einzelquittierung", 154},
        {"mnuDialogeFallKH", "mnuDialogeFall", "...im Kranken&haus", 1},
        {"mnuDialogeFallKK", "mnuDialogeFall", "...bei der Kranken&kasse", 2},
        {"mnuDialogeFallBS", "mnuDialogeFall", "...bei der &beauftragten Stelle", 3},
        {"mnuDialoge302", "", "Abrechnung § 30&2", 0},
        {"mnuDialoge302KrankenhausGruppe", "mnuDialoge302", "Gesamtabrechnung", 4},
        {"mnuDialoge302Leistungserbringer", "mnuDialoge302", "Abrechnung Leistungserbringer", 6},
        {"mnuDialoge105", "", "Abrechnung § 10&5", 0, true},
        {"mnuDialoge105KrankenhausGruppe", "mnuDialoge105", "Krankenhausgruppe", 105},
        {"mnuDialoge105Krankenhaus", "mnuDialoge105", "Krankenhaus", 106},
        {"mnuDialoge105Leistungserbringer", "mnuDialoge105", "Leistungserbringer", 107},
        {"mnuDialogeL4L5", "", "&Leistungsstatistik L4/L5", 0, true},
        {"mnuDialogeL4L5Krankenhaus", "mnuDialogeL4L5", "Krankenhaus", 7},
        {"mnuDialogeL4L5Krankenkasse", "mnuDialogeL4L5", "Krankenkasse", 8},
        {"mnuDialogeDateien", "", "&Nachrichtendateien", 0},
        {"mnuDialogeDateienKrankenhaus", "mnuDialogeDateien", "...der Kranken&häuser", 9},
        {"mnuDialogeDateienLeistungserbringer", "mnuDialogeDateien", "...der &Leistungserbringer", 10, true},
        {"mnuDialogeDateienKrankenkasse", "mnuDialogeDateien", "...der Kranken&kassen", 11},
        {"mnuDialogeDateienBeauftragteStelle", "mnuDialogeDateien", "...der &beauftragten Stellen", 12, true},
        {"mnuDialogeDateienKrankenhausgesellschaft", "mnuDialogeDateien", "...der Krankenhaus&gesellschaften", 13, true},
        {"mnuDialogeDateienVerband", "mnuDialogeDateien", "...der &Verbände", 14, true},
        {"mnuDialogeTerminplan", "", "&Terminplan", 15, false, true},
        {"mnuDialogeProtokoll", "", "&Protokoll", 16},
        {"mnuDialogeServerstatus", "", "Se&rverstatus", 17},
        {"mnuDialogeAmbulantStattStationaer", "", "AmbulantStattStation&är", 46},
        {"mnuDialogeTrafficDesk", "", "&Leitstand", 153},
        {"mnuDialogeArchiv", "", "&Archiv", 18, false, true},
        {"mnuDialogeDokumentation", "", "&Dokumentation", 19},
        {"mnuDialogeObjekte", "", "&Objekte", 0},
        {"mnuDialogeObjekteDrucken", "mnuDialogeObjekte", "...&drucken", 20},
        {"mnuDialogeObjekteImportieren", "mnuDialogeObjekte", "...&importieren", 21},
        {"mnuDialogeObjekteExportieren", "mnuDialogeObjekte", "...&exportieren", 22},
        {"mnuDialogeObjekteVdAK", "mnuDialogeObjekte", "...&VdAK importieren", 23},
        {"mnuDialogeBenutzer", "", "&Benutzer", 25, false, true},
        {"mnuDialogeDrucker", "", "&Drucker", 147},
        {"mnuDialogeKommunikationspartner", "", "&Kommunikationspartner", 0},
        {"mnuDialogeRechenzentrum", "mnuDialogeKommunikationspartner", "&Rechenzentrum", 26},
        {"mnuDialogeKrankenhausgruppe", "mnuDialogeKommunikationspartner", "Krankenhaus&gruppe", 27},
        {"mnuDialogeKrankenhausgruppeExtern", "mnuDialogeKommunikationspartner", "Krankenhaus&gruppe extern", 100},
        {"mnuDialogeKrankenhaus", "mnuDialogeKommunikationspartner", "Kranken&haus", 28},
        {"mnuDialogeLeistungserbringer", "mnuDialogeKommunikationspartner", "&Leistungserbringer", 29},
        {"mnuDialogeTrustCenter", "mnuDialogeKommunikationspartner", "&Trust Center", 30},
        {"mnuDialogeDAV", "mnuDialogeKommunikationspartner", "&Datenannahme- und -verteilstelle", 31},
        {"mnuDialogeKrankenhausgesellschaft", "mnuDialogeKommunikationspartner", "Krankenhausge&sellschaft", 32, true},
        {"mnuDialogeKrankenhausgesellschaftExtern", "mnuDialogeKommunikationspartner", "Krankenhausge&sellschaft extern", 101},
        {"mnuDialogeKrankenkassengruppe", "mnuDialogeKommunikationspartner", "K&rankenkassengruppe", 33},
        {"mnuDialogeKrankenkassengruppeExtern", "mnuDialogeKommunikationspartner", "K&rankenkassengruppe extern", 102},
        {"mnuDialogeKrankenkasse", "mnuDialogeKommunikationspartner", "Kranken&kasse", 34},
        {"mnuDialogeBeauftragteStelleGruppe", "mnuDialogeKommunikationspartner", "Guppe be&auftragte Stelle", 35},
        {"mnuDialogeBeauftragteStelleGruppeExtern", "mnuDialogeKommunikationspartner", "Guppe be&auftragte Stelle extern", 103, true},
        {"mnuDialogeBeauftragteStelle", "mnuDialogeKommunikationspartner", "&Beauftragte Stelle", 36},
        {"mnuDialogeVorsystem", "mnuDialogeKommunikationspartner", "&Vorsystem", 164},
        {"mnuDialogeVerbindung", "mnuDialogeKommunikationspartner", "Ver&bindung", 165},
        {"mnuDialogeKonfiguration", "", "Kon&figuration Server", 37, false, true},
        {"mnuDialogeDauerauftraege", "", "Da&ueraufträge", 38},
        {"mnuDialogeServices", "", "&Services", 39},
        {"mnuDialogeKonfliktmanagement", "", "Konflikt&management", 40},
        {"mnuDialogeDateischnittstelle", "", "&Dateischnittstelle", 0, false, true},
        {"mnuDialogeVerfahren", "mnuDialogeDateischnittstelle", "&Verfahren", 41},
        {"mnuDialogeKatalog", "mnuDialogeDateischnittstelle", "&Katalog", 42},
        {"mnuDialogeZeichencode", "mnuDialogeDateischnittstelle", "&Zeichencode", 43},
        {"mnuDialogeNummernkreise", "", "&Nummernkreise", 45, false, true},
        {"mnuDialogeSonderkataloge", "", "Sonder&kataloge", 0},
        {"mnuDialogeICD10", "mnuDialogeSonderkataloge", "ICD &10", 0},
        {"mnuDialogeICD10Kapitel", "mnuDialogeICD10", "&Kapitel", 113},
        {"mnuDialogeICD10Gruppen", "mnuDialogeICD10", "&Gruppen", 112},
        {"mnuDialogeICD10Morbiditaet", "mnuDialogeICD10", "Mor&biditätsliste", 114},
        {"mnuDialogeICD10Mortalitaet1Gruppen", "mnuDialogeICD10", "Mortalitätsliste &1 Gruppen", 115},
        {"mnuDialogeICD10Mortalitaet1", "mnuDialogeICD10", "Mortalitätsliste &1", 116},
        {"mnuDialogeICD10Mortalitaet2", "mnuDialogeICD10", "Mortalitätsliste &2", 117},
        {"mnuDialogeICD10Mortalitaet3Gruppen", "mnuDialogeICD10", "Mortalitätsliste &3 Gruppen", 118},
        {"mnuDialogeICD10Mortalitaet3", "mnuDialogeICD10", "Mortalitätsliste &3", 119},
        {"mnuDialogeICD10Mortalitaet4", "mnuDialogeICD10", "Mortalitätsliste &4", 120},
        {"mnuDialogeICD10Codes", "mnuDialogeICD10", "&Codes", 121},
        {"mnuDialogeOP301", "mnuDialogeSonderkataloge", "&OP 301", 0},
        {"mnuDialogeOP301Gruppen", "mnuDialogeOP301", "&Gruppen", 134},
        {"mnuDialogeOP301Codes", "mnuDialogeOP301", "&Codes", 135},
        {"mnuDialogeEntgelte", "mnuDialogeSonderkataloge", "E&ntgeltekatalog", 0},
        {"mnuDialogeEntgelteKapitel", "mnuDialogeEntgelte", "&Kapitel", 143},
        {"mnuDialogeEntgelteGruppen", "mnuDialogeEntgelte", "&Gruppen", 144},
        {"mnuDialogeEntgelteCodes", "mnuDialogeEntgelte", "&Codes", 145},
        {"mnuDialogeEtiketten", "mnuDialogeSonderkataloge", "&Etiketten", 131},
        {"mnuDialogeBackoffice", "mnuDialogeSonderkataloge", "Backoffice", 190},
        {"mnuDialogeFOSO", "mnuDialogeSonderkataloge", "FOSO Verwalten", 228},
        {"mnuDialogeBenutzeruebersicht", "mnuDialogeSonderkataloge", "Benutzerübersicht", 229},
        {"mnuDialogeWartungseintrag", "mnuDialogeSonderkataloge", "&Wartungseintrag", 156},
        {"mnuDialogeModule", "mnuDialogeSonderkataloge", "&Module", 132},
        {"mnuDialogeFachverfahren", "mnuDialogeSonderkataloge", "&Fachverfahren", 0},
        {"mnuDialogeTechnischePruefungen", "mnuDialogeFachverfahren", "&Technische Prüfungen", 137},
        {"mnuDialogeVorpruefungen", "mnuDialogeFachverfahren", "&Vorprüfungen", 138},
        {"mnuDialogeFachverfahrenPflegen", "mnuDialogeFachverfahren", "&Fachverfahren", 139},
        {"mnuDialogeRegelnVorpruefung", "mnuDialogeFachverfahren", "&Regeln Vorprüfung", 140},
        {"mnuDialogeRegelnFachverfahren", "mnuDialogeFachverfahren", "&Regeln Fachverfahren", 141},
        {"mnuDialogeKontakte", "mnuDialogeSonderkataloge", "&Kontakte", 146},
        {"mnuDialogeVersionsstand", "mnuDialogeSonderkataloge", "&Versionsstand", 136},
        {"mnuDialogeLokaleSession", "", "&Lokale Session", 24, false, true},
    };
    // clang-format on
    return menü;
}

// The list of client entries: entry number, group letter, caption, program number and the names
// that belong to the entry. The entry number is not the index: 0 to 27 agree with it, but then the
// numbers jump to 45, so entry 45 is element 28 and entry 64 is element 47. Look an entry up by
// its first field. One entry can hold several names, often the hospital and the Rehaklinik form of
// the same program; "Hilfe" has none and carries program number 0.
const std::vector<ClientEintrag>& clientEinträge()
{
    // Turns the UTF-8 literals of the table into a QStringList. The explicit fromUtf8 keeps
    // umlauts as in "Daueraufträge" intact and does not depend on Qt's implicit conversion from
    // char pointers being enabled. The lambda is made on each call but used only while the static
    // table is filled for the first time.
    auto L = [](std::initializer_list<const char*> namen) {
        QStringList l;
        // Keeps the order of the names as written in the table, and an entry with a single name
        // still gets a list, so readers need no special case for it.
        for (const char* n : namen)
            l << QString::fromUtf8(n);
        // The letters follow the toolbars: the programs of the 'K' entries are exactly those of
        // konfigurationsLeiste(). Those of the 'D' entries are found in datenLeiste(), except for
        // "Hilfe" with 0 and "Dateitransfer" with 172, whose buttons there carry no program
        // number. A program added to one of these tables with its letter should be checked against
        // the toolbar too.
        return l;
    };
    // clang-format off
    static const std::vector<ClientEintrag> einträge {
        {0, 'D', "Fall zuweisen", 104, L({"Fall Zuweisen", "Krankenhaus 302", "Rehaklinik 302", "Meldung"})},
        {1, 'D', "Einzelquittierung", 154, L({"EinzelQuittieren"})},
        {2, 'D', "Fall Krankenhaus", 1, L({"Fall Krankenhaus", "Fall Beauftragte Stelle"})},
        {3, 'D', "Fall Krankenkasse", 2, L({"Fall Krankenkasse"})},
        {4, 'D', "Statistiken KK", 8, L({"Krankenkasse L4-L5 Statistik"})},
        {5, 'D', "Statistiken Akut", 7, L({"Krankenhaus L4-L5 Statistik", "Rehaklinik L4-L5 Statistik"})},
        {6, 'D', "Einz.Abrechnung §302", 6, L({"otherprov_302"})},
        {7, 'D', "Ges.Abrechnung §302", 4, L({"hospital_groups_302", "RehaklinikGruppe 302"})},
        {8, 'D', "Datei Leistungserbringer", 10, L({"DateienLeistungserbringer"})},
        {9, 'D', "Datei Krankenhaus", 9, L({"DateienKrankenhaus", "DateienRehaklinik"})},
        {10, 'D', "Einz.Abrechnung §105", 106, L({"Krankenhaus 105", "Rehaklinik 105", "Leistungserbringer 105"})},
        {11, 'D', "Ges.Abrechnung  §105", 105, L({"KrankenhausGruppe 105", "RehaklinikGruppe 105"})},
        {12, 'D', "Termine", 15, L({"Termine"})},
        {13, 'D', "Datei Verband", 14, L({"DateienVerband"})},
        {14, 'D', "Datei Krankenhausgesellschaft", 13, L({"DateienKrankenhausGesellschaft"})},
        {15, 'D', "Datei Krankenkasse", 11, L({"DateienKrankenkasse", "DateienBeauftragteStelle"})},
        {16, 'D', "Kostenmanagement", 155, L({"Kostenmanagement"})},
        {17, 'D', "Versendeprotokoll", 130, L({"dispatch_log"})},
        {18, 'D', "Serverstatus", 17, L({"Serverstatus"})},
        {19, 'D', "Protokoll", 16, L({"Protokoll"})},
        {20, 'D', "Objekte Drucken", 20, L({"Objekte drucken"})},
        {21, 'D', "Dokumente", 19, L({"Dokumentation"})},
        {22, 'D', "Archivierung", 18, L({"Archiv"})},
        {23, 'D', "Leitstand", 153, L({"traffic_desk"})},
        {24, 'D', "ambulant statt stationär", 46, L({"outpatient_instead_inpatient"})},
        {25, 'D', "VDAK Kostenträger Datei", 23, L({"VDAK KOSTENTRÄGERDATEI EINLESEN"})},
        {26, 'D', "Objekte exportieren", 22, L({"object_export"})},
        {27, 'D', "Objekte importieren", 21, L({"Objekte importieren"})},
        {45, 'K', "Nummernkreis", 45, L({"Nummernkreis"})},
        {46, 'D', "Hilfe", 0, {}},
        {47, 'K', "Konfliktmanagement", 40, L({"Konfliktmanagement"})},
        {48, 'K', "Verfahren", 41, L({"Verfahren"})},
        {49, 'K', "Kataloge", 42, L({"Katalog"})},
        {50, 'K', "Zeichencode", 43, L({"Zeichencode"})},
        {51, 'K', "Beauftragte Stelle", 36, L({"BeauftragteStelle"})},
        {52, 'K', "Konfiguration", 37, L({"Konfiguration"})},
        {53, 'K', "Daueraufträge", 38, L({"Daueraufträge"})},
        {54, 'K', "Service", 39, L({"Service"})},
        {55, 'K', "Krankenkassengruppe extern", 102, L({"KrankenkassengruppeExtern"})},
        {56, 'K', "Krankenkasse", 34, L({"Krankenkasse"})},
        {57, 'K', "Beauftragte Stelle Gruppe", 35, L({"BeauftragteStelleGruppe"})},
        {58, 'K', "Beauftragte Stelle Gruppe extern", 103, L({"BeauftragteStelleGruppeExtern"})},
        {59, 'K', "DAV", 31, L({"Datenannahme- und -verteilstelle"})},
        {60, 'K', "Krankenhausgesellschaft", 32, L({"Krankenhausgesellschaft"})},
        {61, 'K', "Krankenhausgesellschaft extern", 101, L({"KrankenhausgesellschaftExtern"})},
        {62, 'K', "Krankenkassengruppe", 33, L({"Krankenkassengruppe"})},
        {63, 'K', "Krankenhausgruppe extern", 100, L({"KrankenhausgruppeExtern", "RehaklinikgruppeExtern"})},
        {64, 'K', "Krankenhaus", 28, L({"Krankenhaus", "Rehaklinik"})},
        {65, 'K', "Leistungserbringer", 29, L({"Leistungserbringer"})},
        {66, 'K', "Trustcenter", 30, L({"Trust Center"})},
        {67, 'K', "Krankenhausgruppe", 27, L({"Krankenhausgruppe", "Rehaklinikgruppe"})},
        {68, 'K', "Rechenzentum", 26, L({"Rechenzentrum"})},
        {69, 'K', "Drucker", 147, L({"Drucker"})},
        {70, 'K', "Benutzer", 25, L({"Benutzer"})},
        {71, 'D', "Datei Statistik", 163, L({"file_statistics"})},
        {72, 'K', "Schlüsselverzeichnis", 169, L({"Schlüsselverzeichnis"})},
        {73, 'D', "Dateitransfer", 172, L({"DateiTransfer"})},
        {74, 'D', "Negativliste", 173, L({"negative_list"})},
        {75, 'D', "Versandstatistik", 158, L({"dispatch_statistics"})},
        {76, 'D', "Versandliste", 157, L({"Versandliste"})},
        {77, 'D', "Systemstatus", 215, L({"AMD"})},
    };
    // clang-format on
    return einträge;
}

// Captions for those client entries that are worded differently for a Rehaklinik. The key is the
// entry number of clientEinträge(), neither its index nor the program number: 64 is the entry
// "Krankenhaus" with program 28. Taken as an index, 64 would lie behind the end of that table,
// which has 61 elements. An entry without a pair here has no wording of its own for this case.
// Only the caption is given; program number and names are found in the main table alone.
const std::vector<std::pair<int, const char*>>& clientEinträgeRehaklinik()
{
    // The captions are pointers to string literals, which live as long as the program, so a copied
    // pair stays valid. They are UTF-8, and texts such as "Rehaklinik § 105" have to be converted
    // as UTF-8 before they are shown. If an entry in clientEinträge() is renumbered, its key here
    // has to change with it, because nothing ties the two tables together at compile time.
    static const std::vector<std::pair<int, const char*>> t {{0, "Fall Rehaklinik disponieren"},
        {1, "EinzelQuittieren"},
        {2, "Fall Rehaklinik"},
        {5, "Akutbereich L4/L5 Statistik"},
        {9, "Datei Rehaklinik"},
        {10, "Rehaklinik § 105"},
        {11, "Rehaklinikgruppe § 105"},
        {64, "Rehaklinik"},
        {67, "Rehaklinikgruppe"}};
    return t;
}

} // namespace workstation
