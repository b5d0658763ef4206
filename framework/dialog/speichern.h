// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/object.h"

#include <QString>
#include <QtGlobal>

#include <functional>

namespace framework::dialog::kalVORITesVorgabe
{

/// How the last save or delete of the controller (`ModusAktionAusführen`) ended. A save or
/// delete whose connection to the server is lost tells the user what is known of it (not saved,
/// saved, or not known); one the server refuses because another user saved the record meanwhile
/// (its change stamp, read with the record, no longer matches) shows the server's text. In both
/// cases the form keeps the user's input and mode, and this answers true: the caller must not
/// reload the form over the user's input.
TESSARO_DIALOG_EXPORT bool SpeichernUnterbrochen();

/// The selected record was written by the user's own call outside the save (the application
/// procedure `Fachverfahren`): its change stamp is read anew, so that the next save is checked
/// against the record as that call left it.
TESSARO_DIALOG_EXPORT void StandNeuLesen();

/// A write of the selected record `nummer` through another server object than the dialog's own
/// (its notes saved alone): between that object's Edit and its Update, the stamp the form loaded
/// is sent, so that the write is refused when another user saved the record meanwhile. Does
/// nothing for another record or without a loaded stamp.
TESSARO_DIALOG_EXPORT void StandSenden(const platform::automation::ObjectRef& objekt, qint32 nummer);
/// After that write's Update: the stamp it left is the one the form's next save is checked
/// against, so that the user's own write never refuses his next save.
TESSARO_DIALOG_EXPORT void StandÜbernehmen(const platform::automation::ObjectRef& objekt, qint32 nummer);
/// After the form's own FelderUpdaten of the selected record `nummer` of class `klasse` (its
/// status or note written alone), with the stamp it answered: when that write was the only one
/// since the load, its stamp is the one the next save is checked against, so that the user's own
/// write never refuses his next save; after another user's save the loaded stamp stays, and the
/// next save is refused. Does nothing for another record or without a loaded stamp.
TESSARO_DIALOG_EXPORT void StandNachFeldern(
    const QString& klasse, qint32 nummer, const platform::automation::Variant& neuerStand);
/// Before writes of a save that go to other records than the selected one (and cannot be undone
/// by its refusal): whether the record `nummer`, opened in `objekt` just now, was saved by another
/// user since the form loaded it. False without a loaded stamp.
TESSARO_DIALOG_EXPORT bool StandVeraltet(const platform::automation::ObjectRef& objekt, qint32 nummer);

/// What is to follow a save the server has confirmed (its Update answered), before the form is
/// read again: the notes of the save, which a refused or unknown save must not leave behind.
/// Called once per confirmed save or creation; an empty function for none.
TESSARO_DIALOG_EXPORT void NachBestätigtemSpeichernSetzen(std::function<void()> aufruf);

} // namespace framework::dialog::kalVORITesVorgabe
