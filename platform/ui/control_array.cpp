// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/control_array.h"

#include "platform/ui/control_error.h"

#include <QAction>
#include <QWidget>

namespace platform::ui
{

QString arrayElementName(const QString& name, int index)
{
    return name + QLatin1Char('_') + QString::number(index);
}

QObject* findControl(const QObject* form, const QString& name)
{
    if (auto* w = form->findChild<QWidget*>(name))
        return w;
    return form->findChild<QAction*>(name);
}

QObject* controlAt(const QObject* form, const QString& name, int index)
{
    if (QObject* found = findControl(form, arrayElementName(name, index)))
        return found;
    throw controlArrayError(name, index);
}

platform::automation::AutomationError controlArrayError(const QString& name, int index)
{
    return controlError(ControlArrayElementMissing, QStringLiteral("%1(%2)").arg(name).arg(index));
}

} // namespace platform::ui
