// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"

#include <QString>

namespace framework::base::littleHelpers
{

/// True when the part of the text before the separator is a dotted address of four numbers
/// below 256 and the part after it a number ("10.1.2.3:4000" with ":"); false otherwise.
TESSARO_BASE_EXPORT bool IPAdresseUndPortGültig(const QString& text, const QString& trenner);

} // namespace framework::base::littleHelpers
