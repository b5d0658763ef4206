// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/termin_klassen.h"

namespace platform::server
{

class Datenbank;

/// The demo of the outpatient search lists in the hospital installation: the insurer groups at
/// the data-collection office; with `fälle` twelve outpatient-surgery invoices of two hospitals
/// and two insurers over this and the last quarter (paid, with errors, cut off, from two
/// previous systems), and hospital cases of 2012 to 2014 with discharges listing procedures
/// that are done outpatient, some followed by an outpatient invoice or a payment.
void amboSucheDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool fälle);

} // namespace platform::server
