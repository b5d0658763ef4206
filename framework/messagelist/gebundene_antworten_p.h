// SPDX-License-Identifier: GPL-3.0-or-later
// The message list's questions about the messages a dispatched message is bound to, asked for
// many rows together.
#pragma once

#include "framework/messagelist/messagelist_export.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QHash>
#include <QSet>

#include <optional>
#include <vector>

namespace framework::messagelist::kalVORITesDialogNachrichten
{

/// The answers of `NummerGebundeneNachricht` (the number of the message a dispatched one is bound
/// to) and, for the messages bound to none, of `StatusGebundeneNachricht`, asked together for
/// many rows (two round trips instead of two per row) and handed each once to the same question
/// of its row, with its result or its error. A member the server does not have answers Empty.
class TESSARO_MESSAGELIST_EXPORT GebundeneAntworten
{
public:
    explicit GebundeneAntworten(platform::automation::ObjectRef nachricht);

    /// Asks the numbers of the messages not asked before, together, then the states of those
    /// whose answer names no bound message. Fewer than two new messages are left to their rows.
    void fragen(const std::vector<qint32>& nummern);
    bool gefragt(qint32 nummer) const { return m_gefragt.contains(nummer); }
    /// NummerGebundeneNachricht(nummer): the answer asked together, else the call now.
    platform::automation::Variant nummer(qint32 nummer);
    /// StatusGebundeneNachricht(nummer, 0): the answer asked together, else the call now.
    platform::automation::Variant status(qint32 nummer);
    /// The answer of NummerGebundeneNachricht(nummer) asked together and not yet taken, without
    /// taking it; none where it is not there or was an error.
    std::optional<platform::automation::Variant> nummerSehen(qint32 nummer) const;

private:
    struct Antwort
    {
        platform::automation::Variant wert;
        std::optional<platform::automation::AutomationError> fehler;
    };
    platform::automation::Variant nehmen(QHash<qint32, Antwort>& antworten,
        qint32 nummer,
        const QString& member,
        std::vector<platform::automation::Variant> argumente);
    void zusammenFragen(
        const QString& member, const std::vector<qint32>& nummern, bool mitNull, QHash<qint32, Antwort>& antworten);

    platform::automation::ObjectRef m_nachricht;
    QSet<qint32> m_gefragt;
    QHash<qint32, Antwort> m_nummern;
    QHash<qint32, Antwort> m_status;
};

} // namespace framework::messagelist::kalVORITesDialogNachrichten
