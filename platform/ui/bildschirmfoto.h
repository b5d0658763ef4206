// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QImage>
#include <QStringList>

class QWidget;

namespace platform::ui
{

class Form;

/// Headless check runs of the workstation ("-starten=" with the environment variable
/// TESSARO_DIALOG_BILDER naming a folder): the first form a program loads is saved there as
/// "<program>.png" once it is shown, and the program then ends with 0; a form that scrolls its
/// controls also as "<program>-gerollt.png", scrolled to its far end. Without the variable
/// nothing happens.
TESSARO_UI_EXPORT void BildschirmfotoVormerken(Form* form);
/// What a look at a shown window finds that a user would notice, one German line each: a text
/// cut off by its control (labels, buttons, check boxes, frame captions, tabs, single-line text
/// boxes and combos), a label beside or above which no field is shown, a frame reaching past
/// the free area of the screen, and a control lying wholly or partly outside its window where
/// no scrolling reaches it ("außerhalb des Fensters"; a scrolled form reaches all its controls).
/// Empty when nothing is found. Hidden pages of tab controls are looked at as well, each as if
/// it were chosen.
TESSARO_UI_EXPORT QStringList FensterPrüfen(QWidget* fenster);
/// The whole screen as the user sees it: every shown window drawn at its place, the frame the
/// window system adds marked as a dark border with the title bar.
TESSARO_UI_EXPORT QImage BildschirmBild();

/// For the program that starts the others (the workstation): its own forms are never taken.
TESSARO_UI_EXPORT void BildschirmfotoAbschalten();

} // namespace platform::ui
