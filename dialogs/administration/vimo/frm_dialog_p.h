// SPDX-License-Identifier: GPL-3.0-or-later
// What the source files of the system status share: the names they use from the framework and the
// automation layer.
#pragma once

#include "framework/dialog/meldung.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/automation/variant.h"

namespace framework::dialog::kalVORITesDialog
{
}

using platform::automation::AutomationError;
using platform::automation::callMethod;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace Knöpfe = framework::dialog::Knöpfe;
namespace Antwort = framework::dialog::Antwort;
using framework::dialog::Meldung;
