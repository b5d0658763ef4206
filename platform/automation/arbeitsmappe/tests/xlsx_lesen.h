// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace xlsxtest
{

/// A written workbook read back: per sheet (in order) its cells by address ("C4") as text,
/// numbers as written, and the addresses of the cells that carry a style.
struct Gelesen
{
    QStringList blätter;
    QList<QHash<QString, QString>> zellen;
    QList<QHash<QString, int>> stile;
    /// The number format of each cell that has one, by address ("#,##0.00").
    QList<QHash<QString, QString>> zahlformate;
    bool ok = false;
};
Gelesen XlsxLesen(const QString& pfad);

} // namespace xlsxtest
