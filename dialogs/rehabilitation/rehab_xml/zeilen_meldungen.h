// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The co-payment credit and refund ZGR_KV1, the change MWE_RV1, the interruption UNT_KV1 and the
// notification request AMV_MV1 as rows of the single-field main form.

#include "dialogs/rehabilitation/rehab_xml/reha_zeilen_form.h"

namespace rehax
{

const DialogZeilen& ZGRZeilen();
ZeilenFormDaten ZGRFormDaten();
const DialogZeilen& MWEZeilen();
ZeilenFormDaten MWEFormDaten();
const DialogZeilen& UNTZeilen();
ZeilenFormDaten UNTFormDaten();
const DialogZeilen& AMVZeilen();
ZeilenFormDaten AMVFormDaten();
FormularRegeln AMVFormularRegeln();

} // namespace rehax
