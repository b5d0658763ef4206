// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/overviews/cost_management/kosten_regeln.h"

#include <QString>
#include <QStringList>

namespace kosten
{

/// Free reminder text in lines of 70 characters, the last one holding the rest; line breaks stay
/// inside the pieces. Nothing for an empty text.
QStringList MahnzeilenAusText(const QString& text);
/// The lines of a maintained reminder text as the long texts hold it: a list of lines from 1, or
/// one text whose lines end with CR LF (a last line without one counts too).
QStringList MahntextZeilen(const Variant& langtext);
/// The entry of a case in the reminder list: "Kennzeichen; Vorname, Name   Geb: Geburtsdatum".
QString MahnEintrag(const Fallzeile& fall);

} // namespace kosten
