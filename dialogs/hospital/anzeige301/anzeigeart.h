// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace anzeige301
{

/// The four notice dialogs of a hospital stay: admission, discharge, extension and the
/// insurer's cost coverage.
enum class Anzeigeart { Aufnahme, Entlassung, Verlaengerung, Kostenuebernahme };

/// What tells the four notice forms apart beyond their own segments.
struct Kennwerte
{
    Anzeigeart art = Anzeigeart::Aufnahme;
    /// The statutory and the private type code ("AUFN", "PAUF").
    QString typ;
    QString privatTyp;
    /// The dialog's name in the window caption ("Aufnahmesatz").
    QString titelName;
};

} // namespace anzeige301
