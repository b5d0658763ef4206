// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/menu_array.h"

#include "platform/automation/automation_error.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/control_array.h"

#include <QAction>
#include <QMenu>

namespace platform::ui
{

// Keeps the actions of one menu array in a map from index to action and connects each so that it
// raises Click with its index. of() finds the array among the form's direct children by its object
// name or builds it, and the constructor fills the map from the form once. The members that look
// up or count elements go through elements(), which first drops the deleted ones; Load and Unload
// change the map later.
MenuArray* MenuArray::of(QObject* form, const QString& name)
{
    const QString objectName = name + QStringLiteral("[]");
    if (auto* existing = form->findChild<MenuArray*>(objectName, Qt::FindDirectChildrenOnly))
        return existing;
    return new MenuArray(form, name);
}

MenuArray::MenuArray(QObject* form, const QString& name)
    : QObject(form)
    , m_form(form)
    , m_name(name)
{
    setObjectName(name + QStringLiteral("[]"));
    const ControlArray<QAction> elements(form, name);
    for (const auto& [index, action] : elements) {
        m_elements.emplace(index, action);
        wire(action, index);
    }
}

const std::map<int, QPointer<QAction>>& MenuArray::elements() const
{
    // A QPointer turns null when its action is deleted elsewhere. Such entries go here, so that
    // the callers find live actions only.
    for (auto it = m_elements.begin(); it != m_elements.end();)
        it = it->second ? std::next(it) : m_elements.erase(it);
    return m_elements;
}

void MenuArray::wire(QAction* action, int index)
{
    AktionVerbinden(action, this, [this, index] { Q_EMIT Click(index); });
}

QAction* MenuArray::operator()(int index) const
{
    const auto it = elements().find(index);
    if (it == m_elements.end())
        throw controlArrayError(m_name, index);
    return it->second;
}

bool MenuArray::contains(int index) const
{
    return elements().count(index) != 0;
}

int MenuArray::Count() const
{
    return int(elements().size());
}

int MenuArray::UBound() const
{
    // elements() has cleaned the map before rbegin() reads it. With elements 0 and 3 loaded this
    // gives 3, while Count() gives 2.
    return elements().empty() ? -1 : m_elements.rbegin()->first;
}

QAction* MenuArray::Load(int index)
{
    const auto& vorhanden = elements();
    if (vorhanden.count(index) != 0)
        throw platform::automation::AutomationError(360, QStringLiteral("Objekt bereits geladen"));
    if (vorhanden.empty())
        throw controlArrayError(m_name, 0);
    QAction* first = vorhanden.begin()->second;
    QAction* last = vorhanden.rbegin()->second;
    auto* action = new QAction(first->text(), m_form);
    action->setObjectName(arrayElementName(m_name, index));
    action->setCheckable(first->isCheckable());
    action->setEnabled(first->isEnabled());
    action->setVisible(first->isVisible());
    // The new element follows the last one in each menu that shows the array.
    for (QObject* owner : last->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(owner);
        if (!menu)
            continue;
        const QList<QAction*> actions = menu->actions();
        const qsizetype at = actions.indexOf(last);
        // In a menu of A, last, B the new action goes in before B; where last ends the menu, the
        // null pointer makes insertAction append.
        menu->insertAction(at + 1 < actions.size() ? actions.at(at + 1) : nullptr, action);
    }
    m_elements.emplace(index, action);
    wire(action, index);
    return action;
}

void MenuArray::Unload(int index)
{
    QAction* action = (*this)(index);
    if (!action->property("tessaroLoaded").isValid() && action->parent() != m_form)
        throw platform::automation::AutomationError(
            362, QStringLiteral("Steuerelemente, die zur Entwurfszeit erstellt wurden, können nicht entfernt werden"));
    // The lowest element has to stay, because Load copies its text and settings from it.
    if (index == elements().begin()->first)
        throw platform::automation::AutomationError(
            362, QStringLiteral("Steuerelemente, die zur Entwurfszeit erstellt wurden, können nicht entfernt werden"));
    // The entry leaves the map first; the raw pointer taken above is still good for deleting the
    // action.
    m_elements.erase(index);
    delete action;
}

void setChecked(QAction* entry, bool on)
{
    entry->setCheckable(true);
    entry->setChecked(on);
}

} // namespace platform::ui
