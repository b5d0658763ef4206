// SPDX-License-Identifier: GPL-3.0-or-later
// The accessibility interfaces of the forms' widgets, made when an assistive technology asks.
#pragma once

#include "platform/ui/ui_export.h"

class QObject;

namespace platform::ui
{

/// Makes (once, after QApplication) the accessibility interfaces of widgets wait for an assistive
/// technology. Qt's widgets announce each show, hide and caption change to the accessibility
/// layer, and Qt builds the widget's interface for it even when no technology listens: a form
/// builds some sixty of them at its first show, each with its entry in Qt's cache, and drops them
/// at its end. While none is active (`QAccessible::isActive`), a widget is now given a stand-in
/// that answers as invalid (Qt's announcements then stop at it, as they would at the check of an
/// active technology); when one becomes active, every stand-in is dropped, and Qt builds the real
/// interfaces as it is asked for them. Widgets built while one is active get Qt's own from the
/// start.
TESSARO_UI_EXPORT void ZugänglichkeitNachBedarf();

/// Whether `objekt` has the stand-in for its interface in Qt's cache now (for tests).
TESSARO_UI_EXPORT bool ZugänglichkeitZurückgestellt(QObject* objekt);

} // namespace platform::ui
