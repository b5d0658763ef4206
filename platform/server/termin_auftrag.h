// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a job for a service of the schedule, shared by standing orders and send jobs.
#pragma once

#include "platform/automation/variant.h"

#include <QString>

namespace platform::server
{

class Datenbank;

/// A job waiting for a service: priority 2, status "W", planned now.
struct TerminAuftrag
{
    qint32 service = 0;
    platform::automation::Variant parameter; ///< line array (lines from 1) or Empty
    QString dauerauftragTyp = QStringLiteral("D");
    qint32 dauerauftragNr = 0;
    QString dauerauftragKennung;
};

/// Inserts the job and one `Auftragsparameter` row per parameter line; answers its number.
qint32 auftragAnlegen(Datenbank& db, const TerminAuftrag& auftrag);

/// Removes a job's parameter rows (after the job itself was deleted).
void auftragsParameterLöschen(Datenbank& db, qint32 auftrag);

} // namespace platform::server
