// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace objekttransfer
{

/// The block export of the export window: the records of one type in numbered blocks of a
/// counter field, one file per block in path + "Daten\", and a control file "Struktur.kon"
/// that includes every block file by its absolute path.
struct BlockExport
{
    QString typ; ///< "Nachricht"
    qint64 schritt = 30000; ///< at most 30000
    qint64 start = 0;
    qint64 zähler = 0; ///< the number range's counter of the type's table
    QString feld; ///< the counter field ("Nummer")
    bool fallNrGrößerNull = false;
    QString ik; ///< a 9-digit IK, a list "(…, …)" of them, or empty
    QString pfad; ///< the target folder (Windows form)
};

struct Block
{
    QString bedingung;
    QString datei; ///< path + "Daten\" + block file name
};

/// The blocks of the export; empty with the reason in `fehler` when the export must not run
/// (a step of 0 or less would never advance; an IK list holding anything but IKs is refused,
/// because it becomes part of the condition).
std::vector<Block> BlöckePlanen(const BlockExport& export_, QString* fehler);
/// The text of "Struktur.kon" for the blocks: one "(#include " + file + ")" line each, CR LF,
/// then one more CR LF.
QString StrukturText(const std::vector<Block>& blöcke);

} // namespace objekttransfer
