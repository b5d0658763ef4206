// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QHash>
#include <QStringList>

#include <functional>

namespace framework::dialog::kalVORITesDialog
{

/// The six installation values the start of every dialog reads into the client configuration.
TESSARO_DIALOG_EXPORT const QStringList& InstallationsWertNamen();

/// From the top of a dialog program's `main`, once the classes are registered and before the
/// QApplication: the local session ("kalVORITesClient.LocalSession") is created on a thread of
/// its own (connecting, and logging on where its factory does), and the start's questions whose
/// arguments are known already (the installation values) are asked ahead, while the main thread
/// builds the application and the form. The first creation of the class takes that session,
/// waiting for it, or raises the error its creation raised, where creating it would have; later
/// creations make a session of their own as before. The answers asked ahead serve the first
/// identical call of the start (see answers_ahead.h). TESSARO_START_VORZIEHEN=0 turns it off.
/// `DieserFaden` does the same at once on the calling thread (a test whose stand-in serves in
/// this process and on this thread). `befehlszeile` is the command line the dialog will have as
/// `Befehlszeile`; the further questions (StartFrageEintragen) read their start parameters from it.
enum class AnmeldungsFaden { Eigener, DieserFaden };
TESSARO_DIALOG_EXPORT void AnmeldungVorziehen(
    AnmeldungsFaden faden = AnmeldungsFaden::Eigener, const QString& befehlszeile = {});

/// What a further question of the start knows before the form exists: the session made ahead,
/// the new message object the start asked for ahead (the one the message dialog's set-up takes
/// as its dialog object), the start parameters as `StartParameterLesen` gives them, and the
/// installation values the start asked for, by name (empty when they could not be asked).
struct VorabStart
{
    platform::automation::ObjectRef sitzung;
    platform::automation::ObjectRef nachricht;
    QString startParameter;
    QHash<QString, platform::automation::Variant> installationsWerte;
    /// The message object's search criteria as the start asked them (Empty when not asked).
    platform::automation::Variant objektKriterien;
    /// The session's `BenutzerKennung` as the start asked it (Empty when not asked).
    platform::automation::Variant benutzerKennung;
    /// The session's `BerechtigungMandant` (the clients the user may see) as the start asked it
    /// (Empty when not asked).
    platform::automation::Variant berechtigungMandant;
};
/// Adds a question the start's thread asks after its own ones (through answersahead::ask, so
/// that only the identical call of the start gets its answer); entered before the program's
/// `main` by the code whose start asks it, so a program without that code asks nothing more.
TESSARO_DIALOG_EXPORT void StartFrageEintragen(std::function<void(const VorabStart&)> frage);

/// The end of the start: the answers asked ahead and not used are dropped (everything asked
/// later goes to the server), and a session made ahead that nobody took is released.
TESSARO_DIALOG_EXPORT void VorabAntwortenVerwerfen();

/// Over a main form's whole load, for a form whose load reads on after DialogLaden what its start
/// asked ahead: the end of the start (StartAbschließen) leaves the answers, with the same rules
/// (a write drops them), and the end of the outermost span drops them (VorabAntwortenVerwerfen).
class TESSARO_DIALOG_EXPORT VorabAntwortenBereich
{
public:
    VorabAntwortenBereich();
    ~VorabAntwortenBereich();
    VorabAntwortenBereich(const VorabAntwortenBereich&) = delete;
    VorabAntwortenBereich& operator=(const VorabAntwortenBereich&) = delete;
};
/// Whether a VorabAntwortenBereich is open.
TESSARO_DIALOG_EXPORT bool VorabAntwortenBleiben();

} // namespace framework::dialog::kalVORITesDialog
