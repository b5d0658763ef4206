// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QObject>
#include <QPointer>

#include <map>

class QAction;

namespace platform::ui
{

/// A menu control array: the form file holds element 0 as the action "name_0"; the program
/// loads further elements at run time (`Load mnuAnhang(i)`), which appear after the last one
/// in the same menu with element 0's settings. Click hands over the element's index.
class TESSARO_UI_EXPORT MenuArray : public QObject
{
    Q_OBJECT

public:
    /// The array `name` of the form (made on first use).
    static MenuArray* of(QObject* form, const QString& name);
    Q_DISABLE_COPY_MOVE(MenuArray)

    /// Element `index`; error 340 when it is not loaded.
    QAction* operator()(int index) const;
    bool contains(int index) const;
    int Count() const;
    int UBound() const;
    /// Loads element `index` (error 360 "Objekt bereits geladen" when it is).
    QAction* Load(int index);
    /// Unloads a run-time element (error 362 for the elements of the form file).
    void Unload(int index);

Q_SIGNALS:
    void Click(int index);

private:
    MenuArray(QObject* form, const QString& name);
    void wire(QAction* action, int index);
    /// The elements by index, without those deleted meanwhile.
    const std::map<int, QPointer<QAction>>& elements() const;

    QObject* m_form;
    QString m_name;
    /// The elements, kept here: looking them up by name walks the whole form, once per call
    /// of each member before.
    mutable std::map<int, QPointer<QAction>> m_elements;
};

/// Sets a menu entry's check mark (entries without one in the form file get one).
TESSARO_UI_EXPORT void setChecked(QAction* entry, bool on);

} // namespace platform::ui
