// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rows of the cost-commitment extension request AVK_RV1, the extension notice ANV_RV1 (one
// layout for both) and the payer's answer AAK_RV1.

#include "dialogs/rehabilitation/rehab_xml/reha_zeilen_form.h"

namespace rehax
{

const DialogZeilen& AVKZeilen();
const DialogZeilen& ANVZeilen();
const DialogZeilen& AAKZeilen();
ZeilenFormDaten AVKFormDaten();
ZeilenFormDaten ANVFormDaten();
ZeilenFormDaten AAKFormDaten();

} // namespace rehax
