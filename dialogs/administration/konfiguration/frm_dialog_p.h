// SPDX-License-Identifier: GPL-3.0-or-later
// What the source files of the configuration maintenance share: the names they use from the
// framework and the automation layer.
#pragma once

#include "framework/dialog/meldung.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/automation/variant.h"

namespace framework::base::HelferVerzeichnisDatei
{
}
namespace framework::dialog::kalVORITesDialog
{
}
namespace framework::dialog::kalVORITesVorgabe
{
}

using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace Antwort = framework::dialog::Antwort;
namespace Knöpfe = framework::dialog::Knöpfe;
namespace H = framework::base::HelferVerzeichnisDatei;
using framework::dialog::Meldung;
