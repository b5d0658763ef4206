// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The row texts of the message list per kind: partner, case number, sequence number,
// processing flag, Info and client of one answer row, and the header renames of a procedure.

#include "framework/messagelist/messagelist_export.h"
#include "platform/automation/variant.h"

#include <QString>

namespace platform::ui
{
class Grid;
}

namespace framework::messagelist::intern
{

/// What the key columns tell about the row's kind.
struct Zeilenart
{
    QString variante;
    QString kurzTyp;
    QString verfahren;
    bool personenNamen = false;
    bool unfall = false;
    bool abrechnungsListe = false;
    QString richtung; ///< may be changed by the row ("Quittung" of the XML rehabilitation kinds)
};

struct Zeilentexte
{
    QString partner;
    QString fallNummer;
    QString laufendeNummer;
    QString vkz;
    QString info;
    QString mandant;
    QString eingelesen; ///< a replacement of the date-read cell ("BACKO", "FOSO01"), else empty
};

/// The texts of answer row `zeile` by the kind's rules.
TESSARO_MESSAGELIST_EXPORT Zeilentexte zeilenTexte(const platform::automation::Variant& zeile, Zeilenart& art);
/// Renames the header cells of the first row's procedure; `abrechnung` is the billing-list flag
/// as preset before the key columns were chosen.
TESSARO_MESSAGELIST_EXPORT void kopfUmbenennen(
    platform::ui::Grid* grid, const Zeilenart& art, bool abrechnung, bool mandantenSpalte);

} // namespace framework::messagelist::intern
