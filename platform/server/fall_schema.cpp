// SPDX-License-Identifier: GPL-3.0-or-later
// Columns and classes of hospital and insurer cases, message supplements, the assignment of
// messages to files and the bindings between messages, added to the declarations of
// schema_klassen.cpp.
#include "platform/server/fall_klassen.h"
#include "platform/server/schema_spalten.h"

namespace platform::server
{

namespace
{

using namespace spalten;

Spalte Y(const char* n)
{
    return {QString::fromUtf8(n), Spaltentyp::Byte};
}

Klasse* finden(std::vector<Klasse>& klassen, const char* name)
{
    for (Klasse& k : klassen)
        if (Schema::schlüssel(k.name) == Schema::schlüssel(QString::fromUtf8(name)))
            return &k;
    return nullptr;
}

void ergänzen(Klasse& k, std::vector<Spalte> spalten)
{
    for (Spalte& s : spalten)
        if (!k.spalte(s.name))
            k.spalten.push_back(std::move(s));
}

Kriterium K(const char* feld, const char* typ, const char* anzeige)
{
    return {QString::fromUtf8(feld), QString::fromUtf8(typ), {}, QString::fromUtf8(anzeige)};
}

} // namespace

const std::vector<Spalte>& fallKHFelder()
{
    // Positions the case dialog does not name hold the stand-in's own bookkeeping of a case.
    static const std::vector<Spalte> felder {L("Nummer"),
        S("IKKH"),
        L("KHNr"),
        S("FallNrKH"),
        S("Name"),
        S("Vorname"),
        S("Geburtsdatum"),
        S("Strasse"),
        S("Postleitzahl"),
        S("Wohnort"),
        S("Titel"),
        S("Länderkennzeichen"),
        D("Aufnahmedatum"),
        D("EntlaßDatum"),
        S("Aufnahmegrund"),
        S("Entlassungsgrund"),
        // A case whose provisional flag was never set is no provisional case.
        nullAlsFalsch(B("VorläufugeID")),
        B("OhneEntlassbericht"),
        S("Namenszusatz"),
        S("IKKK"),
        S("Adressenzusatz"),
        S("Telefon"),
        S("Geschlecht"),
        L("AnzahlNachrichten"),
        S("Fachabteilung"),
        S("KHVersichertenKennz"),
        L("Vorsystem"),
        D("Erfasst"),
        D("Geändert"),
        A("HinweisText"),
        S("Status"),
        S("PatID"),
        S("Benutzer"),
        S("Vorsatzwort")};
    return felder;
}

const std::vector<Spalte>& fallKKFelder()
{
    static const std::vector<Spalte> felder = [] {
        std::vector<Spalte> f {S("IKKH"),
            S("FallNrKH"),
            L("FallNr"),
            S("NameKH"),
            S("IKKHAbsender"),
            S("IKKK"),
            S("IKKARTE"),
            S("KostenträgerNr"),
            S("FallNrKK"),
            S("AktenzeichenKK"),
            B("SperrKennzeichen"),
            B("FallKKStorniert")};
        // The message counters, read positions 13 to 23; those of invoices, cost coverages,
        // payments and case-dialog informations are kept current by the server.
        for (const char* z : {"AnzahlAufnahmen",
                 "AnzahlVerlängerungen",
                 "AnzahlMedizinischeBegründungen",
                 "AnzahlRechnungssätze",
                 "AnzahlEntlassungen",
                 "AnzahlRechnungssätzeAmbu",
                 "AnzahlKostenübernahmen",
                 "AnzahlAnforderungenMedizinischeBegründung",
                 "AnzahlZahlungen",
                 "AnzahlZahlungenAmbu",
                 "AnzahlFehler"})
            f.push_back(Y(z));
        for (Spalte s : {S("KrankenversichertenNr"),
                 S("Versichertenstatus"),
                 S("VersichertenkarteGültigBis"),
                 mitAliasen(S("KHVersichertenKennz"), {"KHVersichertenKennzeichen"}),
                 S("BeginnVersicherungsschutz"),
                 S("NameVersicherter"),
                 S("VornameVersicherter"),
                 S("GeburtsdatumVersicherter"),
                 S("Strasse"),
                 S("Postleitzahl"),
                 S("Wohnort"),
                 mitAliasen(S("Titel"), {"TitelVersicherter"}),
                 S("Länderkennzeichen"),
                 D("AufnahmeDatum"),
                 D("EntlaßDatum"),
                 Y("Zähler12"),
                 Y("Zähler13"),
                 Y("Zähler14"),
                 Y("Zähler15"),
                 S("Reserve43"),
                 S("Namenszusatz"),
                 S("Reserve45"),
                 S("Adressenzusatz"),
                 S("Reserve47"),
                 mitAliasen(S("GeschlechtKK"), {"Geschlecht"}),
                 S("RolleKostenträger"),
                 S("Reserve50"),
                 S("IKKrankenkassenGruppe"),
                 D("KostenübernahmeBis"),
                 B("MerkmalKostenübernahme"),
                 L("ZuzahlungsTage"),
                 S("Berechtigtennummer"),
                 mitAliasen(S("Massnahmenummer"), {"MaßnahmeNummer"}),
                 mitAliasen(S("Versicherungsnummer"), {"VersicherungsnummerAnspruchsberechtigter"}),
                 D("VoraussichtlichesEntlaßDatum"),
                 S("BearbeiterKennzeichen"),
                 S("Fachabteilung"),
                 S("SperrText"),
                 D("SperrDatum"),
                 S("BegleitPerson"),
                 B("IstAbgeschlossen"),
                 S("IKKKanKH"),
                 S("Benutzer"),
                 S("EinweisendesKH"),
                 S("EinweisenderArzt"),
                 S("BewilligungsDiagnose"),
                 S("Versichertenart"),
                 S("BesondererPersonenkreis"),
                 S("DMPTeilnahme"),
                 S("Vorsatzwort"),
                 S("PersonenNr"),
                 S("KVNrVonKH"),
                 Y("AnzahlINKA"),
                 Y("AnzahlKAIN"),
                 D("AnfrageFalldialog"),
                 D("ZustimmungFalldialog"),
                 D("AbgeschlossenFalldialog"),
                 S("Vertragskennzeichen"),
                 S("StatusFallDialog"),
                 S("IndikationsGruppenZuordnung"),
                 D("FristFalldialog"),
                 B("AufwandspauschaleBerechnet"),
                 S("Funktion"),
                 S("AufnahmeGrund"),
                 // The rehabilitation XML case: CI case number, pseudonymised insurance number,
                 // the health insurer named in the notification procedure.
                 S("CIFallnummer"),
                 S("PseudoKVNummer"),
                 S("IKMitteilungsempfänger")})
            f.push_back(std::move(s));
        return f;
    }();
    return felder;
}

const QStringList& nachrichtenZusatzTabellen()
{
    static const QStringList t {QStringLiteral("NachrichtenZusatz105"),
        QStringLiteral("NachrichtenZusatz115f"),
        QStringLiteral("NachrichtenZusatz21"),
        QStringLiteral("NachrichtenZusatz295"),
        QStringLiteral("NachrichtenZusatz300"),
        QStringLiteral("NachrichtenZusatz302"),
        QStringLiteral("NachrichtenZusatzASV"),
        QStringLiteral("NachrichtenZusatzDICM"),
        QStringLiteral("NachrichtenZusatzQS")};
    return t;
}

void fallKlassenErgänzen(std::vector<Klasse>& klassen)
{
    if (!finden(klassen, "FallKH")) {
        Klasse kh {QStringLiteral("FallKH"), QStringLiteral("FallKH"), {}};
        kh.spalten.assign(fallKHFelder().begin() + 1, fallKHFelder().end());
        kh.kriterien = {K("FallNrKH", "String", "Fallnummer"),
            K("Name", "String", "Name"),
            K("Vorname", "String", "Vorname"),
            K("Aufnahmedatum", "Date", "Aufnahme")};
        kh.eintrag = QStringLiteral("{FallNrKH}; {Name}, {Vorname}");
        kh.sortierFeld = QStringLiteral("FallNrKH");
        kh.rechtLesen = R("NachrichtAnzeigen");
        kh.rechtÄndern = R("NachrichtÄndern");
        klassen.push_back(kh);
    }
    if (!finden(klassen, "FallKK")) {
        Klasse kk {QStringLiteral("FallKK"), QStringLiteral("FallKK"), fallKKFelder()};
        kk.kriterien = {K("FallNrKK", "String", "FallnummerKK"),
            K("IKKK", "String", "IKKrankenkasse"),
            K("NameVersicherter", "String", "Name")};
        kk.eintrag = QStringLiteral("{FallNrKH}; {NameVersicherter}, {VornameVersicherter}");
        kk.sortierFeld = QStringLiteral("Nummer");
        kk.rechtLesen = R("NachrichtAnzeigen");
        kk.rechtÄndern = R("NachrichtÄndern");
        klassen.push_back(kk);
    }
    // One supplement table per procedure family: the invoice figures the lists search by.
    for (const QString& tabelle : nachrichtenZusatzTabellen()) {
        if (finden(klassen, tabelle.toUtf8().constData()))
            continue;
        Klasse z {tabelle,
            tabelle,
            {L("NachrichtNr"),
                S("LeistungsErbringerIK"),
                S("KrankenkassenIK"),
                S("IKKKG"),
                S("IKKrankenkassenGruppe"),
                S("KKGIK"),
                S("RechnungsNr"),
                S("RechnungsNrIntern"),
                S("RechnungsNrExtern"),
                // The invoice readers of the cost management name the receipt number and the
                // amounts as the invoice segments do.
                mitAliasen(S("BelegNr"), {"BelegNrIntern"}),
                S("BelegNrExtern"),
                D("RechnungsDatum"),
                // The billing workbench searches by these: the billing date and the single
                // invoice numbers of a collective invoice.
                D("AbrechnungsDatum"),
                S("EinzelRechnungsNrExtern"),
                S("EinzelRechnungsNrIntern"),
                mitAliasen(S("Bruttobetrag"), {"GesamtbetragBrutto"}),
                mitAliasen(S("Zuzahlung"), {"GesamtbetragZuzahlung"}),
                // Billing code, tariff, invoice kind and processing mark of the invoice
                // (processing mark "04": a cancelled invoice).
                S("AbrechnungsCode"),
                S("TarifKennzeichen"),
                S("RechnungsArt"),
                S("Verarbeitungskennzeichen"),
                S("Abrechnungsmonat"),
                S("UUID"),
                S("ExterneID"),
                S("AbsenderIK"),
                S("EmpfängerIK"),
                S("NameVersicherter"),
                S("VornameVersicherter"),
                A("Positionen"),
                // The hospital group the cut-off orders of the hospital side go to.
                S("IKKHG"),
                // The invoice lists of specialist outpatient and hybrid care: doctor, team and
                // site, quarter, amount, insured person, status and the first and last day.
                S("VKNR"),
                S("KartenIK"),
                S("LANR"),
                S("TeamNR"),
                S("BSNR"),
                S("Quartal"),
                S("Rechnungsbetrag"),
                S("VersichertenNr"),
                S("Status"),
                D("ErsterTag"),
                D("LetzterTag")}};
        z.kriterien = {
            K("RechnungsNr", "String", "Rechnungsnummer"), K("LeistungsErbringerIK", "String", "IKLeistungserbringer")};
        z.eintrag = QStringLiteral("{NachrichtNr}; {RechnungsNr}");
        z.sortierFeld = QStringLiteral("NachrichtNr");
        z.rechtLesen = R("NachrichtAnzeigen");
        z.rechtÄndern = R("NachrichtÄndern");
        klassen.push_back(z);
    }
    if (!finden(klassen, "NachrichtenZuordnung")) {
        Klasse z {QStringLiteral("NachrichtenZuordnung"),
            QStringLiteral("NachrichtenZuordnung"),
            {L("Nachricht"), L("VersandEinheitsTyp"), L("DateiNr")}};
        z.eintrag = QStringLiteral("{Nachricht}; {DateiNr}");
        z.sortierFeld = QStringLiteral("Nachricht");
        z.rechtLesen = R("NachrichtAnzeigen");
        z.rechtÄndern = R("NachrichtÄndern");
        klassen.push_back(z);
    }
    // A message bound into another (a condensed message into the one that condenses it, a copy's
    // original into the copy): one row per binding.
    if (!finden(klassen, "NachrichtenBindung")) {
        Klasse b {QStringLiteral("NachrichtenBindung"),
            QStringLiteral("NachrichtenBindung"),
            // The dispatch log names the bound message "NachrichtenNr" and the object "ObjektNr".
            {mitAliasen(L("Nachricht"), {"NachrichtenNr"}),
                mitAliasen(L("GebundenAn"), {"ObjektNr"}),
                L("ObjektTyp"),
                S("Art")}};
        b.eintrag = QStringLiteral("{Nachricht}; {GebundenAn}");
        b.sortierFeld = QStringLiteral("Nachricht");
        b.rechtLesen = R("NachrichtAnzeigen");
        b.rechtÄndern = R("NachrichtÄndern");
        klassen.push_back(b);
    }
    // Card IKs of the insurers: the IK on an insurance card and the insurer it belongs to.
    if (!finden(klassen, "KartenIKZuordnung")) {
        Klasse karte {
            QStringLiteral("KartenIKZuordnung"), QStringLiteral("KartenIKZuordnung"), {S("IKKarte"), S("IKKK")}};
        karte.eintrag = QStringLiteral("{IKKarte}; {IKKK}");
        karte.sortierFeld = QStringLiteral("IKKarte");
        karte.rechtLesen = R("KrankenkasseAnzeigen");
        karte.rechtÄndern = R("KrankenkasseÄndern");
        klassen.push_back(karte);
    }

    // What the partner dialogs and the message lists read of the partners.
    if (Klasse* k = finden(klassen, "Krankenkasse"))
        // Typ: "KK" insurer, "BS" commissioned office, "PK" private insurer, "BG" accident insurer.
        ergänzen(*k, {S("IKKKG"), S("Funktion"), S("Telefon"), B("Aktiv"), S("Typ"), S("KostenträgerArt")});
    if (Klasse* k = finden(klassen, "Krankenhaus"))
        ergänzen(*k, {S("Einrichtungstyp"), S("Telefon")});
    if (Klasse* k = finden(klassen, "Leistungserbringer"))
        ergänzen(*k, {L("GesetzesVorlage"), S("Abrechnungscode"), S("Tarifkennzeichen"), B("Aktiv")});
    if (Klasse* k = finden(klassen, "Vorsystem"))
        ergänzen(*k, {S("Beschreibung"), B("IsDefault")});
    // The functions of an insurer case's payer and approving office ("RV", "KV" for the
    // rehabilitation XML procedure).
    if (Klasse* k = finden(klassen, "FallKK"))
        ergänzen(*k, {S("FunktionKostenträger"), S("FunktionBewilligungsstelle")});
    klassen301Ergänzen(klassen);
}

} // namespace platform::server
