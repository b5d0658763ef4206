// SPDX-License-Identifier: GPL-3.0-or-later
// What the source files of the log share: the names they use from the framework and the automation
// layer.
#pragma once

#include "framework/dialog/meldung.h"
#include "platform/automation/safe_array.h"
#include "platform/automation/variant.h"

namespace framework::base::kalVORITesKonvertierung
{
}
namespace framework::dialog::kalVORITesDialog
{
}
namespace framework::dialog::kalVORITesVorgabe
{
}

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::base::kalVORITesKonvertierung;
namespace Antwort = framework::dialog::Antwort;
namespace Knöpfe = framework::dialog::Knöpfe;
using framework::dialog::Meldung;
