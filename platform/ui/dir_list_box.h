// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/list_box.h"
#include "platform/ui/ui_export.h"

namespace platform::ui
{

/// Folder list: the folders from the root down to `Path` stand indented above the subfolders of
/// `Path`, which follow sorted. `List(-1)` is the path itself, `List(-2)` its parent and so on,
/// `List(0)`… the subfolders; `ListCount` counts the subfolders and `ListIndex` -1 is the path
/// itself. A double click opens the entry, so the user can go up as well as down. Change fires
/// when the path changes (error 76 for a missing folder).
class TESSARO_UI_EXPORT DirListBox : public ListBox
{
    Q_OBJECT
    Q_PROPERTY(QString Path READ Path WRITE setPath)

public:
    explicit DirListBox(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DirListBox)

    QString Path() const { return m_path; }
    void setPath(const QString& path);
    /// The full path of entry `index` (-1: the path itself, -2: its parent …).
    QString List(int index) const;
    int ListCount() const { return int(m_unterordner.size()); }
    int ListIndex() const;
    void setListIndex(int index);

Q_SIGNALS:
    void Change();

private:
    /// The rows of the folders above the subfolders: the path and its ancestors.
    int vorfahrenZeilen() const { return int(m_vorfahren.size()); }

    QString m_path;
    QStringList m_vorfahren; ///< from the root down to the path itself
    QStringList m_unterordner;
};

} // namespace platform::ui
