// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the case printouts: a cell between two bounds in percent of the page width, a
// table's heading line and one of its rows, printed through the shared print module.
#pragma once

#include "dialogs/hospital/fall_krankenhaus/frm_dialog_p.h"
#include "platform/print/printers.h"

#include <array>
#include <vector>

namespace fallkh
{

/// The case printouts' page margins on the printer's page, and the first page not yet begun.
inline void seitenränderSetzen(platform::print::Printer& p)
{
    P::RandLinks = 100;
    P::RandRechts = p.ScaleWidth() - 100;
    P::RandOben = 250;
    P::RandUnten = p.ScaleHeight() - 250;
    P::ErsteSeiteBegonnen = false;
}

/// One cell of a print line: the text between `links` and `rechts` percent of the page width.
inline Variant zelle(const QString& text, double links, double rechts, double größe = 8, bool fett = false)
{
    return druckZelle(text, fett, größe, links, rechts - links);
}

/// A column of a printed table: its heading, its bounds in percent of the page width and
/// whether its values are bold.
struct Spalte
{
    const char* titel;
    double links;
    double rechts;
    bool fett;
};

/// The headings of a table's columns in one print line.
template <size_t n> void kopfzeile(const Spalte (&spalten)[n])
{
    std::vector<Variant> zellen;
    for (const Spalte& s : spalten)
        zellen.push_back(zelle(QString::fromUtf8(s.titel), s.links, s.rechts));
    druckZeile(zellen);
}

/// One row of a table in one print line, a value per column.
template <size_t n> void tabellenzeile(const Spalte (&spalten)[n], const std::array<QString, n>& werte)
{
    std::vector<Variant> zellen;
    for (size_t i = 0; i < n; ++i)
        zellen.push_back(zelle(werte[i], spalten[i].links, spalten[i].rechts, 8, spalten[i].fett));
    druckZeile(zellen);
}

} // namespace fallkh
