// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/print/surface.h"

namespace platform::print
{

// Supplies the base defaults: a surface reports no written file unless it overrides this.
Surface::~Surface() = default;

QString Surface::writtenFile() const
{
    return {};
}

} // namespace platform::print
