// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/messagelist/messagelist_export.h"

#include <QString>

namespace framework::messagelist
{

/// The print options the printer-choice form stores and the record printer reads.
struct TESSARO_MESSAGELIST_EXPORT DruckOptionen
{
    bool leereInhalte = false; ///< "leere Inhalte andrucken"
    bool kopfzeile = false; ///< "Kopfzeile drucken"
    bool fußzeile = false; ///< "Fußzeile drucken": the record printer ends each job with a foot
    QString titelText;
    QString unterstrich;
    QString trennzeichen;
    QString druckzeilen;
    QString druckspalten;
};

/// Per program: the stored options, and the text-file mode in which a record print job writes
/// its record lines into a text file and shows it instead of printing.
TESSARO_MESSAGELIST_EXPORT extern DruckOptionen Druckoptionen;
TESSARO_MESSAGELIST_EXPORT extern bool NotepadModus;

} // namespace framework::messagelist
