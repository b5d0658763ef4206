// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/list_box.h"
#include "platform/ui/ui_export.h"

namespace platform::ui
{

/// File list: the files of `Path` that match `Pattern` ("*.txt;*.ini"; without case), sorted;
/// `FileName` is the chosen file's name. PathChange and PatternChange fire on changes.
class TESSARO_UI_EXPORT FileListBox : public ListBox
{
    Q_OBJECT
    Q_PROPERTY(QString Path READ Path WRITE setPath)
    Q_PROPERTY(QString Pattern READ Pattern WRITE setPattern)

public:
    explicit FileListBox(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FileListBox)

    QString Path() const { return m_path; }
    /// Error 76 for a missing folder.
    void setPath(const QString& path);
    QString Pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);
    QString FileName() const { return Text(); }
    /// Reads the folder again.
    void Refresh();

Q_SIGNALS:
    void PathChange();
    void PatternChange();

private:
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
};

} // namespace platform::ui
