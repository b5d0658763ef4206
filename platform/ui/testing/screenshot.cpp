// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/testing/screenshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace platform::ui::testing
{

QString screenshotFolder()
{
    return QStringLiteral(TESSARO_SCREENSHOT_DIR);
}

QString saveScreenshot(QWidget* widget, const QString& name)
{
    if (!QDir().mkpath(screenshotFolder()))
        return {};
    const QString path = screenshotFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
    return widget->grab().save(path, "PNG") ? path : QString();
}

} // namespace platform::ui::testing
