// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace platform::ui
{
class Label;
}

/// Building the overview lists' forms in code: their controls stand where the program puts them.
namespace uebersichten
{

/// A control of type `W` named `name` on `eltern`, at x, y with width b and height h (pixels).
template <class W> W* neu(QWidget* eltern, const QString& name, int x, int y, int b, int h)
{
    auto* w = new W(eltern);
    w->setObjectName(name);
    w->setGeometry(x, y, b, h);
    return w;
}

/// An unnamed label with the caption `text` on `eltern`, at x, y with width b and height h.
platform::ui::Label* beschriftung(QWidget* eltern, const QString& text, int x, int y, int b, int h = 18);

} // namespace uebersichten
