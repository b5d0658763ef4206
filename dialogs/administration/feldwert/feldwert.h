// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>

#include <initializer_list>
#include <vector>

/// How the administration's programs read the values the server hands them.
namespace feldwert
{

/// A value as text: empty for Null, Empty and Missing, otherwise converted as the platform
/// converts it.
QString text(const platform::automation::Variant& v);

/// As `text`, but a Boolean as "Wahr" or "Falsch", as the lists show it.
QString anzeigeText(const platform::automation::Variant& v);

/// As `text`, but an array is empty too.
QString einzelText(const platform::automation::Variant& v);

/// A value as a whole number: 0 for Null, Empty, Missing and a value that does not convert.
qint32 zahl(const platform::automation::Variant& v);

/// As `text`, but a date as "dd.MM.yyyy hh:mm:ss".
QString zeitText(const platform::automation::Variant& v);

/// The elements 1 … n of a one-dimensional answer array; none for anything else.
std::vector<platform::automation::Variant> einträge(const platform::automation::Variant& liste);

/// The lines of a text (split at CR LF, a final empty line dropped) as the server keeps a
/// note: element 0 Empty, the lines from 1.
platform::automation::Variant textZeilen(const QString& text);

/// The field list of a record-set read: Missing in slot 0, then the names.
platform::automation::Variant felder(std::initializer_list<const char*> namen);

} // namespace feldwert
