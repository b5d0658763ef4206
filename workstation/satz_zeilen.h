// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <vector>

/// The rows of a record-set answer as field lists: the server answers either a 1-based list of
/// rows (each an array of fields) or a two-dimensional array of fields × rows. Anything else
/// gives no rows.
std::vector<std::vector<platform::automation::Variant>> satzZeilen(const platform::automation::Variant& antwort);
