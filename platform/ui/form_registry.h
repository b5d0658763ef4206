// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/ui_export.h"

#include <QList>

namespace platform::ui
{

/// The loaded forms of this process in the order they were loaded (the platform's `Forms`).
TESSARO_UI_EXPORT QList<Form*> Forms();
/// The loaded form of that name (compared without case), or nullptr.
TESSARO_UI_EXPORT Form* findForm(const QString& name);
/// Loads a form: registers it and runs its Form_Load once.
TESSARO_UI_EXPORT void Load(Form* form);
/// Unloads a form (QueryUnload, Unload, hide, delete). False when the form cancelled.
TESSARO_UI_EXPORT bool Unload(Form* form);
/// Unloads every loaded form except `keep` (the main form at dialog end), the last loaded first.
TESSARO_UI_EXPORT void unloadAllExcept(Form* keep);

/// The loaded instance of a form class, loading a new one when there is none (the platform's
/// default form instance: `frmVorgabe.Show` loads frmVorgabe when needed).
template <class F> F* formInstance()
{
    for (Form* f : Forms())
        if (auto* typed = qobject_cast<F*>(f))
            return typed;
    auto* created = new F();
    Load(created);
    return created;
}

} // namespace platform::ui
