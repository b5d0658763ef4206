// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/file_list_box.h"

#include "platform/automation/automation_error.h"
#include "platform/ui/events.h"

#include <QDir>

namespace platform::ui
{

// Lists the files of one folder that match a pattern. A new folder or pattern rereads the list
// before its signal goes out, so a handler already sees the new rows.
FileListBox::FileListBox(QWidget* parent)
    : ListBox(parent)
{
    setPath(QDir::currentPath());
}

void FileListBox::setPath(const QString& path)
{
    if (!QDir(path).exists())
        throw platform::automation::AutomationError::runtime(76);
    // Compared in cleaned absolute form: going from /b to /a/../b rereads the folder but emits no
    // PathChange.
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    const bool changed = absolute != m_path;
    m_path = absolute;
    Refresh();
    if (changed)
        runEvent([this] { Q_EMIT PathChange(); });
}

void FileListBox::setPattern(const QString& pattern)
{
    const bool changed = pattern != m_pattern;
    m_pattern = pattern.isEmpty() ? QStringLiteral("*.*") : pattern;
    Refresh();
    if (changed)
        runEvent([this] { Q_EMIT PatternChange(); });
}

void FileListBox::Refresh()
{
    QStringList filters = m_pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& f : filters) {
        // Allows spaces around the semicolons: "*.txt; *.ini" gives *.txt and *.ini.
        f = f.trimmed();
        // As a wildcard *.* needs a dot in the name; * also takes names such as README.
        if (f == QLatin1String("*.*"))
            f = QStringLiteral("*");
    }
    QDir dir(m_path);
    dir.setNameFilters(filters);
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    Clear();
    for (const QString& name : dir.entryList())
        AddItem(name);
}

} // namespace platform::ui
