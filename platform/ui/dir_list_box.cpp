// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/dir_list_box.h"

#include "platform/automation/automation_error.h"
#include "platform/ui/events.h"

#include <QDir>

namespace platform::ui
{

DirListBox::DirListBox(QWidget* parent)
    : ListBox(parent)
{
    connect(this, &ListBox::DblClick, this, [this] {
        if (ListIndex() >= 0)
            setPath(List(ListIndex()));
    });
    setPath(QDir::currentPath());
}

void DirListBox::setPath(const QString& path)
{
    QDir dir(path);
    if (!dir.exists())
        throw platform::automation::AutomationError::runtime(76);
    const QString absolute = QDir::cleanPath(dir.absolutePath());
    const bool changed = absolute != m_path;
    m_path = absolute;
    Clear();
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        AddItem(name);
    if (changed)
        runEvent([this] { Q_EMIT Change(); });
}

QString DirListBox::List(int index) const
{
    if (index == -1)
        return m_path;
    const QString name = ListBox::List(index);
    return name.isEmpty() ? QString() : QDir(m_path).filePath(name);
}

} // namespace platform::ui
