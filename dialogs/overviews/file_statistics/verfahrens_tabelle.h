// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

namespace dateistatistik
{

/// One procedure of the file statistics: its menu item and caption, its name (the procedure
/// label's caption), the names of its hospital-side and insurer-side dispatch-unit types and
/// the column of `KommunikationsPartner` that holds the partner's acceptance office.
struct Verfahren
{
    const char* menü;
    const char* beschriftung;
    const char* name;
    const char* typKH;
    const char* typKK;
    const char* partnerSpalte;
};

/// The 12 procedures in table order (the order of the procedure list and the label's cycling).
const QList<Verfahren>& VerfahrensTabelle();

/// The table indices in the order of the menu "&Gesetzesbereich".
const QList<int>& MenüReihenfolge();

} // namespace dateistatistik
