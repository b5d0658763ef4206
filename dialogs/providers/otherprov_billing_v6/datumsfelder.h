// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace otherprov
{

/// What Enter does in a date or time display box.
enum class Eingabetaste {
    /// The date shorthand ("dd. mm. yyyy").
    Datumskurzform,
    /// The current time ("hh:mm").
    Uhrzeit,
    /// The shorthand read as a time ("hh:mm").
    Zeitkurzform,
    /// Nothing.
    Keine,
};

/// The rules of one display box of a record form: its date picker (`dtpDatumsBox_<kalender>`,
/// -1: none) and its Enter key.
struct Datumsregel
{
    int kalender = -1;
    Eingabetaste taste = Eingabetaste::Datumskurzform;
};

/// The rules of the display box `anzeige` of the record form of `buchstabe` ("A" … "S", "GN");
/// a box the table does not name has no picker and the Enter key of its kind.
Datumsregel DatumsregelFür(const QString& buchstabe, const QString& anzeige, bool zeit);

} // namespace otherprov
