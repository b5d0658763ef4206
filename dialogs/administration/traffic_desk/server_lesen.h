// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

#include <vector>

/// Reading server classes as the control centre does: rows of fields, one field, the fields of
/// one record, and the fields of a row by position.
namespace TrafficDesk
{

/// `RecordSetLesen` of the fields under the condition: one array per row, the fields from 1.
std::vector<platform::automation::Variant> ZeilenLesen(
    const QString& klasse, const QStringList& felder, const QString& bedingung);
/// `FeldLesen`; Empty when no record matches.
platform::automation::Variant FeldLesen(const QString& klasse, const QString& feld, const QString& bedingung);
/// `FelderLesen`: the fields of the first matching record from 1; an array without fields
/// when none matches.
platform::automation::Variant FelderLesen(const QString& klasse, const QStringList& felder, const QString& bedingung);

/// Field i (from 1) of a row; Empty when the row has no such field.
platform::automation::Variant Feld(const platform::automation::Variant& zeile, int i);
/// The field as display text ("" for Empty and Null).
QString FeldText(const platform::automation::Variant& zeile, int i);
/// The field as a whole number (0 for none).
qint32 FeldZahl(const platform::automation::Variant& zeile, int i);
/// The upper bound of a row (0 for a row without fields or no array).
int FeldAnzahl(const platform::automation::Variant& zeile);

} // namespace TrafficDesk
