// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/mainform/mainform_export.h"
#include "platform/automation/variant.h"

#include <QString>

#include <functional>

namespace platform::ui
{
class Grid;
class TabControl;
} // namespace platform::ui

/// The shared handlers of the message main form `frmDialog` that every message dialog carries;
/// the forms connect their controls to them.
namespace framework::message::frmDialogNachricht
{

using platform::automation::Variant;

/// Undoes the error marking, then check and save with the insurer error grid (or none).
TESSARO_MESSAGE_MAINFORM_EXPORT void ObjektPrüfenExtern(
    Variant& markiert, platform::ui::Grid* fehlerGridKK, bool bPrüfungÜbergehen, bool bFachverfahren = false);
/// The menus "Prüfen" and "Prüfung übergehen": only when the required fields are filled.
TESSARO_MESSAGE_MAINFORM_EXPORT void PrüfenMenü(Variant& markiert,
    platform::ui::Grid* fehlerGridKK,
    bool bPrüfungÜbergehen,
    const std::function<bool()>& pflichtfelderPrüfen);
/// The form's part of a deletion: a message in status "L" is deleted physically after the
/// question (true); any other is deleted logically (false).
TESSARO_MESSAGE_MAINFORM_EXPORT bool ObjektLöschen();
/// The double click on `grdFehler`: undo, then mark the selected error.
TESSARO_MESSAGE_MAINFORM_EXPORT void FehlerGridDoppelklick(
    Variant& markiert, platform::ui::Grid* grdFehler, platform::ui::TabControl* register_);
/// The double click on `grdFehlerKK`.
TESSARO_MESSAGE_MAINFORM_EXPORT void FehlerGridKKDoppelklick(
    Variant& markiert, platform::ui::Grid* grdFehlerKK, platform::ui::TabControl* register_);
/// The routing member of a message main form: procedure number, "00", sender and receiver
/// code, and the insurer group of the insurer case.
TESSARO_MESSAGE_MAINFORM_EXPORT void RoutingErmitteln(
    qint32 verfahren, const QString& absenderIK, const QString& empfängerIK, qint32 fallNrKK);
/// "Sie haben keinen " + object + " ausgewählt!"
TESSARO_MESSAGE_MAINFORM_EXPORT void KeinObjektMeldung(const QString& objekt);
/// "Das Feld '" + caption + "' muss gefüllt sein, damit die Nachricht angelegt werden kann!"
TESSARO_MESSAGE_MAINFORM_EXPORT void PflichtfeldMeldung(const QString& bezeichnung);

} // namespace framework::message::frmDialogNachricht
