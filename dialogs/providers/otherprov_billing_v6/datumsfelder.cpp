// SPDX-License-Identifier: GPL-3.0-or-later
// The date pickers of the record forms' display boxes and the boxes whose Enter key differs
// from the rest of their kind, one row per box.
#include "dialogs/providers/otherprov_billing_v6/datumsfelder.h"

#include <array>

namespace otherprov
{

namespace
{

// Answers, for one display box of a record form, which date picker belongs to it and how its Enter
// key behaves. The answer comes from a constant table searched by form letter and box name
// together, because the same box name occurs on several forms with different picker numbers. A box
// without a row gets a default that depends only on whether it holds a time.
struct Zeile
{
    // May be longer than one character, as in GN.
    const char* buchstabe;
    // Compared exactly, including case, and the spelling differs between forms: A has
    // txtGenehmigungsDatumAnzeige, B has txtGenehmigungsdatumAnzeige.
    const char* anzeige;
    // Counted per form and not always without gaps: A has no row for 3, GN none for 1. -1 means no
    // picker.
    int kalender;
    Eingabetaste taste;
};

constexpr auto D = Eingabetaste::Datumskurzform;

// clang-format off
constexpr std::array tabelle {
    Zeile {"A", "txtLeistungsDatumAnzeige", 0, D},
    Zeile {"A", "txtVersorgungVonAnzeige", 1, D},
    Zeile {"A", "txtVersorgungbisAnzeige", 2, D},
    Zeile {"A", "txtVerordnungszeitraumAnzeige", 4, D},
    Zeile {"A", "txtGenehmigungsDatumAnzeige", 5, D},
    Zeile {"B", "txtLeistungsDatumAnzeige", 0, D},
    Zeile {"B", "txtVerordnungsZeitraumAnzeige", 1, D},
    Zeile {"B", "txtGenehmigungsdatumAnzeige", 2, D},
    Zeile {"B", "txtBehandlungsbeginAnzeige", 3, Eingabetaste::Keine},
    Zeile {"C", "txtDatumHausbesuchAnzeige", 0, D},
    Zeile {"C", "txtVerordnungsdatumAnzeige", 1, D},
    Zeile {"C", "txtGenehmigungsDatumAnzeige", 2, D},
    Zeile {"D", "txtEinsatzDatumAnzeige", 0, D},
    Zeile {"D", "txtBescheinigungsdatumAnzeige", 1, D},
    Zeile {"D", "txtGenehmigungsDatumAnzeige", 2, D},
    Zeile {"E", "txtLeistungsdatumAnzeige", 0, D},
    Zeile {"E", "txtVerordnungszeitraumAnzeige", 1, D},
    Zeile {"E", "txtGenehmigungsDatumAnzeige", 2, D},
    Zeile {"F", "txtDatumLeistungAnzeige", 0, D},
    Zeile {"F", "txtGeburtsdatumKindAnzeige", 1, D},
    Zeile {"F", "txtGenehmigungsDatumAnzeige", 2, D},
    Zeile {"F", "txtAnordnungsDatumAnzeige", 3, D},
    Zeile {"GN", "txtAbrechnungsDatumAnzeige", 0, D},
    Zeile {"GN", "txtGenehmigungsDatumAnzeige", 2, D},
    Zeile {"GN", "txtVerordnungsDatumAnzeige", 3, D},
    Zeile {"O", "txtBginnLeistungAnzeige", 0, D},
    Zeile {"O", "txtDatumEndeAnzeige", 1, D},
    Zeile {"O", "txtBescheinigungsdatumAnzeige", 2, D},
    Zeile {"O", "txtBeginnDatumAnzeigeZSP", 3, D},
    Zeile {"O", "txtEndeDatumAnzeigeZSP", 4, D},
    Zeile {"O", "txtGenehmigungsDatumAnzeige", 5, D},
    Zeile {"O", "txtBeginnDatumAnzeige", 6, D},
    Zeile {"O", "txtUhrzeitBeginnAnzeige", -1, Eingabetaste::Zeitkurzform},
    Zeile {"P", "txtDatumVonAnzeigeEGV", 0, D},
    Zeile {"P", "txtDatumBisAnzeigeEGV", 1, D},
    Zeile {"P", "txtBeginnDatumAnzeigeIBP", 2, D},
    Zeile {"P", "txtEndeDatumAnzeigeIBP", 3, D},
    Zeile {"Q", "txtEHPDatumBeginnAnzeige", 0, D},
    Zeile {"Q", "txtEHPDatumEndeAnzeige", 1, D},
    Zeile {"Q", "txtGenehmigungsDatumAnzeige", 2, D},
    Zeile {"R", "txtDatumLEAnzeigeAHK", 0, D},
    Zeile {"R", "txtVerordnungsdatumAnzeige", 1, D},
    Zeile {"R", "txtGenehmigungsDatumAnzeige", 2, D},
    Zeile {"S", "txtDatumVonAnzeigeEMP", 0, D},
    Zeile {"S", "txtDatumBisAnzeigeEMP", 1, D},
    Zeile {"S", "txtUhrzeitVon", -1, Eingabetaste::Keine},
    Zeile {"S", "txtUhrzeitBis", -1, Eingabetaste::Keine},
};
// clang-format on

} // namespace

Datumsregel DatumsregelFür(const QString& buchstabe, const QString& anzeige, bool zeit)
{
    // The row decides alone and zeit is ignored: O with txtUhrzeitBeginnAnzeige gives -1 and
    // Zeitkurzform whatever zeit says. Each pair of letter and name occurs once, so the order of
    // the rows does not affect the result.
    for (const Zeile& z : tabelle)
        if (buchstabe == QLatin1String(z.buchstabe) && anzeige == QLatin1String(z.anzeige))
            return {z.kalender, z.taste};
    // An unknown letter or a misspelt name also ends here, without an error, and so loses its
    // picker.
    return {-1, zeit ? Eingabetaste::Uhrzeit : Eingabetaste::Datumskurzform};
}

} // namespace otherprov
