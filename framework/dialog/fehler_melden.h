// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/automation_error.h"

#include <QString>

#include <initializer_list>

namespace framework::dialog
{

/// The framework's message for a connection to the server lost while the dialog worked.
TESSARO_DIALOG_EXPORT QString VerbindungUnterbrochenText();

/// Writes the loss to the event log and shows the connection message as a critical box; the
/// losses of one user action (until the event loop runs again) show the box once.
TESSARO_DIALOG_EXPORT void VerbindungUnterbrochenMelden(const QString& wo);

/// For a catch that goes on with a default: a lost connection is never taken for "nothing
/// found" and is told to the user by the connection message; any other error is written to the
/// event log with `wo`, its number and its text. Answers true for a lost connection, so that the
/// caller stops instead of going on with what it could not read.
TESSARO_DIALOG_EXPORT bool UnerwartetenFehlerMelden(
    const platform::automation::AutomationError& fehler, const QString& wo);

/// For a catch that shows any other error itself: a lost connection is told by the connection
/// message. Answers whether it was one.
TESSARO_DIALOG_EXPORT bool VerbindungsverlustMelden(
    const platform::automation::AutomationError& fehler, const QString& wo);

/// Writes the error to the event log with `wo`, its number and its text: for a catch on a way out
/// (closing, logging off), where a box would only hold the user up.
TESSARO_DIALOG_EXPORT void FehlerProtokollieren(const platform::automation::AutomationError& fehler, const QString& wo);

/// For a catch of a value's conversion that goes on with a default: true for the errors a
/// conversion raises, a text that is no number or date (`RuntimeError::TypeMismatch`), a number
/// beyond the target's range (`RuntimeError::Overflow`) and a Null (`RuntimeError::InvalidUseOfNull`);
/// any other error is written to the event log with `wo`.
TESSARO_DIALOG_EXPORT bool UmwandlungMisslungen(const platform::automation::AutomationError& fehler, const QString& wo);

/// The errors of a folder or a drive that is not there, as the folder and drive boxes raise them.
inline constexpr qint32 PfadNichtGefunden = 76;
inline constexpr qint32 GerätNichtVerfügbar = 68;

/// True when the error's number is one of the numbers a catch expects and branches on.
TESSARO_DIALOG_EXPORT bool FehlerIstEiner(
    const platform::automation::AutomationError& fehler, std::initializer_list<qint32> nummern);

/// Forgets that the connection message was shown (the state between user actions; for tests).
TESSARO_DIALOG_EXPORT void VerbindungsMeldungZurücksetzen();

} // namespace framework::dialog
