// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform::server
{

class Datenbank;

/// Messages of the procedures the rest of the demo has none of (rehabilitation, private
/// insurers, pharmacies, outpatient billing, hybrid billing, quality assurance, internal
/// messages), so that the dispatch log shows messages for each: every message type of the
/// procedure in several states, sent and received, of both clients.
void versandDemoFüllen(Datenbank& db);

} // namespace platform::server
