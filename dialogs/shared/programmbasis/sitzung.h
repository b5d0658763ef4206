// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace programmbasis
{

/// A right of the dialog's session (`BerechtigungKatalogÄndern` …); false when the session cannot
/// say. Only for what the form shows: the stand-in checks every write itself.
bool SitzungsRecht(const char* recht);

/// A text property of the dialog's session (`BerechtigungMandant` …); empty when it has none.
QString SitzungsText(const char* name);

} // namespace programmbasis
