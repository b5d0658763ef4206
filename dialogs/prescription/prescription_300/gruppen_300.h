// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

#include <vector>

/// The segment arrays of the section-300 message as the forms handle them: a group is an
/// array whose element 0 is Null or Empty, element 1 its head; a segment holds its structure
/// key in element 0 and its tag in element 1.
namespace rezept300::gruppen
{

using platform::automation::Variant;

bool istGruppe(const Variant& wert);
/// The tag of a segment, or of a group's head; "" for anything else.
QString tag(const Variant& eintrag);
/// Element `position` of a segment as text; "" beyond its end.
QString text(const Variant& segment, int position);
/// Sets element `position`, enlarging the segment when it is shorter.
void setzen(Variant& segment, int position, const QString& wert);
/// The segment of the structure key from its builder ("2FKT", "2NPR" …) with the texts.
Variant segment(const QString& schlüssel, const QStringList& werte);
/// A group of the items: element 0 Empty, then the items.
Variant gruppe(std::vector<Variant> elemente);
/// Elements 1 … of an array.
std::vector<Variant> elemente(const Variant& feld);
/// Upper bound of an array, -1 for anything else.
qint32 obergrenze(const Variant& feld);
/// The key of a grid row's entry: the prefix and the row number zero-filled to three digits
/// ("SER007").
QString zeilenSchlüssel(const char* präfix, int zeile);

} // namespace rezept300::gruppen
