// SPDX-License-Identifier: GPL-3.0-or-later
// The partner programs' `littleHelpers` are the basic services' one implementation.
#pragma once

#include "framework/base/little_helpers.h"

namespace littleHelpers = framework::base::littleHelpers;
