// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the server table maintenance: the configuration record, procedures, typed
// settings, the key directory and the character codes.
#include "platform/server/schema.h"
#include "platform/server/schema_spalten.h"

namespace platform::server
{

namespace
{

using namespace spalten;

// Declares the tables that the server's table maintenance works on and returns them as a list,
// which deklarierteKlassen moves into the overall schema. The wide configuration record gets its
// columns from a function of its own; the other classes are written out in place, each with
// criteria, list text, sort field and rights. The two small helpers also exist in
// schema_klassen.cpp; both pairs are in unnamed namespaces and so do not collide when linking, but
// a change to one does not reach the other.
Spalte geschützt(Spalte s)
{
    s.geschützt = true;
    return s;
}

// The parameters are the column name, the criterion's type and the displayed label, in this order.
// All three are plain strings, so the compiler does not notice if they are swapped.
Kriterium K(const char* feld, const char* typ, const char* anzeige)
{
    return {QString::fromUtf8(feld), QString::fromUtf8(typ), {}, QString::fromUtf8(anzeige)};
}

// Assembles the columns in two steps: first those with differing types or with protection, written
// out one by one, then the plain text columns from a list of names. A new number, flag, date or
// array has to go into the first part.
std::vector<Spalte> konfigurationsSpalten()
{
    std::vector<Spalte> s {L("DebugLevel"),
        B("Einzelquittierung301"),
        B("ProzesseAutomatischAnstarten"),
        D("PatchDatum"),
        S("PatchLevel"),
        L("ServerStartProgramm"),
        L("AnzahlParallelerAufträge"),
        L("TaktfrequenzProzeßFortschritt"),
        L("TaktfrequenzProzeßRückmeldung"),
        L("TaktfrequenzProzeßPrüfung"),
        B("StreßKontrolle"),
        B("DateiKHproKKG"),
        B("ProzesseInvis"),
        B("ResponderPrüfung"),
        B("SicherungSchnittstelleAktiv"),
        B("SicherungZippen"),
        B("IsKomforterfassung"),
        B("IsKartenleser"),
        A("ResponderISDN"),
        A("NummernIgnorieren"),
        // The mail passwords are reached through `Feld` only, which never hands them out.
        geschützt(S("SMTPAuthPasswd")),
        geschützt(S("IMAPPass"))};
    // Each name in this list becomes an unprotected text column, even where it suggests a size or
    // a time, such as "GrösseSicherungsverzeichnis" or "RestartzeitTerminplan"; readers get text
    // and have to convert it. A column with a secret must not be added here but above, wrapped in
    // geschützt, as the two mail passwords are.
    for (const char* name : {"KonfigurationServer",
             "ProgrammVerzeichnisClient",
             "DialogarbeitsplatzVerzeichnis",
             "ProgrammVerzeichnisServer",
             "InstallationsVerzeichnis",
             "CORBAServerIP",
             "DebugVerzeichnis",
             "DateienVerzeichnis",
             "AuftragsVerzeichnis",
             "VerfahrensVerzeichnis",
             "ZeitstempelVerzeichnis",
             "LoggingVerzeichnis",
             "VersionierungsVerzeichnis",
             "XSDVerzeichnis",
             "DAVfürAOK",
             "VorlageFürAOK",
             "NameKIS",
             "DateiKHfürIK",
             "ResponderTyp",
             "KonfigurationsVerzeichnis",
             "KonfigurationsZeichencode",
             "KonfigurationsSatzEnde",
             "AktionsVerzeichnis",
             "AktionsZeichencode",
             "AktionsSatzende",
             "FTAMlinkAmtsVorwahl",
             "X25Typ",
             "FTAMlinkResponderZeitRegel",
             "ResponderVerzeichnis",
             "ResponderVerzeichnisAccess",
             "InitiatorISDN",
             "FTAMlinkVerzeichnisDateienZurKrankenkasse",
             "FTAMlinkVerzeichnisDateienVonKrankenkasse",
             "CoCoNetResponderZeitRegel",
             "CoCoNetVerzeichnisDateienZurKrankenkasse",
             "CoCoNetVerzeichnisDateienVonKrankenkasse",
             "CoCoNetAmtsVorwahl",
             "LocalNetworkIsdn",
             "LocalNetworkX25",
             "TolvGateVerzeichnisDateienZurKrankenkasse",
             "TolvGateVerzeichnisDateienVonKrankenkasse",
             "EMailVerzeichnisDateienZurKrankenkasse",
             "EMailVerzeichnisDateienVonKrankenkasse",
             "SMTPRelay",
             "SMTPAuthUser",
             "SMTPSender",
             "SMTPBCC",
             "IMAPServer",
             "IMAPUser",
             "IMAPBox",
             "ZeitregelObjektServer",
             "ZeitregelKommunikationKH",
             "RestartzeitKommunikationKH",
             "ZeitregelTerminplan",
             "RestartzeitTerminplan",
             "ZeitregelKommunikationKK",
             "RestartzeitKommunikationKK",
             "ZeitregelDFÜ",
             "RestartzeitDFÜ",
             "VerzeichnisAuftragsQuittung",
             "GrösseSicherungsverzeichnis",
             "SicherungSchnittstelleAb",
             "SicherungsverzeichnisSchnittstelle",
             "Bundesland",
             "Etiketten302Rezepte"})
        s.push_back(S(name));
    return s;
}

} // namespace

// The list is built anew on each call and belongs to the caller, which may therefore move the
// classes out of it.
std::vector<Klasse> tabellenPflegeKlassen()
{
    std::vector<Klasse> k;

    // The one configuration record of the server. Changing it is the right of those who may
    // change the server's services.
    Klasse konfiguration {QStringLiteral("Konfiguration"), QStringLiteral("Konfiguration"), konfigurationsSpalten()};
    // Criteria, list text and sort field are left out because there is just one record, with
    // nothing to search or to order.
    konfiguration.rechtÄndern = R("ServiceÄndern");
    k.push_back(konfiguration);

    // Procedures with their file layout.
    Klasse verfahren {QStringLiteral("Verfahren"),
        QStringLiteral("Verfahren"),
        {S("Kennung"),
            S("Name"),
            S("Bezeichnung"),
            L("GesetzesVorlage"),
            B("Übersetzen"),
            S("Typ"),
            L("HeaderLänge"),
            L("NachrTypPosZeile"),
            L("NachrTypPosSpalte"),
            L("NachrTypPosLänge"),
            L("NachrTypUmschlüsselung"),
            B("DateiaufbauErhalten"),
            B("DirekterTransfer"),
            L("Zeichencode"),
            S("SatzendeKennung"),
            L("VersandeinheitsTypNr"),
            A("FeldDefinition"),
            B("AuftragsdateiKommunizieren"),
            A("HinweisText"),
            B("AufhebungszeichenBeiTextfeldern"),
            B("MitZeilenumbruch"),
            A("DateiTypen"),
            S("BasisVerfahren")}};
    // The search offers the name first, while list text and sorting start with the Kennung. The
    // order of the criteria is independent of both.
    verfahren.kriterien = {K("Name", "String", "Name"), K("Kennung", "String", "Kennung")};
    verfahren.eintrag = QStringLiteral("{Kennung}; {Name}");
    verfahren.sortierFeld = QStringLiteral("Kennung");
    // Of the classes in this list, this is the one that also names a read right; the others set
    // the write right only.
    verfahren.rechtLesen = R("VerfahrenAnzeigen");
    verfahren.rechtÄndern = R("VerfahrenÄndern");
    k.push_back(verfahren);

    // The typed settings: one row per setting; the values are the rows of the internal table
    // "Einstellung" with the setting's Kennung.
    Klasse typ {QStringLiteral("EinstellungsTyp"),
        QStringLiteral("EinstellungsTyp"),
        {S("Kennung"),
            S("Bezeichnung"),
            L("DatenTyp"),
            L("ReferenzObjektTyp1"),
            L("ReferenzObjektTyp2"),
            S("Beschreibung"),
            S("DefaultWert")}};
    typ.kriterien = {K("Kennung", "String", "Kennung"), K("Bezeichnung", "String", "Bezeichnung")};
    typ.eintrag = QStringLiteral("{Kennung}; {Bezeichnung}");
    typ.sortierFeld = QStringLiteral("Kennung");
    // This right covers the definitions of the settings. The values are in "Einstellung", which is
    // marked internal and declares no right, so changing a definition and changing a value go
    // different ways.
    typ.rechtÄndern = R("ServiceÄndern");
    k.push_back(typ);

    // The key directory.
    Klasse schlüssel {QStringLiteral("SchluesselVerzeichnis"),
        QStringLiteral("SchluesselVerzeichnis"),
        {S("Kennung"), L("SchlüsselPosition"), L("SchlüsselLänge"), S("Bezeichnung"), A("Werte"), B("WerteErhalten")}};
    // The class is written with "ue", its columns with "ü". Names are what lookups go by, so each
    // spelling has to be kept as it stands.
    schlüssel.kriterien = {K("Kennung", "String", "Kennung"), K("Bezeichnung", "String", "Bezeichnung")};
    schlüssel.eintrag = QStringLiteral("{Kennung}; {Bezeichnung}");
    schlüssel.sortierFeld = QStringLiteral("Kennung");
    schlüssel.rechtÄndern = R("KatalogÄndern");
    k.push_back(schlüssel);

    // Character codes: the translation of the 256 single-byte codes and its reverse. They are
    // reference tables like the catalogues and guarded by the same right.
    Klasse zeichencode {QStringLiteral("Zeichencode"),
        QStringLiteral("Zeichencode"),
        {S("Kennung"), S("Bezeichnung"), A("Tabelle"), A("RückTabelle")}};
    // Both directions are stored in the same row and have to agree: if "Tabelle" translates code
    // 65 to 193, "RückTabelle" has to lead from 193 back to 65. Nothing in the declaration
    // enforces this, so whoever changes one array has to adjust the other.
    zeichencode.kriterien = {K("Kennung", "String", "Kennung"), K("Bezeichnung", "String", "Bezeichnung")};
    zeichencode.eintrag = QStringLiteral("{Kennung}; {Bezeichnung}");
    zeichencode.sortierFeld = QStringLiteral("Kennung");
    zeichencode.rechtÄndern = R("KatalogÄndern");
    k.push_back(zeichencode);
    return k;
}

} // namespace platform::server
