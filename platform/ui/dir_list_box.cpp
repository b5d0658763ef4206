// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/dir_list_box.h"

#include "platform/automation/automation_error.h"
#include "platform/ui/control_error.h"
#include "platform/ui/events.h"

#include <QDir>

namespace platform::ui
{

// Lists a folder's ancestors from the root down to the folder itself, indented by depth, followed
// by its subfolders. setPath rebuilds the rows, and the index methods shift row numbers so that
// subfolders count from 0, the folder itself is -1 and its parent -2. For "/usr/share" three rows
// come first, so row 3 is index 0.
DirListBox::DirListBox(QWidget* parent)
    : ListBox(parent)
{
    connect(this, &ListBox::DblClick, this, [this] {
        // The row is tested, not the shifted index, which is -1 both for the folder itself and for
        // no selection.
        if (ListBox::ListIndex() >= 0)
            setPath(List(ListIndex()));
    });
    setPath(QDir::currentPath());
}

void DirListBox::setPath(const QString& path)
{
    QDir dir(path);
    // Checked before anything is changed, so a failed call leaves the old path and rows in place.
    if (!dir.exists())
        throw platform::automation::AutomationError::runtime(76);
    const QString absolute = QDir::cleanPath(dir.absolutePath());
    const bool changed = absolute != m_path;
    m_path = absolute;
    m_vorfahren.clear();
    for (QDir stufe(absolute);;) {
        m_vorfahren.prepend(stufe.absolutePath());
        if (!stufe.cdUp())
            break;
    }
    m_unterordner = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    ListBox::Clear();
    const auto einrücken = [](int stufe) { return QString(2 * stufe, QLatin1Char(' ')); };
    for (int stufe = 0; stufe < vorfahrenZeilen(); ++stufe) {
        // The root "/" has an empty dirName, so its full path is shown.
        const QString name = QDir(m_vorfahren.at(stufe)).dirName();
        ListBox::AddItem(einrücken(stufe) + (name.isEmpty() ? m_vorfahren.at(stufe) : name));
    }
    for (const QString& name : std::as_const(m_unterordner))
        ListBox::AddItem(einrücken(vorfahrenZeilen()) + name);
    if (changed)
        runEvent([this] { Q_EMIT Change(); });
}

QString DirListBox::List(int index) const
{
    if (index < 0) {
        const int stufe = vorfahrenZeilen() + index;
        return stufe >= 0 ? m_vorfahren.at(stufe) : QString();
    }
    return index < ListCount() ? QDir(m_path).filePath(m_unterordner.at(index)) : QString();
}

int DirListBox::ListIndex() const
{
    const int zeile = ListBox::ListIndex();
    return zeile < 0 ? -1 : zeile - vorfahrenZeilen();
}

void DirListBox::setListIndex(int index)
{
    if (index < -vorfahrenZeilen() || index >= ListCount())
        throw controlError(InvalidPropertyValue);
    // -1 is passed on unshifted as no selection, not as the folder's own row.
    ListBox::setListIndex(index == -1 ? -1 : index + vorfahrenZeilen());
}

} // namespace platform::ui
