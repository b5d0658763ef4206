// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform::server
{

class Datenbank;

/// Street and postcode of the demo's insurers that their own demo gives only a town: the paper
/// acceptance office of the provider billing, the envelope labels and the insurer dialog show them.
void kostenträgerAnschriftenFüllen(Datenbank& db);

} // namespace platform::server
