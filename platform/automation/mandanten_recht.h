// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The client right of a user (`BerechtigungMandant`), read by one rule on the server and in
// every program: the text the users' dialog writes (">ALL>1>2"), older records ("1,2", ">1,2")
// and hand-made ones ("all", "ALL") mean the same wherever they are read.

#include "platform/automation/automation_export.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace platform::automation
{

struct TESSARO_AUTOMATION_EXPORT MandantenRecht
{
    /// "ALL" anywhere in the text, in any letter case: every client.
    bool alle = false;
    /// The client numbers: every run of the digits 0-9 (a number beyond 32 bits names none), in
    /// their order, each once. Read also beside "ALL" (">ALL>3>17" names 3 and 17).
    std::vector<qint32> nummern;

    /// Whether the user may see the client `nummer`: with "ALL" every one, else those named.
    bool erlaubt(qint32 nummer) const;
    /// Whether the text names the client `nummer` among its numbers (beside "ALL" as well).
    bool nennt(qint32 nummer) const;
    /// The numbers as texts, in their order.
    QStringList nummernTexte() const;
    /// The numbers joined by ", " for an SQL list ("3, 17"); empty for none.
    QString nummernListe() const;
};

/// Reads a client right text; an empty text allows no client.
TESSARO_AUTOMATION_EXPORT MandantenRecht MandantenRechtLesen(const QString& recht);

} // namespace platform::automation
