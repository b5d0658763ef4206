// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/shared/formbau.h"

#include "platform/ui/label.h"

namespace uebersichten
{

// Creates the label as a child of `eltern`, which then owns it; no object name is set for later
// lookup.
platform::ui::Label* beschriftung(QWidget* eltern, const QString& text, int x, int y, int b, int h)
{
    auto* l = new platform::ui::Label(eltern);
    l->setCaption(text);
    l->setGeometry(x, y, b, h);
    return l;
}

} // namespace uebersichten
