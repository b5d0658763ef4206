// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_error.h"

#include <functional>

namespace platform::ui::testing
{

/// The number of the error `f` raises, 0 when it raises none.
inline qint32 errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const platform::automation::AutomationError& e) {
        return e.number();
    }
    return 0;
}

} // namespace platform::ui::testing
