// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/nachricht_dienste/betrag_eingabe.h"

#include "platform/ui/text_box.h"

namespace nachricht_dienste
{

// Rewrites the key code in place, judging a second separator by the comma already in the box's
// text.
void BetragTaste(const platform::ui::TextBox* feld, int& taste)
{
    if (taste != '.' && taste != ',')
        return;
    if (feld->Text().contains(QLatin1Char(',')))
        taste = 0;
    else
        taste = ',';
}

} // namespace nachricht_dienste
