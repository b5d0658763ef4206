// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/text_compare.h"

namespace framework::base
{
/// The programs' text comparison; it lives with the values, so that the sorted lists of the form
/// controls order their entries as the programs compare texts.
using platform::automation::compareBinary;
using platform::automation::compareText;

} // namespace framework::base
