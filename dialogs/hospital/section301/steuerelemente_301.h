// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/section301/section301_export.h"
#include "platform/automation/variant.h"

#include <QStringList>

#include <initializer_list>

class QWidget;

namespace section301
{

/// Control names written as UTF-8 literals, as a list.
TESSARO_SECTION301_EXPORT QStringList Steuernamen(std::initializer_list<const char*> namen);

/// The controls of a segment for the error marking: element 0 the pair (Null, tab), then the
/// named controls; element 0 (Null) alone for a tab below 0.
TESSARO_SECTION301_EXPORT platform::automation::Variant SteuerelementListe(
    const QWidget* form, int seite, const QStringList& namen);

} // namespace section301
