// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform::server
{

class Datenbank;

/// Messages of the procedures the rest of the demo has none of (rehabilitation, private
/// insurers, pharmacies, outpatient billing, hybrid billing, quality assurance, internal
/// messages), so that the dispatch log shows messages for each: every message type of the
/// procedure in several states, sent and received, of both clients. With `mitReha` the
/// rehabilitation messages of §301 Abs 4 too (a clinic's demo has its own, bound to cases).
void versandDemoFüllen(Datenbank& db, bool mitReha = true);

} // namespace platform::server
