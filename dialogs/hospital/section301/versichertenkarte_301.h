// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/section301/section301_export.h"

#include <QString>

class QWidget;

namespace section301
{

/// "&Karte lesen" of the section-301 forms that share it: reads the health-insurance card and
/// writes its values into the form's boxes of the insured person by their names
/// (`txtEmpfängerIK` "10" + the insurer number, `txtNameKostenträger`, `txtKrankenversichertennr`,
/// `txtVersichertenstatus`, `txtTitelVersicherter`, `txtVornameVersicherter`,
/// `txtNameVersicherter`, `txtStrasse`, `txtPostleitzahl`, `txtWohnort`,
/// `txtGeburtsdatumVersicherter` and `txtVersichertenkarteGültigBis` with their display boxes);
/// a box the form lacks is passed over. The boxes' change handlers run as after typing. A card
/// that cannot be read changes no box (the reader has told the user why). Answers whether the
/// card was read.
TESSARO_SECTION301_EXPORT bool KarteInsFormularLesen(QWidget* form);

/// The insured status the card gives (status and its addition joined): two characters, four, or
/// all five when there are exactly five; a text of one character or none as it is.
TESSARO_SECTION301_EXPORT QString VersichertenstatusDerKarte(const QString& status);

} // namespace section301
