// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_array.h"

#include <QAction>
#include <QObject>
#include <QString>
#include <QWidget>

#include <type_traits>

namespace platform::ui
{

/// The first object of type T named `name` on the form, as QObject::findChild finds it; from
/// the form's remembered controls (findControl) where the first control of that name has that
/// type, so that a name the form lacks is not searched again and again.
template <class T> T* findNamedControl(const QObject* form, const QString& name)
{
    // findControl knows widgets and actions only.
    static_assert(std::is_base_of_v<QWidget, T> || std::is_base_of_v<QAction, T>);
    QObject* gefunden = findControl(form, name);
    if (!gefunden)
        return nullptr;
    if (auto* t = qobject_cast<T*>(gefunden))
        return t;
    return form->findChild<T*>(name);
}

} // namespace platform::ui
