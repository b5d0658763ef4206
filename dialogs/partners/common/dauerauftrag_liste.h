// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>

/// The standing orders of a partner or trust-centre record as one list: element 0 the header
/// row of the column names, elements 1 … n the orders, each a 0-based row of 13 values
/// (`Nummer`, `Typ`, `Kennung`, `Objekt`, `Bezeichnung`, `SperrKennzeichen`, `StartZeitpunkt`,
/// `LetzterZeitpunkt`, `ZeitBerechnung`, `Service`, `Parameter`, `Eingeplant`,
/// `TatsächlicherLetzterZeitpunkt`), a row read from the server followed by its
/// `Änderungsstand`, which the server's save checks. Rows are values: a fetched row is a copy.
namespace kalVORITesDialogDauerauftrag
{

enum Spalte {
    Nummer = 0,
    Typ,
    Kennung,
    Objekt,
    Bezeichnung,
    SperrKennzeichen,
    StartZeitpunkt,
    LetzterZeitpunkt,
    ZeitBerechnung,
    Service,
    Parameter,
    Eingeplant,
    TatsächlicherLetzterZeitpunkt,
    Änderungsstand
};

platform::automation::Variant Kopfzeile();
/// A list holding only the header row.
platform::automation::Variant ListeAnlegen();
/// A copy of the first order whose `Kennung` equals the text (case counts), else a new row:
/// `Nummer` 0, that `Kennung`, `Parameter` a one-element array holding Null, the rest Empty.
platform::automation::Variant DauerauftragHolen(const platform::automation::Variant& liste, const QString& kennung);
/// Puts the row in, replacing the order of the same `Kennung` (a new row with `Nummer` 0 takes
/// the stored number) or appending it; a list that is no array is created first.
void DauerauftragEintragen(platform::automation::Variant& liste, const platform::automation::Variant& zeile);
/// The list to save: over a record read with `gelesen`, the header and the orders of `liste`
/// that are not the same as read (compared by `Kennung`), so that an order the clerk left alone
/// is not written back over a change another user saved to it meanwhile. For a record made anew
/// (`anlegen`) every order, without the stamp of the record it was read with.
platform::automation::Variant DaueraufträgeZumSpeichern(
    const platform::automation::Variant& gelesen, const platform::automation::Variant& liste, bool anlegen);

} // namespace kalVORITesDialogDauerauftrag
