// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QByteArray>
#include <QString>

/// Whole-file byte reading and writing, and file and folder operations that answer an error
/// number (0 on success) instead of raising. Paths are in the programs' form ("C:\…" or a
/// Linux path).
namespace Directory
{

/// The whole file; one byte 0 for a blank path, a missing or empty file or a read error.
QByteArray BytesLesen(const QString& pfad);
/// Afterwards the file holds exactly these bytes; a failure raises -90000.
void BytesSchreiben(const QString& pfad, const QByteArray& bytes);
/// The names (without folder) the pattern matches, from element 1; element 0 is empty. The
/// attribute mask counts only as a whole number: 16 (folder) adds the folders; without it,
/// plain files only.
platform::automation::Variant Dateinamen(
    const QString& muster, const platform::automation::Variant& attribute = platform::automation::Variant::missing());
qint32 DateiLöschen(const QString& pfad);
qint32 Umbenennen(const QString& alt, const QString& neu);
qint32 OrdnerAnlegen(const QString& pfad);
qint32 OrdnerLöschen(const QString& pfad);

} // namespace Directory
