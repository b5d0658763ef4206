// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/programmbasis/eintrag_suche.h"

#include "platform/ui/combo_box.h"

namespace programmbasis
{

// Selects the next entry that contains the text, ignoring case; the box's own selection is the
// only state, so a repeated call goes on from the last hit.
bool EintragWeitersuchen(platform::ui::ComboBox* box, const QString& text)
{
    const QString suche = text.toUpper();
    const int anzahl = box->ListCount();
    // Without this, an empty box with index -1 would pass the next test (-1 == 0 - 1).
    if (anzahl == 0)
        return false;
    if (box->ListIndex() == anzahl - 1)
        box->setListIndex(0);
    // With nothing selected the scan starts at -1 + 1 = 0 and covers the whole list, so a second
    // pass is needed only after a selection.
    const bool warGewählt = box->ListIndex() >= 0;
    auto suchen = [&](int ab) {
        for (int i = ab; i < anzahl; ++i)
            if (box->List(i).toUpper().contains(suche)) {
                box->setListIndex(i);
                return true;
            }
        return false;
    };
    if (suchen(box->ListIndex() + 1))
        return true;
    if (!warGewählt)
        return false;
    box->setListIndex(0);
    return suchen(1);
}

} // namespace programmbasis
