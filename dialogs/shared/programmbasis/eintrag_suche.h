// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform::ui
{
class ComboBox;
}

namespace programmbasis
{

/// The look-up of the client boxes (Enter starts it, Ctrl+W goes on): from the entry after the
/// selected one (after the last: from the first) the first entry that contains the text, in
/// upper case, is selected; without a hit, when an entry was selected, the scan runs once more
/// from the first entry. True when an entry was found.
bool EintragWeitersuchen(platform::ui::ComboBox* box, const QString& text);

} // namespace programmbasis
