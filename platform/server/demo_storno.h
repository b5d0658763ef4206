// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"
#include "platform/server/termin_klassen.h"

#include <QDate>

namespace platform::server
{

class Datenbank;

/// The demo of the cancellation and recalculation: the service "StornoNeuberechnung", its
/// settings, and with `fälle` above 0 one quarter of cut-off outpatient-surgery invoices of the
/// first client to two insurer groups (fee lines with a deduction line "09200000", a case with
/// two invoices, later payment answers, one invoice already cancelled); `fälle` further plain
/// invoices beyond the demo's six for benchmarks.
void stornoDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, const QString& khIK, int weitere, bool fälle);

/// The day the demo's invoices came in (their `ZugangsTag`): ten days ago.
TESSARO_SERVER_EXPORT QDate stornoDemoZugangsTag();

/// The insurers of the demo's invoices, an AOK and a substitute fund, each of its kind's group.
inline constexpr const char* StornoDemoKassen[] = {"101000015", "104000048"};

} // namespace platform::server
