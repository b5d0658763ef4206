// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace testsupport
{

/// Processes events until the condition holds or the deadline (milliseconds) passes.
/// Returns whether the condition held. Tests use this instead of sleeping.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

} // namespace testsupport
