// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/section301/section301_export.h"

#include <QList>
#include <QString>

#include <utility>

class QComboBox;

namespace section301
{

/// The key lists of a dialog, per key directory its combos: read and filled on the first call
/// (which sets `gefüllt`), on every later one only set back to entry 0.
TESSARO_SECTION301_EXPORT void SchlüsselListenEinrichten(
    const QList<std::pair<QString, QList<QComboBox*>>>& registrierungen, bool& gefüllt);

} // namespace section301
