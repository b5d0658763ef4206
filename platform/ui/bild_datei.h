// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace platform::ui
{

/// The picture in the file `datei`. A file whose name ends in a format Qt reads itself (PNG,
/// BMP, XPM, XBM, PPM/PGM/PBM) is read by that reader straight away; Qt's default reader would
/// first load every image plug-in installed to ask each of them whether it knows the format.
/// Any other file, and one whose contents are not what its name says, is read as Qt reads it by
/// default. A null image when the file cannot be read.
TESSARO_UI_EXPORT QImage BildDateiLesen(const QString& datei);

/// `BildDateiLesen` as a pixmap: the loader the forms' pictures and icons are built with (the
/// pixmap function of their Designer files).
TESSARO_UI_EXPORT QPixmap Bild(const char* datei);
TESSARO_UI_EXPORT QPixmap Bild(const QString& datei);

/// Reads the pictures built into the program (`dateien`, ":/…") on a thread of its own while
/// the program goes on: `Bild` takes each one read by then from there instead of reading it on
/// the GUI thread, and reads one not read yet itself (it never waits for the thread). Only once
/// the application object exists, and only once: false (nothing read ahead) before it or for a
/// later call.
TESSARO_UI_EXPORT bool BilderVorlesen(const QStringList& dateien);

} // namespace platform::ui
