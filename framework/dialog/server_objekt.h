// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QString>

namespace framework::dialog::kalVORITesDialog
{

/// The one place where a dialog obtains a server object ("Nachricht", "Texte", …).
///
/// It asks the local session's `CreateObject` first; when the session says its objects travel
/// over the proxy transport, the object is wrapped in a "KTSProxy." + class proxy; when the
/// session cannot serve it, "kalVORITesServer." + class is created directly and bound with
/// `OpenObject`. The kind found is kept in `VerbindungsArt` for later calls; a call makes at
/// most three attempts. -90101 from the session is passed on at once; after the third failure
/// the last error goes to the caller with its number and description.
///
/// A shared object (`gemeinsam` true) is asked for once per class and session and kept: the
/// session hands out one shared object per class anyway. Another session starts anew.
TESSARO_DIALOG_EXPORT platform::automation::ObjectRef ServerObjektErzeugen(
    const QString& klasse, const platform::automation::Variant& gemeinsam = platform::automation::Variant::missing());
/// The arguments of the session's `CreateObject` for `klasse` (the third, by reference, answers
/// whether the object travels over the proxy transport). The start's questions asked ahead use
/// them too, so that theirs are the very call `ServerObjektErzeugen` makes.
TESSARO_DIALOG_EXPORT platform::automation::Args SitzungsObjektArgumente(const QString& klasse, bool gemeinsam);
/// For the start's questions asked ahead (answersahead::ask): the session's shared object of
/// `klasse` as ServerObjektErzeugen will take it, its `CreateObject` asked once per class and
/// session, so that every read of a class asked ahead goes to the one object the form's reads of
/// that class use; null when the session gave none.
TESSARO_DIALOG_EXPORT platform::automation::ObjectRef GemeinsamesObjektVorabFragen(
    const platform::automation::ObjectRef& sitzung, const QString& klasse);
/// Forgets the shared objects kept (the next request of each class asks the session again).
TESSARO_DIALOG_EXPORT void GemeinsameServerObjekteFreigeben();
/// The class `objekt` was made for by ServerObjektErzeugen, known without a call to the server
/// (an object lost with its connection is made anew by it); empty for an object made elsewhere.
TESSARO_DIALOG_EXPORT QString ServerObjektKlasse(const platform::automation::ObjectRef& objekt);

} // namespace framework::dialog::kalVORITesDialog
