// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/messagelist/messagelist_export.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace framework::messagelist
{

struct DruckTabelle;

/// A value of a block: a text, or a deeper block.
struct TESSARO_MESSAGELIST_EXPORT DruckWert
{
    QString text;
    std::shared_ptr<DruckTabelle> tabelle = {};
};

/// A block of a record as a table: the field names of its first occurrence (later occurrences
/// may add names) and one row of values per occurrence.
struct TESSARO_MESSAGELIST_EXPORT DruckTabelle
{
    QString name;
    QStringList spalten;
    std::vector<std::vector<DruckWert>> zeilen;

    /// The value at a row and a column name (an empty text where the row has none).
    const DruckWert& wert(size_t zeile, const QString& spalte) const;
};

/// The record lines of one record, split: the object type, the fields before the first block
/// and the blocks.
struct TESSARO_MESSAGELIST_EXPORT DruckSatz
{
    QString typ;
    std::vector<std::pair<QString, QString>> felder;
    std::vector<DruckTabelle> blöcke;

    /// Type + ":" + the value of the first field named "Name", "Bezeichnung", "NameAnzeige" or
    /// "FeldNameAnzeige".
    QString titel() const;
    /// The block of that name, or nullptr.
    const DruckTabelle* block(const QString& name) const;
};

/// Splits record lines as the server's `Export` gives them: the header "[" + type + "]" at
/// index 0 (or 1 when 0 is empty); "Name=Wert" field lines; "<Block>" begins a block that runs
/// to the next line with exactly one "<"; "<<Tiefer>>" a block inside it, and so on; a block
/// name with the suffix "." + number continues the block of that name with a further row.
TESSARO_MESSAGELIST_EXPORT DruckSatz SatzZerlegen(const QStringList& zeilen);

} // namespace framework::messagelist
