// SPDX-License-Identifier: GPL-3.0-or-later
// The key tables of the section-301 billing dialogs in the demo installation.
#include "platform/server/demo_301.h"

#include "platform/automation/safe_array.h"

#include <vector>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

struct Schlüssel
{
    const char* schlüssel;
    const char* text;
};

struct Tabelle
{
    const char* kennung;
    const char* bezeichnung;
    std::vector<Schlüssel> werte;
};

// The tables the invoice, payment and error-record forms fill their combos from.
const std::vector<Tabelle>& tabellen()
{
    static const std::vector<Tabelle> t {
        {"3011_VKZ",
            "Verarbeitungskennzeichen",
            {{"10", "Normalfall"},
                {"20", "Korrektur/Ergänzung"},
                {"30", "Storno"},
                {"40", "Stornierung der Gutschrift"}}},
        {"3011_Rechnungsart",
            "Rechnungsart",
            {{"01", "Schlussrechnung"},
                {"02", "Zwischenrechnung"},
                {"03", "Nachtragsrechnung"},
                {"04", "Stornorechnung"},
                {"05", "Rechnung vorstationär"}}},
        {"3011_ENTGELTART_SDV",
            "Entgeltarten Sicherstellungs- und Vorhaltezuschläge",
            {{"47100001", "Sicherstellungszuschlag"}, {"47200001", "Vorhaltezuschlag"}}},
        {"3011_ENTGELTART_ABSCHLAG",
            "Entgeltarten Abschläge",
            {{"48000001", "Abschlag Notfallversorgung"}, {"48100001", "Abschlag Qualität"}}},
        {"3011_VEREINBARTE_ABSCHLÄGE",
            "Vereinbarte Abschläge",
            {{"01", "Abschlag nach Vereinbarung"}, {"02", "Abschlag Mehrleistungen"}}},
        {"3011_Zuzahlungskennzeichen",
            "Zuzahlungskennzeichen",
            {{"0", "keine Zuzahlung"}, {"1", "Zuzahlung geleistet"}, {"2", "befreit"}}},
        {"3011_Prüfungsvermerk",
            "Prüfungsvermerk",
            {{"01", "ohne Beanstandung"}, {"02", "mit Beanstandung"}, {"03", "Teilzahlung"}}},
        {"3011_Währungskennzeichen", "Währungskennzeichen", {{"EUR", "Euro"}}},
        {"3011_VersichertenStatus12",
            "Versichertenstatus Stelle 1-2",
            {{"10", "Mitglied"}, {"30", "Familienversicherter"}, {"50", "Rentner"}, {"99", "unbekannt"}}},
        {"3011_VersichertenStatus34",
            "Versichertenstatus Stelle 3-4",
            {{"00", "Geburts-Jahr"}, {"45", "Jahrgang 1945"}, {"80", "Jahrgang 1980"}}},
        {"3011_VersichertenStatus5", "Versichertenstatus Stelle 5", {{"1", "West"}, {"9", "Ost"}}},
        {"3011_GESCHLECHT", "Geschlecht", {{"m", "männlich"}, {"w", "weiblich"}, {"d", "divers"}, {"x", "unbestimmt"}}},
        {"3011_VERSICHERTENART",
            "Versichertenart",
            {{"1", "Mitglied"}, {"3", "Familienversicherter"}, {"5", "Rentner"}}},
        {"3011_BESONDERERPERSONENKREIS",
            "Besonderer Personenkreis",
            {{"0", "kein besonderer Personenkreis"}, {"4", "BSHG"}, {"6", "BVG"}, {"7", "SVA"}, {"8", "SVA pauschal"}}},
        {"3011_BESONDERERPERSONENKREISV2",
            "Besonderer Personenkreis",
            {{"00", "kein besonderer Personenkreis"},
                {"04", "BSHG"},
                {"06", "BVG"},
                {"07", "SVA"},
                {"08", "SVA pauschal"},
                {"09", "Empfänger von Gesundheitsleistungen"}}},
        {"3011_DMP_TEILNAHME",
            "DMP-Teilnahme",
            {{"0", "keine DMP-Teilnahme"},
                {"1", "Diabetes mellitus Typ 2"},
                {"2", "Brustkrebs"},
                {"3", "KHK"},
                {"9", "mehrere DMP"}}},
        {"3011_DMP_TEILNAHMEV2",
            "DMP-Teilnahme",
            {{"00", "keine DMP-Teilnahme"},
                {"01", "Diabetes mellitus Typ 2"},
                {"02", "Brustkrebs"},
                {"03", "KHK"},
                {"99", "mehrere DMP"}}},
        {"ALLE_Länderkennzeichen",
            "Länderkennzeichen",
            {{"D", "Deutschland"}, {"A", "Österreich"}, {"CH", "Schweiz"}, {"NL", "Niederlande"}, {"PL", "Polen"}}},
    };
    return t;
}

void tabelleEinfügen(const DemoZeileEinfügen& einfügen, const Tabelle& t)
{
    SafeArray werte(0, qint32(t.werte.size()));
    werte(0) = Variant::missing();
    qint32 i = 0;
    int länge = 0;
    for (const Schlüssel& s : t.werte) {
        länge = std::max(länge, int(qstrlen(s.schlüssel)));
        werte(++i) = SafeArray::of({Variant::missing(),
            Variant(QString::fromUtf8(s.schlüssel)),
            Variant(false),
            Variant(QString()),
            Variant(QString()),
            Variant(QString()),
            Variant(QString::fromUtf8(s.text))});
    }
    einfügen("SchluesselVerzeichnis",
        {{"Kennung", Variant(QString::fromUtf8(t.kennung))},
            {"SchlüsselPosition", Variant(1)},
            {"SchlüsselLänge", Variant(länge)},
            {"Bezeichnung", Variant(QString::fromUtf8(t.bezeichnung))},
            {"Werte", Variant(werte)}});
}

} // namespace

void abrechnung301DemoFüllen(Datenbank&, const DemoZeileEinfügen& einfügen, bool)
{
    for (const Tabelle& t : tabellen())
        tabelleEinfügen(einfügen, t);
    // The fee codes entered in the special way (the diagnosis marks "#" and "*" go with them).
    const qint32 katalog = einfügen("KatalogDefinition",
        {{"Kennung", Variant(QStringLiteral("301_KTS_Entgelt_Spezialerfassung"))},
            {"Bezeichnung", Variant(QStringLiteral("Entgelte mit Spezialerfassung"))},
            {"SperrKennzeichen", Variant(false)},
            {"SchlüsselFormat", Variant(QStringLiteral("A"))},
            {"SchlüsselLänge", Variant(8)}});
    for (const Schlüssel& s : {Schlüssel {"76M20001", "Zusatzentgelt Spezialerfassung"},
             Schlüssel {"70010001", "Tagesgleiches Entgelt Spezialerfassung"}})
        einfügen("KatalogEintrag",
            {{"Katalog", Variant(QStringLiteral("301_KTS_Entgelt_Spezialerfassung"))},
                {"KatalogNummer", Variant(int(katalog))},
                {"Schlüssel", Variant(QString::fromUtf8(s.schlüssel))},
                {"Text", Variant(QString::fromUtf8(s.text))},
                {"Bezeichnung", Variant(QString::fromUtf8(s.text))}});
    einfügen("Einstellung",
        {{"Kennung", Variant(QStringLiteral("SPEZIAL_ERFASSUNG"))},
            {"Referenz1", Variant(QStringLiteral("§301 Abs 1 SGB V"))},
            {"Referenz2", Variant(QString())},
            {"Wert", Variant(QStringLiteral("False"))},
            {"Typ", Variant(11)}});
}

} // namespace platform::server
