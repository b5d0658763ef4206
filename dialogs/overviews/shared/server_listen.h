// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QList>

#include <initializer_list>

/// The lists the overview lists exchange with the server's record sets.
namespace uebersichten
{

/// A list from 1 of the field names, as `RecordSetLesen` takes it.
platform::automation::Variant feldliste(std::initializer_list<const char*> namen);
/// The rows 1 … n of a `RecordSetLesen` answer; none when the answer is no list.
QList<platform::automation::Variant> zeilenVon(const platform::automation::Variant& antwort);

} // namespace uebersichten
