// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rows of the phase-change request APW_KV1 and of its answer AAP_KV1.

#include "dialogs/rehabilitation/rehab_xml/reha_zeilen_form.h"

namespace rehax
{

const DialogZeilen& APWZeilen();
ZeilenFormDaten APWFormDaten();
const DialogZeilen& AAPZeilen();
ZeilenFormDaten AAPFormDaten();

} // namespace rehax
