// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/server/server_export.h"
#include "platform/server/termin_klassen.h"

#include <QString>

namespace platform::server
{

class Datenbank;

/// The sender of the demo's prescription billing: a pharmacies' data centre.
inline constexpr const char* Rezept300AbsenderIK = "308800017";

/// The demo's section-300 prescription billing of format 8: the key tables of the dialog, the
/// settings "300VersionWandeln" and "300_direktAbgrenzen", the cut-off services, the data
/// centre as provider and, with `nachrichten`, RECP08 messages in the states M, C, E and S.
void rezept300DemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten);

/// The demo's four RECP08 messages (states M, C, E and S; the first with two supplement rows,
/// the one in state C misdirected, the one in state E with an insurer error and a pre-check
/// error).
TESSARO_SERVER_EXPORT void rezept300DemoNachrichten(Datenbank& db);

/// A RECP08 message of the status with `einzelrechnungen` single invoices (SER groups, each
/// with `steuerzeilen` SGA rows and their SGB and SEU) and its supplement rows (`zusätze`
/// of them); with `fehler` an insurer error (FHL) and one pre-check error. Its number.
TESSARO_SERVER_EXPORT qint32 rezept300NachrichtAnlegen(Datenbank& db,
    const QString& status,
    int einzelrechnungen = 3,
    int steuerzeilen = 1,
    int zusätze = 1,
    bool fehler = false);

/// The segments of a prescription-data message ("ABRP": a pharmacy's prescriptions, from its
/// data centre to the insurer) or an insurer's correction of them ("KKOR", back to the data
/// centre), the `lfd`-th of the dispatch demo, in the layouts of the procedure: function,
/// invoice, insured person, the prescriptions with their supplements or the corrections, and
/// in status "E" the insurer's error; every third one's prescriptions misdirected. Null for
/// another variant.
TESSARO_SERVER_EXPORT platform::automation::Variant rezept300VersandSegmente(
    const QString& kennung, const QString& status, int lfd);

/// The supplement row of such a message as its segments name it: the data centre as its
/// provider, the invoice's number, date and kind.
TESSARO_SERVER_EXPORT void rezept300VersandZusatzErgänzen(Datenbank& db, qint32 nachricht, int lfd);

} // namespace platform::server
