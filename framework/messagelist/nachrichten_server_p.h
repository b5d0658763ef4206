// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small helpers of the message list's files for reading the server's generic table members.

#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

namespace framework::messagelist::intern
{

using platform::automation::ObjectRef;
using platform::automation::Variant;

/// The shared server object of the class.
ObjectRef objekt(const QString& klasse);
/// `FeldLesen` of one field.
Variant feldLesen(const QString& klasse, const QString& feld, const QString& bedingung);
/// `FelderLesen`: the values from 1 (upper bound below 1 when no record matches).
Variant felderLesen(const ObjectRef& objekt, const QStringList& felder, const QString& bedingung);
/// `RecordSetLesen`: rows from 1, values from 1.
Variant recordSetLesen(const ObjectRef& objekt, const QStringList& felder, const QString& bedingung);
/// Element i of an array value, Empty when it has none.
Variant element(const Variant& feld, qint32 i);
qint32 obergrenze(const Variant& feld);
/// The value as text; "" for Empty, Null, arrays, objects and errors.
QString text(const Variant& wert);
/// The value as number; 0 for what is no number.
qint32 zahl(const Variant& wert);
bool nutzerKK();
QString sitzungsText(const QString& member);
bool sitzungsRecht(const QString& member);

} // namespace framework::messagelist::intern
