// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/list_box.h"
#include "platform/ui/ui_export.h"

namespace platform::ui
{

/// Folder list: the subfolders of `Path`, sorted; `List(-1)` is the path itself. A double
/// click opens a subfolder. Change fires when the path changes (error 76 for a missing folder).
class TESSARO_UI_EXPORT DirListBox : public ListBox
{
    Q_OBJECT
    Q_PROPERTY(QString Path READ Path WRITE setPath)

public:
    explicit DirListBox(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DirListBox)

    QString Path() const { return m_path; }
    void setPath(const QString& path);
    /// The full path of entry `index` (-1: the path itself).
    QString List(int index) const;

Q_SIGNALS:
    void Change();

private:
    QString m_path;
};

} // namespace platform::ui
