// SPDX-License-Identifier: GPL-3.0-or-later
// The short names the source files of the section-301 message forms use for the automation
// values, the controls, and the framework's and the module's routines. For source files only
// (`using namespace information301::kurznamen;` in the form's namespace), never for headers.
#pragma once

#include "platform/automation/safe_array.h"
#include "platform/automation/variant.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

namespace framework::dialog::kalVORITesDialog
{
}
namespace framework::message::KALVORITesDialogNachricht
{
}
namespace section301::KALVORITesDialogNachricht301
{
}

namespace information301::kurznamen
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::ui::ComboBox;
using platform::ui::Grid;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace S301 = section301::KALVORITesDialogNachricht301;

} // namespace information301::kurznamen
