// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/section301/section301_export.h"

#include <QString>

class QWidget;

namespace section301
{

/// The caption of a section-301 message form: "PKV " for a private message, the program's
/// name, then for users of the insurer area " - VNr: " insured number " PNr: " person number,
/// for all others " - Fall: " the hospital's admission number, and " - im Tessaro Server".
TESSARO_SECTION301_EXPORT QString FensterTitel(const QWidget* form, const QString& name);

} // namespace section301
