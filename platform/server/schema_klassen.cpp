// SPDX-License-Identifier: GPL-3.0-or-later
// The server classes and their tables, one declaration per class. Every table also has the key
// column "Nummer" first. The structure tables list their columns in the order in which the
// session's `db…` members hand out the row elements 1, 2, …
#include "platform/server/datei_klassen.h"
#include "platform/server/demo_302.h"
#include "platform/server/demo_reha.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/import_protokoll.h"
#include "platform/server/kanal_klassen.h"
#include "platform/server/krankenhaus_satz.h"
#include "platform/server/leistungserbringer_satz.h"
#include "platform/server/leistungskatalog302.h"
#include "platform/server/nachricht.h"
#include "platform/server/objekt_typ.h"
#include "platform/server/partner_satz.h"
#include "platform/server/schema.h"
#include "platform/server/schema_spalten.h"
#include "platform/server/status_klassen.h"
#include "platform/server/struktur_katalog.h"
#include "platform/server/termin_klassen.h"
#include "platform/server/verkehr_klassen.h"
#include "platform/server/zertifikat_klassen.h"

namespace platform::server
{

namespace
{

using namespace spalten;

// Builds the server's whole table schema in memory as a list of Klasse values, without touching a
// database. The small helpers above the main function turn literals into columns, search criteria
// and pre-filled classes; deklarierteKlassen then appends one class after another, moves in the
// lists that other schema functions return, and finally passes the collected list by reference to
// a row of functions that extend it. These run last so that they find the classes declared before
// them. For the structure tables the column order is part of the contract, because readers take
// row elements by position.
Spalte geschützt(Spalte s)
{
    s.geschützt = true;
    return s;
}
// Adds one further name under which a column can be addressed; the column's own name stays as it
// is. The column comes in by value and the changed copy is returned, as with geschützt, so the
// wrappers can be put around S, L or D inside a column list, but a call whose result is dropped
// has no effect.
Spalte mitAlias(Spalte s, const char* alias)
{
    s.aliase << QString::fromUtf8(alias);
    return s;
}
// Makes a search criterion from the column name, the criterion's type and the label shown to the
// user. The third member stays empty; a criterion that offers a fixed choice gets its values
// afterwards, as the Typ criterion of Fehler does.
Kriterium K(const char* feld, const char* typ, const char* anzeige)
{
    // Names and labels contain umlauts and ß, so the literals have to be read as UTF-8; a Latin-1
    // conversion would turn "Straße" into a different name that matches no column.
    return {QString::fromUtf8(feld), QString::fromUtf8(typ), {}, QString::fromUtf8(anzeige)};
}

// Declares a partner class: six common address columns, then the extra ones, with search, list
// text and sorting based on the IK. The right's stem is passed apart from the class name because
// several classes share one: KrankenhausGruppe with the stem "Krankenhaus" is read with
// BerechtigungKrankenhausAnzeigen and changed with BerechtigungKrankenhausÄndern.
Klasse partner(const char* name, const char* tabelle, const char* rechtStamm, std::vector<Spalte> extra = {})
{
    Klasse k {QString::fromUtf8(name),
        QString::fromUtf8(tabelle),
        {S("IK"), S("Name"), S("Straße"), S("PLZ"), S("Ort"), S("Email")}};
    // The extra columns go behind the common ones, so IK to Email stand in the same places in each
    // partner class. Names are not checked for duplicates here, so an extra column must not repeat
    // one of the six.
    k.spalten.insert(k.spalten.end(), extra.begin(), extra.end());
    k.kriterien = {K("IK", "String", "IK"), K("Name", "String", "Name"), K("Ort", "String", "Ort")};
    k.eintrag = QStringLiteral("{IK}; {Name}");
    k.sortierFeld = QStringLiteral("IK");
    // A null stem leaves both rights as Klasse initialises them. R must not be reached with null
    // in that case, since the right's name would then lose its stem and come out as
    // "BerechtigungAnzeigen".
    if (rechtStamm) {
        k.rechtLesen = R(rechtStamm) + QStringLiteral("Anzeigen");
        k.rechtÄndern = R(rechtStamm) + QStringLiteral("Ändern");
    }
    return k;
}

/// A structure table: number `index` among the session's `db…` members.
Klasse struktur(int index, const char* name, std::vector<Spalte> spalten, bool namensSpalte = true)
{
    Klasse k {QString::fromUtf8(name), QString::fromUtf8(name), std::move(spalten)};
    // This number, not the place in the returned list, ties the table to its session member.
    // Benutzer shows the difference: it is pushed first but carries number 23. Zero is a valid
    // number and belongs to GesetzesVorlage.
    k.strukturTabelle = index;
    k.hatNamensSpalte = namensSpalte;
    // The default for structure tables, which are maintained like catalogues. No read right is set
    // here; a caller that needs other rights overwrites them on the returned class, as is done for
    // Benutzer.
    k.rechtÄndern = R("KatalogÄndern");
    // Pure link tables have no "Name" column and pass false. Criterion, list text and sort field
    // would otherwise refer to a column the table does not have, as with
    // NachrichtenGruppenTypZuordnung, which declares just two numbers.
    if (namensSpalte) {
        k.kriterien = {K("Name", "String", "Name")};
        k.eintrag = QStringLiteral("{Name}");
        k.sortierFeld = QStringLiteral("Name");
    }
    return k;
}

} // namespace

// Returns the complete list, built anew on each call, so callers own their copy and can change it
// freely. A class that another one builds on has to be in the list before the extending functions
// at the end are called.
std::vector<Klasse> deklarierteKlassen()
{
    std::vector<Klasse> k;

    // Users. The password columns never leave the server.
    Klasse benutzer = struktur(23,
        "Benutzer",
        {S("Kennung"),
            S("Name"),
            S("Vorname"),
            geschützt(S("KennwortHash")),
            geschützt(S("KennwortSalz")),
            geschützt(L("KennwortRunden")),
            geschützt(S("KennwortHistorie")),
            D("KennwortGültigBis"),
            L("AnzeigeTyp"),
            S("Drucker"),
            S("BerechtigungMandant"),
            S("Rechte"),
            B("BerechtigungAlleVorsysteme"),
            S("BerechtigteVorsysteme"),
            S("StartModul"),
            B("InfoListenAnzeigen"),
            S("DefaultGesetzesvorlage"),
            // The file transfer reads the date as "letztesLogin".
            mitAlias(D("LetzterLogin"), "letztesLogin"),
            B("Gesperrt"),
            B("MenüKalvori"),
            B("MenüAnzeige"),
            B("BenutzerKTSStoppen"),
            // The contact data, notes and workstation settings the user maintenance keeps.
            S("Straße"),
            S("PLZ"),
            S("Ort"),
            S("TelefonPrivat"),
            S("Hinweis"),
            S("Arbeitsplatz"),
            S("Direktruf"),
            S("TelefonDienst"),
            S("Fax"),
            S("Vertreter"),
            S("EMail"),
            L("SystemInfo"),
            B("mnuKKSKH"),
            B("mnuEDialog"),
            B("mnuTolvGate"),
            A("ModulZuordnung"),
            S("Etiketten"),
            L("EtikettDrucker"),
            L("FormularDrucker3011"),
            L("FormularDrucker3014"),
            L("FormularDrucker302"),
            B("ÜbermeldungenInformieren"),
            B("ProzessAnzeige"),
            S("SperrGrund"),
            A("HinweisText"),
            B("AnzeigeAMD"),
            A("BenutzerVorsystemZuordnung"),
            B("VersandQuittung"),
            B("MailsPGPVerschlüsseln")});
    // From here on the defaults that struktur derived from "Name" are replaced: users are
    // searched, listed and sorted by their Kennung. These assignments have to follow the call to
    // struktur, which would otherwise have the last word.
    benutzer.kriterien = {K("Kennung", "String", "Kennung"), K("Name", "String", "Name")};
    benutzer.eintrag = QStringLiteral("{Kennung}; {Name}, {Vorname}");
    benutzer.sortierFeld = QStringLiteral("Kennung");
    // Users get a read right of their own in addition to the write right, which replaces the
    // KatalogÄndern set by struktur. The other structure tables declared here are left without a
    // read right.
    benutzer.rechtLesen = R("BenutzerAnzeigen");
    benutzer.rechtÄndern = R("BenutzerÄndern");
    k.push_back(benutzer);

    // Printers of the server's print services. The PDF password never leaves the server.
    Klasse drucker {QStringLiteral("Drucker"),
        QStringLiteral("Drucker"),
        {S("Kennung"),
            S("Bezeichnung"),
            B("SperrKennzeichen"),
            S("DeviceNameServer"),
            S("DeviceNameClient"),
            L("Hinweis"),
            S("Fachabteilung"),
            S("IKKH"),
            S("GesetzesVorlage"),
            S("NTV"),
            L("Vorsystem"),
            L("Dauerauftrag"),
            S("NachrichtenTyp"),
            B("AbweichungAusschliessen"),
            geschützt(S("Passwort"))}};
    drucker.kriterien = {K("Kennung", "String", "Kennung"), K("Bezeichnung", "String", "Bezeichnung")};
    drucker.eintrag = QStringLiteral("{Kennung}; {Bezeichnung}");
    drucker.sortierFeld = QStringLiteral("Kennung");
    drucker.rechtÄndern = R("KatalogÄndern");
    k.push_back(drucker);

    // Error numbers of the conflict management and the number ranges of the tables.
    Klasse fehler {
        QStringLiteral("Fehler"), QStringLiteral("Fehler"), {S("Kennung"), S("Typ"), S("FehlerText"), L("Service")}};
    fehler.kriterien
        = {K("Kennung", "String", "Kennung"), K("Typ", "ListeString", "Typ"), K("FehlerText", "String", "Fehlertext")};
    // Index 1 is the Typ criterion of the list assigned just above; putting another criterion in
    // front of it would attach these choices to the wrong field. Each pair joins a stored code
    // with the text offered for it, so "V" is shown as "Verfahrensbezogen".
    fehler.kriterien[1].werte = {{QString(), QStringLiteral("<keine Zuordnung>")},
        {QStringLiteral("V"), QStringLiteral("Verfahrensbezogen")},
        {QStringLiteral("C"), QStringLiteral("Tessaro Server bezogen")},
        {QStringLiteral("U"), QStringLiteral("Benutzer bezogen")}};
    fehler.eintrag = QStringLiteral("{Kennung}; {FehlerText}");
    fehler.sortierFeld = QStringLiteral("Kennung");
    fehler.rechtÄndern = R("ServiceÄndern");
    k.push_back(fehler);
    Klasse nummernkreis {QStringLiteral("NummernkreisTyp"),
        QStringLiteral("NummernkreisTyp"),
        {S("Kennung"), S("TabellenName"), L("Zähler")}};
    // "Nummer" is missing from the column list above because it is the key column that every table
    // has anyway; criteria and list texts may refer to it all the same.
    nummernkreis.kriterien = {K("Nummer", "Long", "Nummer"), K("Kennung", "String", "Kennung")};
    nummernkreis.eintrag = QStringLiteral("{Kennung}; {TabellenName}");
    nummernkreis.sortierFeld = QStringLiteral("Kennung");
    nummernkreis.rechtÄndern = R("ServiceÄndern");
    k.push_back(nummernkreis);

    // Production intake of a hospital with an insurer group under a procedure.
    Klasse produktion {QStringLiteral("ProduktionsAufnahme"),
        QStringLiteral("ProduktionsAufnahme"),
        {S("Kennung"),
            L("Gesetzesvorlage"),
            S("IKKrankenkassenGruppe"),
            S("IKKH"),
            B("IsDrucken"),
            B("IsAktiv"),
            D("AktivAb"),
            L("TestVerfahren")}};
    produktion.eintrag = QStringLiteral("{Kennung}");
    produktion.sortierFeld = QStringLiteral("Kennung");
    produktion.rechtÄndern = R("KrankenhausÄndern");
    k.push_back(produktion);

    // Partners.
    k.push_back(partner("Krankenhaus",
        "Krankenhaus",
        "Krankenhaus",
        {L("KrankenhausGruppe"), B("Aktiv"), L("KrankenhausGruppeSendenKH")}));
    // Groups have no right of their own: whoever may read or change hospitals may do so with their
    // groups. The same holds below for KrankenkassenGruppe, Rechenzentrum and DAV, which follow
    // the right for Krankenkasse, and for Leistungserbringer, which follows the one for
    // Krankenhaus.
    k.push_back(partner("KrankenhausGruppe", "KrankenhausGruppe", "Krankenhaus"));
    k.push_back(partner("Krankenkasse", "Krankenkasse", "Krankenkasse", {L("KrankenkassenGruppe"), S("Kassenart")}));
    k.push_back(partner("KrankenkassenGruppe", "KrankenkassenGruppe", "Krankenkasse"));
    k.push_back(partner("Rechenzentrum", "Rechenzentrum", "Krankenkasse"));
    k.push_back(partner("DAV", "DAV", "Krankenkasse"));
    k.push_back(partner("Leistungserbringer", "Leistungserbringer", "Krankenhaus", {L("KrankenhausNr")}));
    // The groups that send the §302 overall billing of their hospitals.
    k.push_back(partner("KrankenhausGruppe302",
        "KrankenhausGruppe302",
        "Krankenhaus",
        {S("Telefon"),
            S("Hinweis"),
            S("Ansprechpartner"),
            S("AnsprechpartnerDirektruf"),
            S("AnsprechpartnerTelefon"),
            S("AnsprechpartnerFax"),
            S("AnsprechpartnerVertreter")}));

    // Texts, key directory and catalogues.
    k.push_back({QStringLiteral("Texte"), QStringLiteral("Texte"), {S("Text"), A("Teile")}});
    // Configuration, procedures, typed settings, key directory and character codes.
    for (Klasse& pflege : tabellenPflegeKlassen())
        k.push_back(std::move(pflege));
    Klasse katalog {QStringLiteral("KatalogEintrag"),
        QStringLiteral("KatalogEintrag"),
        {S("Katalog"),
            S("Schlüssel"),
            S("Text"),
            S("Daten1"),
            S("Daten2"),
            S("Daten3"),
            // The catalogue maintenance's entries: definition number, re-key and description.
            L("KatalogNummer"),
            S("Umschlüssel"),
            S("Bezeichnung")}};
    // The list text shows the entry's Schlüssel and Text, not the Bezeichnung that the catalogue
    // maintenance keeps in the same row. No criteria are declared for this class, unlike for
    // KatalogDefinition below.
    katalog.eintrag = QStringLiteral("{Schlüssel}; {Text}");
    katalog.sortierFeld = QStringLiteral("Schlüssel");
    katalog.rechtÄndern = R("KatalogÄndern");
    k.push_back(katalog);
    // Describes a catalogue itself, while KatalogEintrag holds its rows and points back with
    // KatalogNummer. Format and length are kept twice, once for the key and once for the re-key,
    // matching the entry's columns Schlüssel and Umschlüssel.
    Klasse definition {QStringLiteral("KatalogDefinition"),
        QStringLiteral("KatalogDefinition"),
        {S("Kennung"),
            S("Bezeichnung"),
            B("SperrKennzeichen"),
            S("SchlüsselFormat"),
            L("SchlüsselLänge"),
            S("UmSchlüsselFormat"),
            L("UmSchlüsselLänge")}};
    definition.kriterien = {K("Kennung", "String", "Kennung"), K("Bezeichnung", "String", "Bezeichnung")};
    definition.eintrag = QStringLiteral("{Kennung}; {Bezeichnung}");
    definition.sortierFeld = QStringLiteral("Kennung");
    definition.rechtÄndern = R("KatalogÄndern");
    k.push_back(definition);

    // Program files the server provides to the clients.
    Klasse modul {QStringLiteral("Modul"),
        QStringLiteral("Modul"),
        {S("ProgrammName"),
            D("ModulDatum"),
            S("ModulVersion"),
            B("IsBereitstellenDA"),
            S("Art"),
            S("Bezeichnung"),
            S("Anzeigen"),
            S("Prüfsumme"),
            geschützt(Bin("Daten")),
            // The program's kind ("D" data, "K" configuration, …) and identification, by which
            // users are kept from seeing it.
            S("ModulTyp"),
            S("Kennung")}};
    // The file content in "Daten" is a protected column, so it is left out of what search and list
    // work with; they use the program name and version instead.
    modul.kriterien = {K("ProgrammName", "String", "Programm")};
    modul.eintrag = QStringLiteral("{ProgrammName}; {ModulVersion}");
    modul.sortierFeld = QStringLiteral("ProgrammName");
    modul.rechtÄndern = R("ServiceÄndern");
    k.push_back(modul);

    // Services, orders and the schedule.
    Klasse service {QStringLiteral("Service"),
        QStringLiteral("Service"),
        {S("Kennung"), S("Bezeichnung"), L("Priorität"), S("Zeitregel"), L("Timeout")}};
    service.kriterien = {K("Kennung", "String", "Kennung"), K("Bezeichnung", "String", "Bezeichnung")};
    service.eintrag = QStringLiteral("{Kennung}; {Bezeichnung}");
    service.sortierFeld = QStringLiteral("Kennung");
    service.rechtÄndern = R("ServiceÄndern");
    k.push_back(service);
    Klasse auftrag {QStringLiteral("Auftrag"),
        QStringLiteral("Auftrag"),
        {L("Service"),
            L("Priorität"),
            S("Zeitregel"),
            D("ErfaßZeitpunkt"),
            D("TimeOutZeitpunkt"),
            L("Timeout"),
            D("PlanZeitpunkt"),
            S("Status"),
            A("Parameter"),
            S("DauerauftragTyp"),
            L("DauerauftragNr"),
            S("DauerauftragKennung"),
            L("ProzeßId")}};
    // The planned time is searched with the type "DateTime", whereas the message date further down
    // uses "Date", although both columns are declared with D. The criterion's type is therefore
    // chosen separately from the column's type and has to be set with care.
    auftrag.kriterien = {K("Status", "String", "Status"), K("PlanZeitpunkt", "DateTime", "Geplant")};
    // An order has no Kennung of its own, so the list text falls back on the key column. No sort
    // field is named either; it keeps the default of Klasse.
    auftrag.eintrag = QStringLiteral("{Nummer}; {Status}");
    auftrag.rechtÄndern = R("TerminÄndern");
    k.push_back(auftrag);
    // A standing order holds the time rule and the next start; an Auftrag refers to it through
    // DauerauftragTyp, DauerauftragNr and DauerauftragKennung. Both are changed with the same
    // right, but here a read right is required as well.
    Klasse dauerauftrag {QStringLiteral("Dauerauftrag"),
        QStringLiteral("Dauerauftrag"),
        {S("Kennung"), S("Bezeichnung"), S("Zeitregel"), B("Aktiv"), D("NächsterStart"), L("Service")}};
    dauerauftrag.eintrag = QStringLiteral("{Kennung}; {Bezeichnung}");
    dauerauftrag.sortierFeld = QStringLiteral("Kennung");
    dauerauftrag.rechtLesen = R("TerminAnzeigen");
    dauerauftrag.rechtÄndern = R("TerminÄndern");
    k.push_back(dauerauftrag);
    // The kinds of the partners' standing orders: the procedure and test flag of each key and
    // the text the partner dialogs show for it.
    Klasse dauerTyp {QStringLiteral("DauerauftragTyp"),
        QStringLiteral("DauerauftragTyp"),
        {S("Kennung"), L("GesetzesVorlage"), B("TestDaten"), S("AnzeigeText")}};
    dauerTyp.eintrag = QStringLiteral("{Kennung}; {AnzeigeText}");
    dauerTyp.sortierFeld = QStringLiteral("Kennung");
    dauerTyp.rechtÄndern = R("TerminÄndern");
    k.push_back(dauerTyp);
    // The kinds of the in-house partners' file groups: what a group's files are, whether the
    // server sends ("S") or receives ("E") them, and the dispatch-unit type whose procedures a
    // group may name (0 none).
    Klasse dateiGruppenTyp {QStringLiteral("DateiGruppenTyp"),
        QStringLiteral("DateiGruppenTyp"),
        {S("Typ"), S("Beschreibung"), S("Richtung"), L("GesetzesVorlageNr"), B("TestDaten"), L("VersandEinheitsTyp")}};
    dateiGruppenTyp.eintrag = QStringLiteral("{Typ}; {Beschreibung}");
    dateiGruppenTyp.sortierFeld = QStringLiteral("Typ");
    dateiGruppenTyp.rechtÄndern = R("ServiceÄndern");
    k.push_back(dateiGruppenTyp);

    // Server configuration and processes.
    Klasse prozesse {QStringLiteral("Prozesse"),
        QStringLiteral("Prozess"),
        {S("Stamm"), S("Rückmeldung"), B("Läuft"), B("Gesperrt"), B("Unterbrochen")}};
    prozesse.rechtÄndern = R("TerminÄndern");
    k.push_back(prozesse);
    Klasse vorsystem {QStringLiteral("Vorsystem"), QStringLiteral("Vorsystem"), {S("Kennung"), S("Bezeichnung")}};
    vorsystem.eintrag = QStringLiteral("{Kennung}; {Bezeichnung}");
    vorsystem.sortierFeld = QStringLiteral("Kennung");
    vorsystem.rechtÄndern = R("ServiceÄndern");
    k.push_back(vorsystem);

    // Files exchanged with partners.
    const std::vector<Spalte> datei {S("Name"),
        S("EigentümerIK"),
        S("EmpfängerIK"),
        L("VerfahrenNr"),
        S("Richtung"),
        S("Status"),
        S("Bereich"),
        D("Bereitstellung"),
        B("Abgeholt"),
        S("AuftragsDatei"),
        geschützt(Bin("Inhalt"))};
    // The three file classes differ in name and table only and share the column list above, so a
    // column added there appears in all of them. The first of each pair is the class, the second
    // the table; "DateiAnKP", for example, stands for the table "DateiAnKommunikationsPartner".
    for (const auto& [name, tabelle] : {std::pair {"DateiKomPartner", "DateiKommunikationsPartner"},
             std::pair {"DateiInhausPartner", "DateiInhausPartner"},
             std::pair {"DateiAnKP", "DateiAnKommunikationsPartner"}}) {
        // The shared list is const and is copied into each class. Moving it would leave the second
        // and third class without columns.
        Klasse d {QString::fromUtf8(name), QString::fromUtf8(tabelle), datei};
        d.kriterien = {K("Name", "String", "Datei"), K("EmpfängerIK", "String", "Empfänger")};
        d.eintrag = QStringLiteral("{Nummer}; {Name}");
        // The exchanged files have no right of their own; they are read and changed with the
        // rights for messages.
        d.rechtLesen = R("NachrichtAnzeigen");
        d.rechtÄndern = R("NachrichtÄndern");
        k.push_back(d);
    }

    // Processing state shown by the status light.
    k.push_back({QStringLiteral("VerarbeitungsStatus"),
        QStringLiteral("VerarbeitungsStatus"),
        {S("IK"),
            S("Typ"),
            B("IstAbgeschlossen"),
            B("IstAktuell"),
            L("AnzahlUnterdrückt"),
            S("Richtung"),
            D("ErstellDatum"),
            S("Ausprägung2")}});
    // Like VerarbeitungsStatus before it, this class is given as name, table and columns only.
    // Criteria, list text, sort field and rights keep the defaults of Klasse.
    k.push_back({QStringLiteral("VerarbeitungsStand"),
        QStringLiteral("VerarbeitungsStand"),
        {L("NummerVS"), L("Art"), S("Ausprägung")}});

    // Messages.
    Klasse nachricht {QStringLiteral("Nachricht"),
        QStringLiteral("Nachricht"),
        {S("NachrichtenKennung"),
            L("NachrichtenTypVariante"),
            S("NachrichtStatus"),
            D("NachrichtDatum"),
            S("Herkunft"),
            S("Empfänger"),
            B("TestNachricht"),
            L("Vorsystem"),
            S("FallNrKK"),
            S("FallNrBST"),
            mitAlias(L("HinweisText"), "HnweisText"),
            L("SystemHinweis"),
            A("Segmente")}};
    // The additional message columns are declared elsewhere and go behind "Segmente". They are
    // appended without the check that spaltenErgänzen makes, so a name already used above would be
    // declared twice.
    for (Spalte& zusatz : nachrichtZusatzSpalten())
        nachricht.spalten.push_back(std::move(zusatz));
    nachricht.kriterien = {K("NachrichtenKennung", "String", "Variante"),
        K("Herkunft", "String", "Absender"),
        K("Empfänger", "String", "Empfänger"),
        K("NachrichtDatum", "Date", "Datum")};
    nachricht.eintrag = QStringLiteral("{Nummer}; {NachrichtenKennung}");
    nachricht.rechtLesen = R("NachrichtAnzeigen");
    nachricht.rechtÄndern = R("NachrichtÄndern");
    k.push_back(nachricht);

    // Log.
    Klasse protokoll {QStringLiteral("Protokoll"),
        QStringLiteral("Protokoll"),
        {S("Typ"),
            L("Code"),
            L("ObjektTyp"),
            L("ObjektNr"),
            S("Benutzer"),
            S("Meldung"),
            D("Zeitpunkt"),
            // The IK of the client an entry belongs to, "*" for entries of every client.
            S("IKIP")}};
    protokoll.eintrag = QStringLiteral("{Zeitpunkt}; {Meldung}");
    protokoll.rechtLesen = R("ProtokollAnzeigen");
    protokoll.rechtÄndern = R("ProtokollÄndern");
    k.push_back(protokoll);

    // The server's own tables, reached through the session only.
    Klasse einstellung {QStringLiteral("Einstellung"),
        QStringLiteral("Einstellung"),
        {S("Kennung"), S("Referenz1"), S("Referenz2"), S("Wert"), L("Typ")}};
    // Holds the values of the settings, whose definitions are the rows of EinstellungsTyp with the
    // same Kennung. Being internal, the class needs no criteria, list text or rights.
    einstellung.intern = true;
    k.push_back(einstellung);
    Klasse benutzerEinstellung {QStringLiteral("BenutzerEinstellung"),
        QStringLiteral("BenutzerEinstellung"),
        {L("Benutzer"), S("Programm"), A("Wert")}};
    benutzerEinstellung.intern = true;
    k.push_back(benutzerEinstellung);

    // Structure tables, in the order of the session's db… members (Benutzer is number 23).
    // The columns stand where the procedure dialog's managers and the other readers take them:
    // a procedure's element 3 lists its dispatch-unit types.
    k.push_back(
        struktur(0, "GesetzesVorlage", {S("Name"), S("Bezeichnung"), A("VersandEinheitsTypen"), S("Kurzname")}));
    // The position in the column list is the element number, counted from 1: "Name" is element 1
    // here and "Bezeichnung" element 2. New columns of a structure table therefore belong at the
    // end; one inserted earlier would shift each element behind it for the programs that read by
    // number.
    k.push_back(struktur(1, "Prüfverfahren", {S("Name"), S("Bezeichnung")}));
    k.push_back(struktur(2, "NachrichtenGruppenTyp", {S("Name"), S("Bezeichnung")}));
    k.push_back(
        struktur(3, "NachrichtenGruppenTypZuordnung", {L("NachrichtenGruppenTyp"), L("NachrichtenTyp")}, false));
    // Element 6 of a message type: its procedure; element 7: the numbers of its variants.
    k.push_back(struktur(4,
        "NachrichtenTyp",
        {mitAliasen(S("Name"), {"Kennung"}),
            S("Bezeichnung"),
            S("Kurztyp"),
            S("Richtung"),
            B("Aktiv"),
            L("GesetzesVorlage"),
            A("Varianten")}));
    // Elements the programs read of a variant: 2 the procedure, 3 the message type, 5 the list text,
    // 9 the version text, 13 the segment-group type, 15 the short message type.
    k.push_back(struktur(5,
        "NachrichtenTypVariante",
        {S("Name"),
            L("GesetzesVorlage"),
            L("NachrichtenTyp"),
            S("Beschreibung"),
            S("Kurztext"),
            S("Richtung"),
            B("Aktiv"),
            L("Version"),
            S("VersionText"),
            S("XMLVersion"),
            S("Format"),
            S("GeschäftsfallVersion"),
            L("SegmentGruppenTyp"),
            S("Bemerkung"),
            S("Kurztyp"),
            L("VersandEinheitsTyp")}));
    k.push_back(
        struktur(6, "NachrichtenTypVariantenVorgabe", {L("NachrichtenTypVariante"), S("Feld"), S("Wert")}, false));
    // Both columns hold numbers of message types, so a row links two rows of the same table.
    // Without a text of its own it is declared without a name column.
    k.push_back(struktur(7, "NachrichtenTypZuordnung", {L("NachrichtenTyp"), L("NachrichtenTypFolge")}, false));
    k.push_back(struktur(8, "ReferenzFeldTyp", {S("Name"), S("Bezeichnung")}));
    k.push_back(struktur(9, "ReferenzObjektTyp", {S("Name"), S("Bezeichnung")}));
    k.push_back(struktur(10, "RegelnFachverfahren", {S("Name"), S("Regel")}));
    k.push_back(struktur(11, "SegmentGruppenTyp", {S("Name"), S("Bezeichnung")}));
    k.push_back(struktur(12, "SegmentGruppenTypVariante", {S("Name"), L("SegmentGruppenTyp"), A("Segmente")}));
    k.push_back(struktur(13, "SegmentGruppenTypVariantenVorgabe", {L("SegmentGruppenTypVariante"), S("Wert")}, false));
    // A row places a segment variant (or, with element 3 set, a nested group) in a group variant.
    k.push_back(struktur(14,
        "SegmentGruppenTypZuordnung",
        {L("SegmentGruppenTypVariante"),
            L("SequenzNummer"),
            L("SegmentGruppenTyp"),
            L("SegmentTypVariante"),
            B("MehrfachSegment")},
        false));
    // Element 3 of a segment type and of a variant: the storage table; element 7 of a type: its
    // procedure; element 4 of a variant: its display name, element 5: the numbers of its field
    // assignments.
    k.push_back(struktur(15,
        "SegmentTyp",
        {S("Name"), S("Bezeichnung"), S("Tabelle"), S("Tag"), L("Elemente"), S("Bemerkung"), L("GesetzesVorlage")}));
    // Counted through: Name 1, SegmentTyp 2, Tabelle 3, Bezeichnung 4, Felder 5, Version 6,
    // Elemente 7, Tag 8. Note that SegmentTyp has its Bezeichnung as element 2, so code for one of
    // the two tables cannot be reused for the other by element number.
    k.push_back(struktur(16,
        "SegmentTypVariante",
        {S("Name"),
            L("SegmentTyp"),
            S("Tabelle"),
            S("Bezeichnung"),
            A("Felder"),
            L("Version"),
            L("Elemente"),
            S("Tag")}));
    k.push_back(struktur(17, "SegmentTypVariantenVorgabe", {L("SegmentTypVariante"), S("Wert")}, false));
    // Describes a field independently of where it occurs. Its position, lengths and default within
    // a particular segment variant are in SegmentFeldTypZuordnung, so the same field type can
    // serve several variants.
    k.push_back(struktur(18,
        "SegmentFeldTyp",
        {S("Name"),
            S("DBFeldName"),
            S("Anzeigename"),
            S("Format"),
            S("Aufbereitung"),
            S("Unterfeld"),
            L("GesetzesVorlage")}));
    // Each row puts a field type at a position of a segment variant: element 1 names the variant,
    // 2 the position, 3 the field type, and 4 and 5 limit the length.
    k.push_back(struktur(19,
        "SegmentFeldTypZuordnung",
        {L("SegmentTypVariante"),
            L("Position"),
            L("SegmentFeldTyp"),
            L("MinLänge"),
            L("MaxLänge"),
            S("Muss"),
            S("Unterdrückung"),
            S("Vorgabe"),
            S("UnterdrückungKK")},
        false));
    k.push_back(struktur(20,
        "VersandEinheitsTyp",
        {S("Name"), S("Art"), S("Tabelle"), S("Bezeichnung"), L("GesetzesVorlage"), S("Kennung")}));
    k.push_back(struktur(21, "VerfahrensKennung", {S("Name"), S("Bezeichnung"), L("GesetzesVorlage")}));
    // With this table the numbers 0 to 22 are assigned, and Benutzer has 23. A further structure
    // table needs an unused number that agrees with its session member; repeating one would give
    // two tables the same place.
    k.push_back(struktur(22, "VerfahrenTyp", {S("Name"), S("Typ"), S("Bezeichnung"), S("OLESchlüssel")}));
    // The function returns a fresh list that lives until the loop ends, so its elements can be
    // moved out instead of copied. The loops for the object types and the segment tables follow
    // the same pattern.
    for (Klasse& druck : druckKlassen())
        k.push_back(std::move(druck));
    for (Klasse& typ : objektTypKlassen())
        k.push_back(std::move(typ));

    // The segment tables of the structure catalogue.
    for (Klasse& segment : segmentTabellenKlassen())
        k.push_back(std::move(segment));
    // From here on each function receives the whole list and may add classes or extend present
    // ones, seeing what the calls before it left. Code that looks up a class with klasseFinden
    // gets a pointer into this vector; appending a class can reallocate the storage, after which
    // that pointer must no longer be used.
    terminKlassenErgänzen(k);
    dateiKlassenErgänzen(k);
    fallKlassenErgänzen(k);
    rehaKlassenErgänzen(k);
    rehaXmlKlassenErgänzen(k);
    statusKlassenErgänzen(k);
    verkehrKlassenErgänzen(k);
    klassen302Ergänzen(k);
    leistungserbringerKlassenErgänzen(k);
    krankenhausKlassenErgänzen(k);
    importProtokollKlasseErgänzen(k);
    leistungsKatalog302KlassenErgänzen(k);
    kanalKlassenErgänzen(k);
    zertifikatKlassenErgänzen(k);
    partnerSatzKlassenErgänzen(k);
    krankenkasseKlassenErgänzen(k);
    return k;
}

} // namespace platform::server
