// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QComboBox>

namespace platform::ui
{

/// Drive list: the roots of the mounted file systems; `Drive` is the one chosen. Change fires
/// when it changes (by the user or by code).
class TESSARO_UI_EXPORT DriveListBox : public ControlBase<QComboBox>
{
    Q_OBJECT

public:
    explicit DriveListBox(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DriveListBox)

    QString Drive() const { return currentText(); }
    /// Selects the root that holds the path (error 68 "Gerät nicht verfügbar" when none does).
    void setDrive(const QString& drive);
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }

Q_SIGNALS:
    void Change();
};

} // namespace platform::ui
