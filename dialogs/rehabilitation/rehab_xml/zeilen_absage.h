// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rows of the cancellations ABE_KV1 (by the facility) and ABK_RV1 (by the payer).

#include "dialogs/rehabilitation/rehab_xml/reha_zeilen_form.h"

namespace rehax
{

const DialogZeilen& ABEZeilen();
ZeilenFormDaten ABEFormDaten();
FormularRegeln ABEFormularRegeln();
const DialogZeilen& ABKZeilen();
ZeilenFormDaten ABKFormDaten();
FormularRegeln ABKFormularRegeln();

} // namespace rehax
