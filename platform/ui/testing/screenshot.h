// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace platform::ui::testing
{

/// The folder screenshots go to (the build folder's "screenshots").
QString screenshotFolder();
/// Saves a picture of the widget (a form, shown or not) as `<name>.png` in the screenshot
/// folder and answers the file's path, or an empty text when it could not be written.
QString saveScreenshot(QWidget* widget, const QString& name);

} // namespace platform::ui::testing
