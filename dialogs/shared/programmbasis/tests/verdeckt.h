// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Controls a clerk cannot reach because a bar of the window lies over them.

#include "platform/ui/status_bar.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace programmbasis::test
{

/// One line per shown control that a shown status bar of the window covers wholly or in part:
/// "verdeckt: <control> von <bar>". Children of the bar and the controls' own children are
/// left out; a control of a tab page not chosen is not shown and not looked at.
inline QStringList vonStatusleistenVerdeckt(QWidget* fenster)
{
    QStringList befund;
    for (auto* leiste : fenster->findChildren<platform::ui::StatusBar*>()) {
        if (!leiste->isVisibleTo(fenster))
            continue;
        const QRect balken(leiste->mapTo(fenster, QPoint(0, 0)), leiste->size());
        for (auto* w : fenster->findChildren<QWidget*>()) {
            if (w == leiste || leiste->isAncestorOf(w) || w->isAncestorOf(leiste) || !w->isVisibleTo(fenster)
                || w->objectName().isEmpty() || w->width() <= 1 || w->height() <= 1)
                continue;
            // Only the controls of the window's content: frames and pages that hold the bar's
            // neighbours are looked at through those neighbours.
            if (!w->findChildren<QWidget*>().isEmpty() && !w->inherits("platform::ui::CommandButton"))
                continue;
            const QRect lage(w->mapTo(fenster, QPoint(0, 0)), w->size());
            if (lage.intersects(balken))
                befund << QStringLiteral("verdeckt: ") + w->objectName() + QStringLiteral(" von ")
                        + leiste->objectName();
        }
    }
    return befund;
}

} // namespace programmbasis::test
