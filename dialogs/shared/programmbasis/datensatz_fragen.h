// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace programmbasis
{

/// The questions a maintenance form asks about its record before deleting it or discarding its
/// changes: the record's heading, the sentence about it, an empty line, the question; Yes and
/// No with No preselected and the critical icon. True for Yes.
bool DatensatzFrage(const QString& kopf, const QString& satz, const QString& frage, const QString& titel);

} // namespace programmbasis
