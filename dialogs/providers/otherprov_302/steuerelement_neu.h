// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The workbench's controls made in code, beside those of its form.

#include <QString>
#include <QWidget>

namespace otherprov302
{

/// A control of type W on `eltern`, named and placed as the form's own controls are.
template <class W> W* neu(QWidget* eltern, const char* name, int x, int y, int b, int h)
{
    auto* w = new W(eltern);
    w->setObjectName(QString::fromUtf8(name));
    w->setGeometry(x, y, b, h);
    return w;
}

} // namespace otherprov302
