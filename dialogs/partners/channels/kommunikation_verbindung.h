// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/safe_array.h"
#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

/// One statement of a channel-table write, run by `Execute` inside the connection's transaction.
class KanalAnweisung
{
public:
    virtual ~KanalAnweisung() = default;
    virtual void Execute() = 0;
};

/// The server connection the channel table reads its defaults from and stores itself in. The
/// caller hands it in and keeps it; the channel table neither opens nor closes it.
class KanalVerbindung
{
public:
    using Variant = platform::automation::Variant;
    using SafeArray = platform::automation::SafeArray;
    /// (column, value) pairs in column order.
    using Paare = std::vector<std::pair<QString, Variant>>;

    virtual ~KanalVerbindung() = default;

    /// The value of a server placeholder such as "$SMTPSERVER$"; the empty text when unset.
    virtual QString ServerString(const QString& platzhalter) = 0;
    /// The rows of a table that meet the condition (an empty text for all rows), at positions
    /// 1 to n, ordered by the table's key; element k of a row holds the k-th column of the list
    /// (element 0 is unused).
    virtual SafeArray RecordSetLesen(const QString& tabelle, const QStringList& spalten, const QString& bedingung) = 0;
    /// The column of the first row that meets the condition; Empty when none does.
    virtual Variant FeldLesen(const QString& tabelle, const QString& spalte, const QString& bedingung) = 0;
    /// A new unique number for the table.
    virtual qint32 NummerZiehen(const QString& tabelle) = 0;
    virtual std::unique_ptr<KanalAnweisung> InsertStatement(const QString& tabelle, const Paare& paare) = 0;
    /// The rows whose key columns hold the key pairs' values.
    virtual std::unique_ptr<KanalAnweisung> UpdateStatement(
        const QString& tabelle, const Paare& paare, const Paare& schlüssel)
        = 0;
    /// The rows that meet the condition.
    virtual std::unique_ptr<KanalAnweisung> UpdateStatement(
        const QString& tabelle, const Paare& paare, const QString& bedingung)
        = 0;
    virtual std::unique_ptr<KanalAnweisung> DeleteStatement(const QString& tabelle, const QString& bedingung) = 0;
    /// The rows of a server setting (element 1 the first reference, 2 the second, 3 the value),
    /// logins included that the session hands out only masked ("FTP_LOGIN").
    virtual Variant Einstellungen(const QString& kennung) = 0;
    virtual void BeginTrans() = 0;
    virtual void CommitTrans() = 0;
    virtual void RollbackTrans() = 0;
};
