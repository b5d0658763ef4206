// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QString>
#include <QStringList>

namespace platform::ui
{

/// From the very top of a dialog program's `main`, before any thread starts and before the
/// QApplication: the program's event loops run on Qt's own dispatcher instead of glib's, unless
/// something may need glib's loop (see GlibSchleifeNötig) or QT_NO_GLIB is set already (also
/// empty: glib's loop, as chosen). glib's dispatcher wakes its loop with a system call for every
/// event posted to it, and a form's start posts several hundred (one polish request per widget
/// and more); Qt's own wakes it once until it has run.
TESSARO_UI_EXPORT void EreignisSchleifeWählen();

/// Once the QApplication has made its loop: the environment as the program found it, so that the
/// programs it starts choose their loop themselves.
TESSARO_UI_EXPORT void EreignisSchleifeUmgebungZurücksetzen();

/// Whether glib's loop must run in a program whose platform theme variable is `plattformThema`
/// and whose Qt plugins lie in `pluginOrdner`: a GTK platform theme (named, or installed where Qt
/// may load it on a GTK desktop) shows its native file, colour and font dialogs through GTK,
/// which is served by glib's loop only.
TESSARO_UI_EXPORT bool GlibSchleifeNötig(const QString& plattformThema, const QStringList& pluginOrdner);

} // namespace platform::ui
