// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rows of the supplements before rehabilitation ERG_RV1, the checklist of gradual
// reintegration CSW_RV1 and the neurological assessment NRA_KV1, and the year of birth of the
// latest occupancy enquiry that the checklist and the occupancy answers read.

#include "dialogs/rehabilitation/rehab_xml/gruppen_editor.h"
#include "dialogs/rehabilitation/rehab_xml/reha_zeilen_form.h"

namespace rehax
{

const DialogZeilen& ERGZeilen();
ZeilenFormDaten ERGFormDaten();
FormularRegeln ERGFormularRegeln();
const DialogZeilen& CSWZeilen();
ZeilenFormDaten CSWFormDaten();
FormularRegeln CSWFormularRegeln();
const DialogZeilen& NRAZeilen();
ZeilenFormDaten NRAFormDaten();
FormularRegeln NRAFormularRegeln();
/// The companion editor of ERG_RV1; empty for other dialogs.
QList<GruppenSpalten> ErgänzungGruppen(const QString& dialog);

/// The year of birth (element 30 of the first VRS segment) of the latest occupancy enquiry from
/// the payer to the clinic in status "S" or "C" on the module's case; the empty text when the
/// case, the enquiry, its VRS segment or that element is missing. Without an insurer case the
/// case's latest one becomes the module's.
QString AnfrageVersichertenLesen(kalVORITesDialogNachrichtRehaX& modul);

} // namespace rehax
