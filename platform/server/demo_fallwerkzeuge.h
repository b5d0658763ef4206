// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/termin_klassen.h"

namespace platform::server
{

class Datenbank;

/// The case tools' demo of the insurer installation (nothing without `fälle`): three
/// rehabilitation clinics; insurer cases without a clinic whose approvals ("MEDR01-11") wait in
/// "C", cases assigned with the approval in "V" and an unsent or a sent copy, one admitted case;
/// section-301 messages held back ("H") or released ("C") in the last days, two in files.
void fallwerkzeugeDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool fälle);

/// The hospital installation's demo of the case tools (nothing without `fälle`): a case in a
/// case dialog before a medical review with the insurer's information and the hospital's
/// admission, discharge and invoice; discharged cases of two hospitals at two insurers with
/// invoices, a credit, a payment and the deduction fee for the section-8 statistics. With
/// `paragraph8Runden` above 1 those four cases come again that many times, discharged on days
/// spread over the past year (the benchmark data set).
void krankenhausWerkzeugeDemoFüllen(
    Datenbank& db, const DemoZeileEinfügen& einfügen, bool fälle, int paragraph8Runden = 1);

/// Discharged cases of two hospitals at two insurers with invoices carrying fee lines, a credit,
/// a payment and the deduction fee, for the section-8 statistics and the clerk's fee views;
/// `runden` times, discharged on days spread over the past year. At an insurer's installation
/// the invoices are received from the hospitals and belong to the insurer's client.
void paragraph8DemoFälleFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, int runden);

} // namespace platform::server
