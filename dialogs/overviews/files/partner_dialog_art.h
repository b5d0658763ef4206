// SPDX-License-Identifier: GPL-3.0-or-later
// Kept apart from dateien_regeln.h: moc, which reads the form's header and what it includes,
// stops at enumerators such as "LogischerEmpfänger".
#pragma once

#include <QString>

namespace dateien
{

/// The partners of a file whose dialogs the record page's "->" buttons open.
enum class Partner { LogischerAbsender, LogischerEmpfänger, PhysikalischerAbsender, PhysikalischerEmpfänger };

/// The object kind of `ReferenzDialogÖffnen` for a partner of a file that is sent (`senden`, the
/// direction box shows "Senden") or received, at an installation of the user area: the logical
/// partners are groups of the own side or of the other side ("KK" swaps the sides), the physical
/// ones the data centre on the sending side and the data acceptance office on the other.
QString PartnerDialogArt(Partner partner, bool senden, const QString& nutzerBereich);

} // namespace dateien
