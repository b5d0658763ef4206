// SPDX-License-Identifier: GPL-3.0-or-later
// The insurer dialog's part of the demo: the key tables and catalogues of its lists, the
// insurers' addresses, contact persons, groups per procedure, card IKs, cost-carrier links and
// notes, and a paper acceptance office the links name.
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_kassengruppen.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/termin_klassen.h"

#include <QDate>
#include <QSqlQuery>

namespace platform::server
{

using namespace platform::automation;

namespace
{

// One code and its wording. The key tables and the catalogues share this pair; the texts are UTF-8
// literals, so whoever reads them converts with fromUtf8, or the umlauts break.
struct Schlüssel
{
    // Two characters in each entry below, which is the length both writers store as
    // "SchlüsselLänge". A key of another length would contradict that column.
    const char* schlüssel;
    const char* text;
};

// A named list of keys with two destinations: from schlüsselTabellen() it becomes a single
// "SchluesselVerzeichnis" row with all entries packed into one array, from kataloge() a
// "KatalogDefinition" row plus one "KatalogEintrag" row per entry.
struct Tabelle
{
    // Serves as identifier and as "Bezeichnung" of the stored row alike, since the demo has no
    // separate title.
    const char* kennung;
    // The order counts for the key tables: it becomes the order of the elements in "Werte".
    std::vector<Schlüssel> einträge;
};

// The key tables of the link tab and the routing tab.
const std::vector<Tabelle>& schlüsselTabellen()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The links written further down take their kind ("01", "02", "09") from the first
    // table; a key removed here would leave those links without a text.
    static const std::vector<Tabelle> t {{"KTS_ARTDERVERKNÜPFUNG",
                                             {{"01", "Verweis vom Kostenträger zum Kostenträger (Kassen-IK)"},
                                                 {"02", "Verweis auf Datenannahmestelle mit Entschlüsselungsbefugnis"},
                                                 {"03", "Verweis auf Datenannahmestelle ohne Entschlüsselungsbefugnis"},
                                                 {"09", "Verweis auf Papierannahmestelle"}}},
        {"KTS_ARTDERDATENLIEFERUNG",
            {{"07", "Abrechnungsdaten mit Rechnungsunterlagen"},
                {"08", "Daten nach §301 SGB V"},
                {"28", "Papierunterlagen"}}},
        {"KTS_ARTDERÜBERMITTLUNG",
            {{"00", "alle Übermittlungsarten"}, {"01", "DFÜ"}, {"05", "Datenträger"}, {"06", "Belege / Papier"}}},
        {"302_BUNDESLAND",
            {{"01", "Schleswig-Holstein"},
                {"02", "Hamburg"},
                {"03", "Niedersachsen"},
                {"05", "Nordrhein-Westfalen"},
                {"09", "Bayern"},
                {"99", "alle Bundesländer"}}},
        {"KTS_ALLE_KVBEZIRK",
            {{"01", "Schleswig-Holstein"},
                {"02", "Hamburg"},
                {"17", "Niedersachsen"},
                {"71", "Bayerns"},
                {"99", "alle"}}},
        {"302_ABRECHNUNGSCODE",
            {{"00", "Sammelschlüssel für alle Leistungsarten"},
                {"10", "Gruppenschlüssel Hilfsmittellieferant"},
                {"11", "Apotheke"},
                {"15", "Sanitätshaus"},
                {"20", "Gruppenschlüssel Heilmittelerbringer"},
                {"21", "Masseur / Med. Bademeister"},
                {"22", "Krankengymnast / Physiotherapeut"}}},
        // The provider dialog's billing codes of §302 and §105 and the §295 contract areas.
        {"302_TA3_ABRECHNUNGSCODE",
            {{"11", "Apotheke"},
                {"15", "Sanitätshaus"},
                {"19", "sonstiger Hilfsmittellieferant"},
                {"22", "Physiotherapeut"},
                {"26", "Ergotherapeut"},
                {"31", "Häusliche Krankenpflege"}}},
        {"105_ABRECHNUNGSCODE", {{"35", "Pflegedienst"}, {"36", "Pflegeheim (stationär)"}, {"37", "Tagespflege"}}},
        {"TS_295_VERTRAGSBEREICHE",
            {{"01", "Schleswig-Holstein"}, {"02", "Hamburg"}, {"09", "Bayern"}, {"99", "alle Vertragsbereiche"}}}};
    return t;
}

// The catalogues of the record's lists and the search's type filter.
const std::vector<Tabelle>& kataloge()
{
    // The insurer records below use these keys: "HH" and "BY" as "Bundesland", "KK" as
    // "KostenträgerArt", and "01", "02" and "03" as "KostenträgerTyp". Change a key here and there
    // together.
    static const std::vector<Tabelle> k {{"KTS_BUNDESLÄNDER",
                                             {{"HH", "Hamburg"},
                                                 {"NI", "Niedersachsen"},
                                                 {"NW", "Nordrhein-Westfalen"},
                                                 {"BY", "Bayern"},
                                                 {"SH", "Schleswig-Holstein"}}},
        {"KTS_KOSTENTRÄGERART",
            {{"KK", "Gesetzliche Krankenkasse"},
                {"PK", "Private Krankenversicherung"},
                {"BG", "Unfallversicherungsträger"},
                {"BS", "Beauftragte Stelle"}}},
        {"KTS_KOSTENTRÄGERTYP",
            {{"01", "Kassen-IK"}, {"02", "Zentral-IK"}, {"03", "Papierannahmestelle"}, {"04", "Datenannahmestelle"}}}};
    // The provider texts (billing codes, tariff areas) are entries of the billing editor's
    // catalogues "KTS_302_AbrechnungsCode" and "KTS_302_Tarifbereich": the look-up ignores case, so
    // a second definition in other case would never be found.
    return k;
}

// Packs one key into the seven-element row that "Werte" holds per entry. The key is the second
// element and the text the last: "07" gives missing, "07", false, three empty strings,
// "Abrechnungsdaten mit Rechnungsunterlagen".
Variant schlüsselZeile(const char* schlüssel, const char* text)
{
    // The places are positional, so the unused ones must be filled too; leaving one out would move
    // the text forward.
    return Variant(SafeArray::of({Variant::missing(),
        Variant(QString::fromUtf8(schlüssel)),
        Variant(false),
        Variant(QString()),
        Variant(QString()),
        Variant(QString()),
        Variant(QString::fromUtf8(text))}));
}

/// One link row as the dialog writes it: positions 1 to 22, element 0 empty.
Variant verknüpfung(const char* von,
    const char* art,
    const char* nach,
    qint32 vorlage,
    const char* code,
    const char* land,
    const QDate& gültigBis = {})
{
    // The bounds are inclusive, which makes 23 elements. Element 0 and elements 19 to 22 are not
    // assigned here and stay as the array creates them.
    SafeArray z(0, 22);
    z(1) = Variant(QString::fromUtf8(von));
    z(2) = Variant(QString::fromUtf8(art));
    z(3) = Variant(QString::fromUtf8(nach));
    // A vorlage of 0 is written as an empty string, not as the number 0. The calls below pass 2 or
    // 7.
    z(4) = vorlage ? Variant(vorlage) : Variant(QString());
    z(5) = Variant(QString());
    z(6) = Variant(QStringLiteral("07"));
    z(7) = Variant(QStringLiteral("01"));
    z(8) = Variant(QString::fromUtf8(land));
    z(9) = Variant(QString());
    z(10) = Variant(QString::fromUtf8(code));
    // Six flags in a row, of which 12 and 15 are true and 11, 13, 14 and 16 are false.
    for (int i = 11; i <= 16; ++i)
        z(i) = Variant(i == 12 || i == 15);
    z(17) = Variant(QStringLiteral("51"));
    // A call without gültigBis passes a null QDate, which is not valid, and the element becomes an
    // empty value instead of a date. With a date it is the OLE date of that day's midnight, so no
    // time of day gets in.
    z(18) = gültigBis.isValid() ? Variant::date(toOADate(gültigBis.startOfDay())) : Variant();
    return Variant(z);
}

// One entry of the "Adressen" array, again positional: two empty elements, then vorlage, three
// fixed values, the five address texts from the parameters, and two more fixed values, 13 in all.
Variant adresse(
    qint32 vorlage, const char* kurz, const char* name, const char* straße, const char* plz, const char* ort)
{
    return Variant(SafeArray::of({Variant(),
        Variant(),
        Variant(vorlage),
        Variant(QStringLiteral("20000")),
        Variant(QStringLiteral("29999")),
        Variant(QStringLiteral("")),
        Variant(QString::fromUtf8(kurz)),
        Variant(QString::fromUtf8(name)),
        Variant(QString::fromUtf8(straße)),
        Variant(QString::fromUtf8(plz)),
        Variant(QString::fromUtf8(ort)),
        Variant(QStringLiteral("040 123450")),
        Variant(QStringLiteral("2"))}));
}

} // namespace

// Expects the insurers and their groups to exist already: the insurer data is written by UPDATE,
// which changes nothing where the IK has no record, and a missing group yields the number 0.
// Before inserting, it looks for existing rows just for the insurers' own card IKs; the other rows
// are handed to einfügen without such a query.
void kostenträgerDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    for (const Tabelle& t : schlüsselTabellen()) {
        // The missing value takes the first place, so the entries start at the second. A table of
        // three keys gives an array of four elements.
        std::vector<Variant> werte {Variant::missing()};
        for (const Schlüssel& s : t.einträge)
            werte.push_back(schlüsselZeile(s.schlüssel, s.text));
        // The whole table goes into one row, so werte has to be complete before this call; it is
        // moved from here and not used again in this pass.
        einfügen("SchluesselVerzeichnis",
            {{"Kennung", Variant(QString::fromUtf8(t.kennung))},
                {"SchlüsselPosition", Variant(1)},
                {"SchlüsselLänge", Variant(2)},
                {"Bezeichnung", Variant(QString::fromUtf8(t.kennung))},
                {"Werte", Variant(SafeArray::of(std::move(werte)))}});
    }
    for (const Tabelle& t : kataloge()) {
        // The definition goes in before its entries because they refer to it by the record number
        // that einfügen returns.
        const qint32 nummer = einfügen("KatalogDefinition",
            {{"Kennung", Variant(QString::fromUtf8(t.kennung))},
                {"Bezeichnung", Variant(QString::fromUtf8(t.kennung))},
                {"SperrKennzeichen", Variant(false)},
                {"SchlüsselFormat", Variant(QStringLiteral("A"))},
                {"SchlüsselLänge", Variant(2)}});
        // Unlike the key tables, each entry is a row of its own, tied to its catalogue through
        // "KatalogNummer".
        for (const Schlüssel& s : t.einträge)
            einfügen("KatalogEintrag",
                {{"KatalogNummer", Variant(int(nummer))},
                    {"Schlüssel", Variant(QString::fromUtf8(s.schlüssel))},
                    {"Bezeichnung", Variant(QString::fromUtf8(s.text))}});
    }

    // The paper acceptance office the links name: an insurer record of its own.
    einfügen("Krankenkasse",
        {{"IK", Variant(QStringLiteral("109910001"))},
            {"Name", Variant(QStringLiteral("Papierannahmestelle Nord"))},
            {"Straße", Variant(QStringLiteral("Postfach 4711"))},
            {"PLZ", Variant(QStringLiteral("20001"))},
            {"Ort", Variant(QStringLiteral("Hamburg"))},
            {"Typ", Variant(QStringLiteral("KK"))},
            {"KostenträgerArt", Variant(QStringLiteral("KK"))},
            {"KostenträgerTyp", Variant(QStringLiteral("03"))},
            {"Ansprechpartner", Variant(QStringLiteral("Herr Petersen"))},
            {"AnsprechpartnerTelefon", Variant(QStringLiteral("040 998877"))}});

    // The groups are shown in the search filters of the insurer dialog.
    db.ausführen(QStringLiteral("UPDATE \"KrankenkassenGruppe\" SET \"IsAnzeige\" = ? WHERE \"IsAnzeige\" IS NULL"),
        {db.schreiben(Variant(true), Spaltentyp::Boolean)});
    // Each insurer's groups per procedure are the group of its kind.
    const int nord = demoKassengruppeNummer(db, QStringLiteral("101000015"));
    // No group lists 102000026 by name, so its kind BKK decides: the group with IK 108036123,
    // whose record number is read from the database. In the same way 101000015 comes by its kind
    // AOK to the group 109000093. Either number is 0 if that group has no record yet.
    const int süd = demoKassengruppeNummer(db, QStringLiteral("102000026"));
    // Every insurer holds its own IK as card IK (the case demo writes them with its cases).
    for (const char* ik : {"101000015", "102000026"}) {
        // Asks by card IK alone, whichever insurer the row names, so a card IK that is already
        // assigned keeps its assignment and gets no second row.
        QSqlQuery q = db.ausführen(
            QStringLiteral("SELECT 1 FROM \"KartenIKZuordnung\" WHERE \"IKKarte\" = ?"), {QString::fromUtf8(ik)});
        if (!q.next())
            einfügen("KartenIKZuordnung",
                {{"IKKarte", Variant(QString::fromUtf8(ik))}, {"IKKK", Variant(QString::fromUtf8(ik))}});
    }
    // Reckoned from the current day, so that the link which carries it is still running when the
    // demo is created, whatever the date.
    const QDate bis = QDate::currentDate().addYears(1);
    // The two insurers of every installation: address, contact, groups, links, notes.
    const auto satz = [&db](const char* ik, const std::vector<std::pair<const char*, QVariant>>& werte) {
        // One UPDATE per column. A column name can't be a bound parameter, so it is joined into
        // the statement and must come from the literals below; the value and the IK are bound.
        // Values are bound as given, which is why arrays have to pass through feld first.
        for (const auto& [spalte, wert] : werte)
            db.ausführen(QStringLiteral("UPDATE \"Krankenkasse\" SET \"") + QString::fromUtf8(spalte)
                    + QStringLiteral("\" = ? WHERE \"IK\" = ?"),
                {wert, QString::fromUtf8(ik)});
    };
    // Turns an array into the form in which an Array column stores it. satz takes QVariants and
    // does no such conversion itself.
    const auto feld = [&db](const Variant& v) { return db.schreiben(v, Spaltentyp::Array); };
    // The arrays start with an empty element, so the first link, address or note stands at the
    // second place. The four links lead to the insurer itself, to 109900019, and twice to the
    // paper acceptance office inserted above, once with vorlage 2 and once with 7. Just the first
    // has an end date. The one group number fills the columns for 302, 105 and 300.
    satz("101000015",
        {{"Straße", QStringLiteral("Hafenstraße 12")},
            {"PLZ", QStringLiteral("20457")},
            {"Telefon", QStringLiteral("040 123450")},
            {"Hinweis", QStringLiteral("Annahme nur elektronisch")},
            {"Ansprechpartner", QStringLiteral("Frau Jensen")},
            {"AnsprechpartnerDirektruf", QStringLiteral("040 1234512")},
            {"AnsprechpartnerTelefon", QStringLiteral("040 123451")},
            {"AnsprechpartnerFax", QStringLiteral("040 123459")},
            {"AnsprechpartnerVertreter", QStringLiteral("Herr Hansen")},
            {"KostenträgerTyp", QStringLiteral("01")},
            {"Bundesland", QStringLiteral("HH")},
            {"NAM1", QStringLiteral("Die Gesundheitskasse")},
            {"KrankenkassenGruppe302", nord},
            {"KrankenkassenGruppe105", nord},
            {"KrankenkassenGruppe300", nord},
            {"KostenträgerVerknüpfung",
                feld(SafeArray::of({Variant(),
                    verknüpfung("101000015", "01", "101000015", 2, "00", "99", bis),
                    verknüpfung("101000015", "02", "109900019", 2, "21", "02"),
                    verknüpfung("101000015", "09", "109910001", 2, "20", "99"),
                    verknüpfung("101000015", "09", "109910001", 7, "00", "02")}))},
            {"Adressen",
                feld(SafeArray::of({Variant(),
                    adresse(2, "MK Nord", "Musterkasse Nord Abrechnung", "Postfach 100", "20001", "Hamburg")}))},
            {"HinweisText",
                feld(SafeArray::of({Variant(),
                    Variant(QStringLiteral("Rückfragen zur Abrechnung an Frau Jensen.")),
                    Variant(QString())}))}});
    // A sparser record than the first: columns not named here keep what they held, and the group
    // is set for 302 alone. Its single link goes to the paper acceptance office and has no end
    // date.
    satz("102000026",
        {{"Straße", QStringLiteral("Leopoldstraße 3")},
            {"PLZ", QStringLiteral("80802")},
            {"KostenträgerTyp", QStringLiteral("02")},
            {"Bundesland", QStringLiteral("BY")},
            {"KrankenkassenGruppe302", süd},
            {"KostenträgerVerknüpfung",
                feld(SafeArray::of({Variant(), verknüpfung("102000026", "09", "109910001", 2, "00", "99")}))}});
    // Card IKs: every insurer holds its own (the case demo); Musterkasse Nord two older ones.
    for (const char* karte : {"101000993", "101000994"})
        einfügen("KartenIKZuordnung",
            {{"IKKarte", Variant(QString::fromUtf8(karte))}, {"IKKK", Variant(QStringLiteral("101000015"))}});
}

} // namespace platform::server
