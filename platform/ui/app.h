// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QString>

namespace platform::ui
{

/// The platform's `App` object: facts about the running program.
namespace App
{
/// The program file's name without folder and extension ("Aufnahmesatz").
TESSARO_UI_EXPORT QString EXEName();
/// The program's folder, without a trailing separator.
TESSARO_UI_EXPORT QString Path();
/// The program's title: message box titles and the event log source use it. Defaults to EXEName.
TESSARO_UI_EXPORT QString Title();
TESSARO_UI_EXPORT void setTitle(const QString& title);
/// True when another instance of this program was already running at start. The program start
/// (single-instance check of the operating-system layer) sets it.
TESSARO_UI_EXPORT bool PrevInstance();
TESSARO_UI_EXPORT void setPrevInstance(bool previous);
/// Version parts from the application version ("1.2.3").
TESSARO_UI_EXPORT int Major();
TESSARO_UI_EXPORT int Minor();
TESSARO_UI_EXPORT int Revision();
} // namespace App

} // namespace platform::ui
