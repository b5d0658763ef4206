// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace kosten
{

/// The server reads of the cost management, through the session's shared object of each class.

/// A field list from 1, as `RecordSetLesen` takes it.
platform::automation::Variant feldliste(const QStringList& felder);
/// The rows of `RecordSetLesen` (fields, condition) on the class, each a list from 1.
QList<platform::automation::Variant> datensätze(
    const QString& klasse, const QStringList& felder, const QString& bedingung);
/// `FeldLesen` (field, condition) on the class.
platform::automation::Variant feldLesen(const QString& klasse, const QString& feld, const QString& bedingung);
/// Nachricht `ÜbersichtsListe` (condition, (table, column) pairs): one row per message, each a
/// list whose element n is the value of column n (element 0 unused).
QList<QList<platform::automation::Variant>> übersichtsZeilen(
    const QString& bedingung, const QList<std::pair<QString, QString>>& spalten);

} // namespace kosten
