// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reaching the main form's controls from the module.

#include "framework/dialog/haupt_form.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/ui/control_array.h"

#include <QString>
#include <QWidget>

namespace section301::detail
{

inline QWidget* form()
{
    framework::dialog::HauptForm* h = framework::dialog::kalVORITesVorgabe::Hauptform();
    return h ? h->fenster() : nullptr;
}

inline framework::dialog::NachrichtenHauptForm* nachrichtenForm()
{
    return dynamic_cast<framework::dialog::NachrichtenHauptForm*>(framework::dialog::kalVORITesVorgabe::Hauptform());
}

template <class T> T* steuer(const QString& name)
{
    QWidget* f = form();
    return f ? qobject_cast<T*>(platform::ui::findControl(f, name)) : nullptr;
}

template <class T> T* steuer(const QString& name, int index)
{
    return steuer<T>(platform::ui::arrayElementName(name, index));
}

/// The user area of the installation is the insurer's ("KK").
bool nutzerKK();
/// Exactly nine characters (the length every IK has; longer or shorter texts are no IK).
inline bool neunZeichen(const QString& ik)
{
    return ik.size() == 9;
}

inline void sichtbar(QWidget* w, bool an)
{
    if (w)
        w->setVisible(an);
}

} // namespace section301::detail
