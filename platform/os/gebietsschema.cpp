// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/gebietsschema.h"

#include <QCoreApplication>

#include <clocale>

namespace platform::os
{

// Loads every locale category from the environment, unless a QCoreApplication already exists.
void GebietsschemaÜbernehmen()
{
    if (QCoreApplication::instance())
        return;
    std::setlocale(LC_ALL, "");
}

} // namespace platform::os
