// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/drive_list_box.h"

#include "platform/automation/automation_error.h"
#include "platform/ui/events.h"

#include <QDir>
#include <QStorageInfo>

namespace platform::ui
{

// Fills the combo box once with the sorted roots of the ready volumes, or with the root folder if
// there are none. A later change of selection reaches Change through runEvent, whether the user or
// setDrive made it.
DriveListBox::DriveListBox(QWidget* parent)
    : ControlBase<QComboBox>(parent)
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !volume.rootPath().startsWith(QStringLiteral("/proc"))
            && !volume.rootPath().startsWith(QStringLiteral("/sys")))
            roots << volume.rootPath();
    roots.removeDuplicates();
    roots.sort();
    if (roots.isEmpty())
        roots << QDir::rootPath();
    addItems(roots);
    setCurrentIndex(std::max(0, int(roots.indexOf(QDir::rootPath()))));
    // Connected after the first selection, so construction emits no Change.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { runEvent([this] { Q_EMIT Change(); }); });
}

void DriveListBox::setDrive(const QString& drive)
{
    int best = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemText(i);
        // The longest matching root wins: with / and /home listed, /home/x matches both and /home
        // is kept.
        if (drive.startsWith(root) && (best < 0 || root.size() > itemText(best).size()))
            best = i;
    }
    if (best < 0)
        throw platform::automation::AutomationError(68, QStringLiteral("Gerät nicht verfügbar"));
    setCurrentIndex(best);
}

} // namespace platform::ui
