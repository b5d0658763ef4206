// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/control_array.h"

#include "platform/ui/control_error.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QThread>
#include <QWidget>

namespace platform::ui
{

QString arrayElementName(const QString& name, int index)
{
    return name + QLatin1Char('_') + QString::number(index);
}

namespace
{

/// The controls found so far, per form: a large form's handlers ask for the same controls by
/// name again and again, and each search walked the form's whole widget tree.
using Fundstellen = QHash<QString, QPointer<QObject>>;
QHash<const QObject*, Fundstellen>& fundstellen()
{
    static QHash<const QObject*, Fundstellen> f;
    return f;
}

bool liegtIn(const QObject* form, const QObject* objekt)
{
    for (const QObject* p = objekt->parent(); p; p = p->parent())
        if (p == form)
            return true;
    return false;
}

QObject* suchen(const QObject* form, const QString& name)
{
    if (auto* w = form->findChild<QWidget*>(name))
        return w;
    return form->findChild<QAction*>(name);
}

} // namespace

QObject* findControl(const QObject* form, const QString& name)
{
    // Only the GUI thread's forms are remembered; a form of another thread is searched.
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread() || form->thread() != app->thread())
        return suchen(form, name);
    auto& alle = fundstellen();
    auto eintrag = alle.find(form);
    if (eintrag != alle.end()) {
        const auto gefunden = eintrag->constFind(name);
        // A remembered control counts while it lives, keeps its name and stays on the form.
        if (gefunden != eintrag->cend() && *gefunden && (*gefunden)->objectName() == name
            && liegtIn(form, gefunden->data()))
            return gefunden->data();
    }
    QObject* objekt = suchen(form, name);
    if (!objekt)
        return nullptr;
    if (eintrag == alle.end()) {
        eintrag = alle.insert(form, {});
        QObject::connect(const_cast<QObject*>(form), &QObject::destroyed, [form] { fundstellen().remove(form); });
    }
    eintrag->insert(name, objekt);
    return objekt;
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
