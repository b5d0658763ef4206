// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"

#include <QString>

namespace framework::base::littleHelpers
{

/// True for a host name and for a dotted address of four numbers from 0 to 255: a text with
/// other than three dots, or with an empty part between them, counts as a host name.
TESSARO_BASE_EXPORT bool IPAdresseGültig(const QString& text);

/// True when the part of the text before the separator is an address (IPAdresseGültig: a host
/// name or a dotted address) and the part after it a number ("10.1.2.3:4000", "server:4000"
/// with ":"); false when either part is empty or not so.
TESSARO_BASE_EXPORT bool IPAdresseUndPortGültig(const QString& text, const QString& trenner);

} // namespace framework::base::littleHelpers
