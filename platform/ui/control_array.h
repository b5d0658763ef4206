// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_error.h"
#include "platform/ui/ui_export.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <map>

namespace platform::ui
{

/// The object name of element `index` of the control array `name`: "txtFeld" and 5 give
/// "txtFeld_5". Forms name array elements that way in their `.ui` files.
TESSARO_UI_EXPORT QString arrayElementName(const QString& name, int index);

/// A control of the form by its name, or nullptr.
TESSARO_UI_EXPORT QObject* findControl(const QObject* form, const QString& name);
/// The controls of those names, each as findControl would find it (nullptr where the form has
/// none), in one walk over the form for all names it does not remember: for handlers that
/// probe many names a form may lack, which would otherwise cost a walk each.
TESSARO_UI_EXPORT QObjectList findControls(const QObject* form, const QStringList& names);
/// Element `index` of a control array; error 340 when the form has no such element.
TESSARO_UI_EXPORT QObject* controlAt(const QObject* form, const QString& name, int index);

/// Element `index` of a control array with its type; error 340 when missing, error 13 when the
/// element is of another kind.
template <class T> T* control(const QObject* form, const QString& name, int index)
{
    T* typed = qobject_cast<T*>(controlAt(form, name, index));
    if (!typed)
        throw platform::automation::AutomationError::runtime(13);
    return typed;
}

/// All elements of a control array, by index (indexes may have gaps, as on the platform).
template <class T> class ControlArray
{
public:
    ControlArray(const QObject* form, const QString& name)
        : m_name(name)
    {
        elementeSammeln(form, name + QLatin1Char('_'));
    }

    int Count() const { return int(m_elements.size()); }
    int LBound() const { return m_elements.empty() ? 0 : m_elements.begin()->first; }
    int UBound() const { return m_elements.empty() ? -1 : m_elements.rbegin()->first; }
    bool contains(int index) const { return m_elements.count(index) != 0; }
    /// Element `index`; error 340 when the array has none.
    T* operator()(int index) const
    {
        const auto it = m_elements.find(index);
        if (it == m_elements.end())
            throw controlArrayMissing(m_name, index);
        return it->second;
    }
    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

private:
    /// Notes every object below `eltern` named `prefix` and a number that is a T, in the order
    /// findChildren<T*>() gives them (each child, then the objects below it), the first of an
    /// index kept. The name is tested before the type, and no list of the form's objects is made.
    void elementeSammeln(const QObject* eltern, const QString& prefix)
    {
        for (QObject* o : eltern->children()) {
            const QString n = o->objectName();
            if (n.startsWith(prefix)) {
                bool ok = false;
                const int index = QStringView(n).mid(prefix.size()).toInt(&ok);
                if (T* element = ok ? qobject_cast<T*>(o) : nullptr)
                    m_elements.emplace(index, element);
            }
            if (!o->children().isEmpty())
                elementeSammeln(o, prefix);
        }
    }

    static platform::automation::AutomationError controlArrayMissing(const QString& name, int index);
    QString m_name;
    std::map<int, T*> m_elements;
};

TESSARO_UI_EXPORT platform::automation::AutomationError controlArrayError(const QString& name, int index);

template <class T>
platform::automation::AutomationError ControlArray<T>::controlArrayMissing(const QString& name, int index)
{
    return controlArrayError(name, index);
}

} // namespace platform::ui
