// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/variant.h"

#include <QString>

class QWidget;

namespace framework::dialog
{

class HauptForm;

/// Finding and activating the program's own windows, and the one instance per program.
namespace kalVORITesDialog
{

/// Window classes of `FensterSuchenNachKlasse`: main windows with an MDI area, the other form
/// windows (main windows and dialogs), or any class (an empty text). Other texts name a Qt class.
inline constexpr const char* KlasseMdiFenster = "MDIForm";
inline constexpr const char* KlasseFormFenster = "Form";

/// The handle of a top-level window of the program (0 for none); only compared, never followed.
TESSARO_DIALOG_EXPORT qint64 FensterHandle(const QWidget* fenster);
TESSARO_DIALOG_EXPORT QWidget* FensterZuHandle(qint64 handle);

/// A top-level window by caption: first one of the class whose caption equals it exactly; else,
/// from the first window of the class on, any window whose caption (upper-cased) equals the
/// trimmed, upper-cased caption or begins with it followed by " - ". 0 when none.
TESSARO_DIALOG_EXPORT qint64 FensterSuchenNachKlasse(const QString& klasse, const QString& titel);
/// MDI main windows first, then the other form windows, then any window.
TESSARO_DIALOG_EXPORT qint64 FensterSuchen(const QString& titel);
/// A handle, or a caption that is looked up first: the window is restored when minimised and
/// made the active window.
TESSARO_DIALOG_EXPORT void FensterAktivieren(const platform::automation::Variant& handleOderTitel);

/// One instance per program: answers true when this process may go on. Without "-MULTIPLE CALL"
/// in the command line and with another instance of the program running, the other instance is
/// asked to bring its window to the front (`AndereInstanzAktivieren`) and false is answered. The
/// first instance listens for such requests for its whole run.
TESSARO_DIALOG_EXPORT bool EinzelInstanzPrüfen(HauptForm& form);
/// Hands the first instance the form's caption and gives this form a caption of its own, so
/// that the search cannot find the new instance's window.
TESSARO_DIALOG_EXPORT void AndereInstanzAktivieren(HauptForm& form);
/// Stops listening (end of the dialog, tests).
TESSARO_DIALOG_EXPORT void EinzelInstanzFreigeben();

} // namespace kalVORITesDialog

} // namespace framework::dialog
