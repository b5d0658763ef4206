// SPDX-License-Identifier: GPL-3.0-or-later
// Columns and classes of the file traffic, added to the declarations of schema_klassen.cpp:
// what the control centre reads of acceptance offices, partner records, groups, files and send
// jobs, and the file reference numbers and file groups.
#include "platform/server/schema_spalten.h"
#include "platform/server/verkehr_klassen.h"

namespace platform::server
{

using namespace spalten;

namespace
{

/// The columns of a transfer file the control centre shows, searches and resends by.
std::vector<Spalte> dateiSpalten()
{
    return {S("Verzeichnis"),
        S("PhysischerDateiName"),
        L("VersandEinheitsTyp"),
        S("PhysikalischerEmpfängerIK"),
        S("AbsenderIK"),
        L("DateiReferenzNr"),
        S("StatusVerarbeitung"),
        B("Testdaten"),
        L("Vorsystem"),
        L("Hinweistext"),
        L("AnzahlNachrichten"),
        L("AnzahlNachrichtenOk"),
        L("AnzahlNachrichtenFehler"),
        L("AnzahlZeilenDefekt"),
        D("EinspielungBeginn"),
        D("EinspielungEnde"),
        D("PrüfungBeginn"),
        D("PrüfungEnde"),
        S("Verschlüssler"),
        S("Unterschreiber"),
        S("SecurityTyp")};
}

} // namespace

void verkehrKlassenErgänzen(std::vector<Klasse>& klassen)
{
    if (Klasse* k = klasseFinden(klassen, "DAV"))
        spaltenErgänzen(*k,
            {S("Telefon"),
                S("Ansprechpartner"),
                S("ISDNNummer"),
                S("LoginName"),
                S("ZählerDateinamen"),
                S("SecurityTyp"),
                S("SelectorPresentation"),
                S("SelectorSession"),
                S("SelectorTransport")});
    if (Klasse* k = klasseFinden(klassen, "KrankenkassenGruppe"))
        spaltenErgänzen(*k,
            {S("Telefon"),
                S("KostenträgerArt"),
                S("KostenträgerTyp"),
                S("Bundesland"),
                B("IsKTIKersetzen"),
                B("IsAnzeige")});
    if (Klasse* k = klasseFinden(klassen, "KrankenhausGruppe"))
        spaltenErgänzen(*k, {S("Telefon"), S("Ansprechpartner"), B("IsAnzeige")});
    if (Klasse* k = klasseFinden(klassen, "Rechenzentrum"))
        spaltenErgänzen(*k, {S("Telefon"), S("Ansprechpartner")});
    if (Klasse* k = klasseFinden(klassen, "Krankenhaus"))
        spaltenErgänzen(*k, {L("KrankenhausGruppeSendenKH")});
    // The form printer of a user per procedure (a printer's number).
    if (Klasse* k = klasseFinden(klassen, "Benutzer"))
        spaltenErgänzen(*k, {L("Formulardrucker3011"), L("Formulardrucker3014"), L("Formulardrucker302")});
    if (Klasse* k = klasseFinden(klassen, "Krankenkasse"))
        spaltenErgänzen(*k, {L("KrankenkassenGruppePKV")});
    // A partner names its acceptance office per procedure (the office's number, 0 for none).
    if (Klasse* k = klasseFinden(klassen, "KommunikationsPartner")) {
        std::vector<Spalte> dav {S("EMailAdresse")};
        for (const char* verfahren : {"",
                 "105",
                 "21",
                 "295",
                 "300",
                 "3014",
                 "3014XML",
                 "302",
                 "ASV",
                 "DALE",
                 "EDIKUR",
                 "L4L5",
                 "LDT",
                 "PKV",
                 "QS",
                 "DICM"})
            dav.push_back(L((QByteArray("DAV") + verfahren).constData()));
        spaltenErgänzen(*k, std::move(dav));
    }
    // Which message-type variants a partner may exchange in test and production: the partner
    // dialogs' filter frame keeps its two-row array here as it is.
    for (const char* partner : {"KommunikationsPartner", "InhausPartner"})
        if (Klasse* k = klasseFinden(klassen, partner))
            spaltenErgänzen(*k, {A("NachrichtenFilter")});
    for (const char* datei : {"DateiKomPartner", "DateiInhausPartner"})
        if (Klasse* k = klasseFinden(klassen, datei)) {
            spaltenErgänzen(*k, dateiSpalten());
            // The reference number is counted: searched by ranges, it compares as a number.
            for (Spalte& s : k->spalten)
                if (s.name == QLatin1String("DateiReferenzNr"))
                    s.typ = Spaltentyp::Long;
        }
    if (Klasse* k = klasseFinden(klassen, "DateiKomPartner"))
        spaltenErgänzen(*k, {D("ÜbertragungBeginn"), D("ÜbertragungEnde"), S("Transfernummer")});
    // A send order names the transfer file it sends, and keeps the error of its last attempt.
    if (Klasse* k = klasseFinden(klassen, "DateiAnKP"))
        spaltenErgänzen(
            *k, {S("NameDV"), S("PhysikalischerEmpfängerIK"), S("Transfernummer"), L("Objekt"), S("Fehlertext")});
    // A file received from a partner until it is deciphered and placed: the transfer file
    // record it became and the error of the last attempt.
    if (!klasseFinden(klassen, "DateiVonKP")) {
        Klasse k {QStringLiteral("DateiVonKP"),
            QStringLiteral("DateiVonKommunikationsPartner"),
            {S("Name"), L("Objekt"), S("Fehlertext"), D("Bereitstellung")}};
        k.eintrag = QStringLiteral("{Nummer}; {Name}");
        k.rechtLesen = R("NachrichtAnzeigen");
        k.rechtÄndern = R("NachrichtÄndern");
        klassen.push_back(k);
    }
    // The dispatch-unit types name their file table; the dialogs compare it under this name.
    if (Klasse* k = klasseFinden(klassen, "VersandEinheitsTyp"))
        for (Spalte& s : k->spalten)
            if (s.name == QLatin1String("Tabelle") && !s.aliase.contains(QLatin1String("TabellenNameDB")))
                s.aliase << QStringLiteral("TabellenNameDB");
    // Log entries name their object by number under both names.
    if (Klasse* k = klasseFinden(klassen, "Protokoll"))
        for (Spalte& s : k->spalten) {
            if (s.name == QLatin1String("ObjektNummer") && !s.aliase.contains(QLatin1String("ObjektNr")))
                s.aliase << QStringLiteral("ObjektNr");
            else if (s.name == QLatin1String("ObjektNr") && !s.aliase.contains(QLatin1String("ObjektNummer")))
                s.aliase << QStringLiteral("ObjektNummer");
        }

    // The counters of file reference numbers, per sender, receiver, dispatch-unit type, kind of
    // data and pre-system, with the last number before the counter started again at 1 and the
    // provision time of that file.
    if (!klasseFinden(klassen, "DateiReferenznummern")) {
        Klasse k {QStringLiteral("DateiReferenznummern"),
            QStringLiteral("DateiReferenzNummer"),
            {S("IKAbsender"),
                S("IKEmpfänger"),
                L("VersandEinheitsTypNr"),
                B("Test"),
                L("DateiReferenzNr"),
                B("SperrKennzeichen"),
                L("Vorsystem"),
                L("UeberlaufReferenzNr"),
                D("UeberlaufDatum")}};
        k.eintrag = QStringLiteral("{IKAbsender}; {IKEmpfänger}; {DateiReferenzNr}");
        k.sortierFeld = QStringLiteral("IKAbsender");
        k.rechtLesen = R("NachrichtAnzeigen");
        k.rechtÄndern = R("NachrichtÄndern");
        klassen.push_back(k);
    }
    // The file groups of an in-house partner: which files go to or come from its application.
    // A group of a client (its owner) may send under a pseudo IK of an acceptance office
    // (DateiKHfürIK), with the in-house procedure it belongs to.
    if (!klasseFinden(klassen, "DateiGruppe")) {
        Klasse k {QStringLiteral("DateiGruppe"),
            QStringLiteral("DateiGruppe"),
            {L("InhausPartner"),
                S("Typ"),
                S("Bereich"),
                S("Verzeichnis"),
                S("DateinamenMuster"),
                L("GesetzesVorlage"),
                S("Aufbereitung"),
                S("Eigentümer"),
                S("DateiKHfürIK"),
                L("VerfahrenNr")}};
        k.eintrag = QStringLiteral("{Typ}; {Verzeichnis}");
        k.rechtLesen = R("KrankenhausAnzeigen");
        k.rechtÄndern = R("KrankenhausÄndern");
        klassen.push_back(k);
    }
}

} // namespace platform::server
