// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/form_registry.h"

#include "platform/automation/object.h"

#include <QPointer>

namespace platform::ui
{

namespace
{

// Made at first use. An entry turns null when its form is destroyed elsewhere, so readers must
// skip nulls; the next unregisterForm sweeps them out.
QList<QPointer<Form>>& registry()
{
    static QList<QPointer<Form>> forms;
    return forms;
}

} // namespace

namespace detail
{

void registerForm(Form* form)
{
    auto& forms = registry();
    // A form registered again keeps its first place, so the load order holds.
    for (const auto& f : forms)
        if (f == form)
            return;
    forms.append(form);
}

void unregisterForm(Form* form)
{
    registry().removeIf([form](const QPointer<Form>& f) { return f.isNull() || f == form; });
}

} // namespace detail

QList<Form*> Forms()
{
    QList<Form*> result;
    for (const auto& f : registry())
        if (f)
            result.append(f.data());
    return result;
}

Form* findForm(const QString& name)
{
    // Both names go through the same key function; of two forms with equal keys the one loaded
    // first wins.
    const QString key = platform::automation::memberKey(name);
    for (Form* f : Forms())
        if (platform::automation::memberKey(f->objectName()) == key)
            return f;
    return nullptr;
}

void Load(Form* form)
{
    form->runLoad();
}

bool Unload(Form* form)
{
    // A null form counts as unloaded.
    return form ? form->runUnload(UnloadMode::FormCode) : true;
}

void unloadAllExcept(Form* keep)
{
    // Walks a copy, as unloading changes the registry; a form that cancels stays loaded and the
    // loop goes on.
    QList<Form*> forms = Forms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        if (*it != keep)
            Unload(*it);
}

} // namespace platform::ui
