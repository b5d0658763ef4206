// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/partners/channels/kommunikation_verbindung.h"
#include "platform/automation/object.h"

/// The channel connection of the server ("KanalVerbindung"), opened for a session that may
/// change acceptance offices. Statements run when executed, in the session's transaction.
class SitzungsKanalVerbindung final : public KanalVerbindung
{
public:
    /// A connection object the caller opened (bound to its session).
    explicit SitzungsKanalVerbindung(platform::automation::ObjectRef verbindung);
    /// The connection of the dialog's session (through the framework's server objects).
    static SitzungsKanalVerbindung öffnen();

    QString ServerString(const QString& platzhalter) override;
    SafeArray RecordSetLesen(const QString& tabelle, const QStringList& spalten, const QString& bedingung) override;
    Variant FeldLesen(const QString& tabelle, const QString& spalte, const QString& bedingung) override;
    qint32 NummerZiehen(const QString& tabelle) override;
    std::unique_ptr<KanalAnweisung> InsertStatement(const QString& tabelle, const Paare& paare) override;
    std::unique_ptr<KanalAnweisung> UpdateStatement(
        const QString& tabelle, const Paare& paare, const Paare& schlüssel) override;
    std::unique_ptr<KanalAnweisung> UpdateStatement(
        const QString& tabelle, const Paare& paare, const QString& bedingung) override;
    std::unique_ptr<KanalAnweisung> DeleteStatement(const QString& tabelle, const QString& bedingung) override;
    Variant Einstellungen(const QString& kennung) override;
    void BeginTrans() override;
    void CommitTrans() override;
    void RollbackTrans() override;

private:
    platform::automation::ObjectRef m_objekt;
};
