// SPDX-License-Identifier: GPL-3.0-or-later
// The lists the case dialog fills from the demo: the departments as a key directory (search) and
// as a catalogue of the catalogue maintenance (name of a case's department), and the country
// codes as a catalogue of both kinds.
#include "platform/automation/safe_array.h"
#include "platform/server/demo_faelle.h"

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Builds two key lists in memory and hands them row by row to the insert callback. The departments
// go out twice from one table, once as a single directory row holding an array and once as a
// catalogue with a row per entry. The country codes go out only as a catalogue. Each catalogue's
// definition is inserted before its entries, because the number the callback returns for it is
// written into them. No lookup for existing rows is made here.
struct Eintrag
{
    const char* schlüssel;
    const char* text;
};

// Both the directory and the catalogue are filled from this table, so a new line reaches both.
// Keys are text to keep the leading zero of "0100", and their four characters match the
// SchlüsselLänge 4 given below.
const Eintrag fachabteilungen[] = {{"0100", "Innere Medizin"},
    {"0300", "Kardiologie"},
    {"1000", "Pädiatrie"},
    {"1500", "Allgemeine Chirurgie"},
    {"1600", "Unfallchirurgie"},
    {"2300", "Orthopädie"},
    {"2400", "Frauenheilkunde und Geburtshilfe"},
    {"2800", "Neurologie"},
    {"2900", "Allgemeine Psychiatrie"},
    {"3600", "Intensivmedizin"}};

const Eintrag länder[] = {{"D", "Deutschland"},
    {"A", "Österreich"},
    {"CH", "Schweiz"},
    {"DK", "Dänemark"},
    {"F", "Frankreich"},
    {"I", "Italien"},
    {"NL", "Niederlande"},
    {"PL", "Polen"},
    {"TR", "Türkei"}};

} // namespace

void fallVerzeichnisseFüllen(const DemoZeileEinfügen& einfügen)
{
    // The second argument is the upper bound, not the size: ten departments give indexes 0 to 10,
    // with the entries at 1 to 10.
    SafeArray werte(0, qint32(std::size(fachabteilungen)));
    werte(0) = Variant::missing();
    qint32 i = 0;
    // The increment comes before the access, so "0100" lands at index 1 and "3600" at 10. Within
    // an entry, index 0 is again unused, the key is at 1 and the name at 6; the values between
    // only hold those positions.
    for (const Eintrag& e : fachabteilungen)
        werte(++i) = SafeArray::of({Variant::missing(),
            Variant(QString::fromUtf8(e.schlüssel)),
            Variant(false),
            Variant(QString()),
            Variant(QString()),
            Variant(QString()),
            Variant(QString::fromUtf8(e.text))});
    einfügen("SchluesselVerzeichnis",
        {{"Kennung", Variant(QStringLiteral("ALLE_Fachabteilung"))},
            {"SchlüsselPosition", Variant(1)},
            {"SchlüsselLänge", Variant(4)},
            {"Bezeichnung", Variant(QStringLiteral("Fachabteilungen"))},
            {"Werte", Variant(werte)}});

    // The returned number links the entries below to this definition.
    const qint32 definition = einfügen("KatalogDefinition",
        {{"Kennung", Variant(QStringLiteral("KTS_ALLE_Fachabteilung"))},
            {"Bezeichnung", Variant(QStringLiteral("Fachabteilungen nach §301"))},
            {"SperrKennzeichen", Variant(false)},
            {"SchlüsselFormat", Variant(QStringLiteral("N"))},
            {"SchlüsselLänge", Variant(4)}});
    for (const Eintrag& e : fachabteilungen)
        einfügen("KatalogEintrag",
            {{"KatalogNummer", Variant(int(definition))},
                {"Schlüssel", Variant(QString::fromUtf8(e.schlüssel))},
                {"Bezeichnung", Variant(QString::fromUtf8(e.text))}});

    // The country codes: a catalogue the lists read by its name, and the printout by its definition.
    const qint32 länderKatalog = einfügen("KatalogDefinition",
        {{"Kennung", Variant(QStringLiteral("KTS_ALLE_Länderkennzeichen"))},
            {"Bezeichnung", Variant(QStringLiteral("Länderkennzeichen"))},
            {"SperrKennzeichen", Variant(false)},
            {"SchlüsselFormat", Variant(QStringLiteral("A"))},
            {"SchlüsselLänge", Variant(3)}});
    // Unlike the department entries, these carry the catalogue's name as well as its number, and
    // the text under both Text and Bezeichnung.
    for (const Eintrag& e : länder)
        einfügen("KatalogEintrag",
            {{"Katalog", Variant(QStringLiteral("KTS_ALLE_Länderkennzeichen"))},
                {"KatalogNummer", Variant(int(länderKatalog))},
                {"Schlüssel", Variant(QString::fromUtf8(e.schlüssel))},
                {"Text", Variant(QString::fromUtf8(e.text))},
                {"Bezeichnung", Variant(QString::fromUtf8(e.text))}});
}

} // namespace platform::server
