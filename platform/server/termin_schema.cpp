// SPDX-License-Identifier: GPL-3.0-or-later
// Columns and classes of standing orders, the job schedule, send jobs, X.400 addresses and
// mails, added to the declarations of schema_klassen.cpp.
#include "platform/server/schema_spalten.h"
#include "platform/server/termin_klassen.h"

namespace platform::server
{

using namespace spalten;

namespace
{

// Extends the class declarations in place, in two ways. Classes that should already be in the list
// gain columns, and some also get new criteria or rights; the remaining classes are appended
// whole, but only when no class of that name is found. The presence check keeps an earlier
// declaration and prevents duplicates if the function runs again on the same list. The lookups
// return pointers into the vector, so each is used only inside its own block, before any later
// append can move the elements.
Klasse* finden(std::vector<Klasse>& klassen, const char* name)
{
    return klasseFinden(klassen, name);
}

void ergänzen(Klasse& k, std::vector<Spalte> spalten)
{
    spaltenErgänzen(k, std::move(spalten));
}

} // namespace

// Run this after the base classes are declared. The blocks for Dauerauftrag, Service, DAV,
// DateiKomPartner and DateiAnKP do nothing, without an error, when their class is not in the list
// yet.
void terminKlassenErgänzen(std::vector<Klasse>& klassen)
{
    if (Klasse* k = finden(klassen, "Dauerauftrag")) {
        Spalte passwort = S("Passwort");
        // The flag must be set before the column is copied into the list below. It makes
        // RecordSetLet refuse the field, so the password cannot be written through the bulk
        // access.
        passwort.geschützt = true;
        ergänzen(*k,
            {S("Typ"),
                L("ObjektNr"),
                B("SperrKennzeichen"),
                D("StartZeitpunkt"),
                D("LetzterZeitpunkt"),
                S("ZeitBerechnung"),
                A("Parameter"),
                B("Eingeplant"),
                A("ParameterInfo"),
                A("DauerauftragInfo"),
                passwort,
                D("TatsächlicherLetzterZeitpunkt"),
                // How the last run ended (1 in order); the system status sets a failed order back.
                L("StatusService")});
        // This replaces the whole list of criteria, unlike the columns above, which are added to
        // those present. A criterion declared earlier for this class must be repeated here to
        // survive.
        k->kriterien = {{QStringLiteral("Kennung"), QStringLiteral("String"), {}, QStringLiteral("Kennung")},
            {QStringLiteral("Bezeichnung"), QStringLiteral("String"), {}, QStringLiteral("Bezeichnung")},
            {QStringLiteral("Service"), QStringLiteral("Long"), {}, QStringLiteral("Service")},
            {QStringLiteral("SperrKennzeichen"), QStringLiteral("Boolean"), {}, QStringLiteral("gesperrt")}};
    }
    if (Klasse* k = finden(klassen, "Service"))
        ergänzen(*k, {S("Programm"), B("DruckerVorgabe")});
    if (Klasse* k = finden(klassen, "DAV"))
        ergänzen(*k, {S("Kennung"), A("Kommunikation"), B("IsAnzeige")});
    // The lookup goes by the name DateiKomPartner, whereas the demo rows are filed under
    // DateiKommunikationsPartner; the demo callback takes class or table names.
    if (Klasse* k = finden(klassen, "DateiKomPartner"))
        ergänzen(*k,
            {S("PhysischerDateiName"),
                L("VersandEinheitsTyp"),
                S("PhysikalischerEmpfängerIK"),
                S("DateiReferenzNr"),
                S("Transfernummer"),
                S("SecurityTyp"),
                S("AbsenderIK"),
                S("CheckSumme"),
                S("StatusVerarbeitung"),
                L("GesetzesVorlage"),
                B("TestDaten"),
                // Where the server filed the file's documents, and its paper acceptance office.
                S("VerzeichnisAblage"),
                S("PapierAnnahmestelle"),
                D("ÜbertragungBeginn")});
    if (Klasse* k = finden(klassen, "DateiAnKP")) {
        ergänzen(*k,
            {S("Typ"),
                L("Objekt"),
                S("IKDAV"),
                S("StatusVerarbeitung"),
                B("Verschlüsselung"),
                L("AnzahlVersuche"),
                S("AbsenderIK"),
                S("Verfahrenskennung")});
        // Send jobs belong to the schedule: changing them takes the schedule right.
        k->rechtLesen = R("TerminAnzeigen");
        // Both assignments overwrite the rights that the class was declared with, while its
        // earlier columns stay.
        k->rechtÄndern = R("TerminÄndern");
    }

    // The parameter lines of a job, one row per line, for conditions on a job's parameters.
    if (!finden(klassen, "Auftragsparameter")) {
        // Auftrag and Zeile together identify a line, and lines count from 1: the third parameter
        // line of job 12 is the row with Auftrag 12 and Zeile 3.
        Klasse parameter {QStringLiteral("Auftragsparameter"),
            QStringLiteral("Auftragsparameter"),
            {L("Auftrag"), L("Zeile"), S("ZeilenInhalt")}};
        // The same rights as for send jobs, so that the parameters of a job are not open to users
        // who may not see the schedule.
        parameter.rechtLesen = R("TerminAnzeigen");
        parameter.rechtÄndern = R("TerminÄndern");
        // The append may move the vector's elements, after which a Klasse pointer obtained earlier
        // must no longer be used.
        klassen.push_back(parameter);
    }
    if (!finden(klassen, "X400Adresse")) {
        Klasse x400 {QStringLiteral("X400Adresse"), QStringLiteral("X400Adresse"), {S("Typ"), S("IK")}};
        // Adds eleven text columns, from X400_C to X400_CN. The joined name is a temporary that
        // lives until the end of the statement, long enough for S to read it.
        for (const char* teil : {"C", "A", "P", "S", "G", "O", "OU1", "OU2", "OU3", "OU4", "CN"})
            x400.spalten.push_back(S((QByteArray("X400_") + teil).constData()));
        // The names in braces are columns of this class. Renaming a column means changing this
        // pattern too, and sortierFeld if it names the same column.
        x400.eintrag = QStringLiteral("{Typ}; {IK}");
        x400.sortierFeld = QStringLiteral("IK");
        // Only the right to change is set; rechtLesen keeps its default, unlike in the other
        // classes appended here.
        x400.rechtÄndern = R("KrankenkasseÄndern");
        klassen.push_back(x400);
    }
    // The partners whose standing orders the schedule lists: communication partners with their
    // DAV per procedure, the in-house partners of data centres, trust centres, hospital societies.
    if (!finden(klassen, "KommunikationsPartner")) {
        Klasse partner {
            QStringLiteral("KommunikationsPartner"), QStringLiteral("KommunikationsPartner"), {S("IK"), S("Typ")}};
        // Each entry adds three columns: a number for the DAV and one encryption switch each for
        // test and real data. "302" gives DAV302, DatenVerschlüsselnTest302 and
        // DatenVerschlüsselnEcht302. Ten entries make 30 columns, 32 with IK and Typ. A further
        // procedure needs only another entry.
        for (const char* verfahren : {"", "3014", "3014XML", "PKV", "302", "300", "105", "L4L5", "295", "DALE"}) {
            // A QByteArray is needed for the joins below, since two plain character pointers
            // cannot be added.
            const QByteArray v(verfahren);
            partner.spalten.push_back(L(("DAV" + v).constData()));
            partner.spalten.push_back(B(("DatenVerschlüsselnTest" + v).constData()));
            partner.spalten.push_back(B(("DatenVerschlüsselnEcht" + v).constData()));
        }
        partner.eintrag = QStringLiteral("{IK}; {Typ}");
        partner.sortierFeld = QStringLiteral("IK");
        partner.rechtLesen = R("KrankenkasseAnzeigen");
        partner.rechtÄndern = R("KrankenkasseÄndern");
        klassen.push_back(partner);
    }
    if (!finden(klassen, "InhausPartner")) {
        Klasse inhaus {QStringLiteral("InhausPartner"),
            QStringLiteral("InhausPartner"),
            {S("IK"), S("Name"), L("RechenZentrumNr")}};
        inhaus.eintrag = QStringLiteral("{IK}; {Name}");
        inhaus.sortierFeld = QStringLiteral("IK");
        // In-house partners and hospital societies take the hospital rights, whereas communication
        // partners, trust centres and paper offices take the insurer rights.
        inhaus.rechtLesen = R("KrankenhausAnzeigen");
        inhaus.rechtÄndern = R("KrankenhausÄndern");
        klassen.push_back(inhaus);
    }
    if (!finden(klassen, "TrustCenter")) {
        Klasse tc {QStringLiteral("TrustCenter"), QStringLiteral("TrustCenter"), {S("Kennung"), S("Name")}};
        tc.eintrag = QStringLiteral("{Kennung}; {Name}");
        tc.sortierFeld = QStringLiteral("Kennung");
        tc.rechtLesen = R("KrankenkasseAnzeigen");
        tc.rechtÄndern = R("KrankenkasseÄndern");
        klassen.push_back(tc);
    }
    // The paper acceptance offices of insurer files, which receive the paper documents.
    if (!finden(klassen, "AdressenPapier")) {
        Klasse papier {QStringLiteral("AdressenPapier"),
            QStringLiteral("AdressenPapier"),
            {S("Name"), S("Strasse"), S("PLZ"), S("Ort"), S("Kennung")}};
        papier.eintrag = QStringLiteral("{Kennung}; {Name}");
        papier.sortierFeld = QStringLiteral("Kennung");
        papier.rechtLesen = R("KrankenkasseAnzeigen");
        papier.rechtÄndern = R("KrankenkasseÄndern");
        klassen.push_back(papier);
    }
    if (!finden(klassen, "KrankenhausGesellschaft")) {
        Klasse kg {
            QStringLiteral("KrankenhausGesellschaft"), QStringLiteral("KrankenhausGesellschaft"), {S("IK"), S("Name")}};
        kg.eintrag = QStringLiteral("{IK}; {Name}");
        kg.sortierFeld = QStringLiteral("IK");
        kg.rechtLesen = R("KrankenhausAnzeigen");
        kg.rechtÄndern = R("KrankenhausÄndern");
        klassen.push_back(kg);
    }
    if (!finden(klassen, "Email")) {
        Klasse email {QStringLiteral("Email"),
            QStringLiteral("Email"),
            {S("Status"),
                S("Thema"),
                S("Empfänger"),
                S("Kopie"),
                S("Blindkopie"),
                S("Absender"),
                S("Eigentümer"),
                D("Bereitstellung"),
                S("Text")}};
        // Nummer is the record number by which RecordSetLet updates and deletes; it is not listed
        // among the columns declared above.
        email.eintrag = QStringLiteral("{Nummer}; {Thema}");
        // Mails share the rights of the schedule, like send jobs and job parameters.
        email.rechtLesen = R("TerminAnzeigen");
        email.rechtÄndern = R("TerminÄndern");
        klassen.push_back(email);
    }
}

} // namespace platform::server
