// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/nach_dem_ersten_bild.h"

#include "platform/ui/beim_ersten_ereignis.h"

#include <QTimer>
#include <QWidget>

#include <utility>

namespace framework::dialog
{

QObject* NachDemErstenBild(QWidget* fenster, std::function<void()> tun)
{
    // At the paint the work is only queued: it runs once the paint is done and on the screen.
    return platform::ui::BeimErstenEreignis(fenster, QEvent::Paint, [fenster, tun = std::move(tun)]() mutable {
        QTimer::singleShot(0, fenster, std::move(tun));
    });
}

} // namespace framework::dialog
