// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a clerk would read as a key without its name on a message form: a selection box or grid
// cell that shows a key the key directory does not hold.

#include "platform/ui/grid.h"

#include <QComboBox>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace messagetest
{

/// The controls of the form, on every tab page, that show a key without its name: each as its
/// name and the text shown ("cmbAuswahl_2: 1; <nicht im Schlüsselverzeichnis enthalten>").
/// Controls hidden on their page, or whose frame is hidden, are not looked at.
inline QStringList unbenannteSchlüssel(QWidget* form)
{
    static const QString ohneNamen = QStringLiteral("<nicht im Schlüsselverzeichnis enthalten>");
    // A tab page not chosen counts as shown: the clerk sees it when he chooses it.
    const auto sichtbar = [form](QWidget* w) {
        for (QWidget* a = w; a && a != form; a = a->parentWidget())
            if (a->isHidden() && !qobject_cast<QStackedWidget*>(a->parentWidget()))
                return false;
        return true;
    };
    QStringList befund;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!sichtbar(w))
            continue;
        if (auto* liste = qobject_cast<QComboBox*>(w); liste && liste->currentText().contains(ohneNamen))
            befund << w->objectName() + QStringLiteral(": ") + liste->currentText();
        if (auto* grid = qobject_cast<platform::ui::Grid*>(w))
            for (int r = 0; r < grid->Rows(); ++r)
                for (int c = 0; c < grid->Cols(); ++c)
                    if (grid->TextMatrix(r, c).contains(ohneNamen))
                        befund << w->objectName() + QLatin1Char('(') + QString::number(r) + QLatin1Char(',')
                                + QString::number(c) + QStringLiteral("): ") + grid->TextMatrix(r, c);
    }
    return befund;
}

} // namespace messagetest
