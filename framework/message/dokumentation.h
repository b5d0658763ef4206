// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/message_export.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>

#include <utility>

class QObject;

/// The documentation of a message dialog: snapshots of the message's text form while the user
/// works on it, and history notes in the message's system note when it is saved (the user's
/// changes, changes of the server's error list, status changes, and what the server changed
/// while storing).
namespace framework::message::DokumentationDialogNachricht
{

/// Called by `ObjektLesen` right after `NachrichtLesen`.
TESSARO_MESSAGE_EXPORT void DokumentationNachLesen();
/// Called by `ObjektLesen` right after `FormfelderFüllen`: the snapshot "N.Laden".
TESSARO_MESSAGE_EXPORT void DokumentationNachFüllen();
TESSARO_MESSAGE_EXPORT void SchnappschussHinzufügen(const QString& label, const QString& textForm);
/// Called by `ObjektSchreiben` before `NachrichtSchreiben`, after the segments are set: the
/// save's notes (documentation, error and status changes) are made and wait for the save.
TESSARO_MESSAGE_EXPORT void DokumentationBeimSchreiben();
/// The save the notes wait for has been confirmed by the server: they go into the message's
/// system note. The controller calls it after the save's Update; nothing calls it for a save
/// that was refused or whose end is not known.
TESSARO_MESSAGE_EXPORT void DokumentationNachBestätigtemSpeichern();
TESSARO_MESSAGE_EXPORT void FehlerTSTextKorrekt(const platform::automation::Variant& fehlerListe);
TESSARO_MESSAGE_EXPORT void BindungenLaden();
TESSARO_MESSAGE_EXPORT void WartungFehlerMelden(const QString& beschreibung, const QString& titel);

// --- The maintenance user's text views (menu "Textansicht", items mnuEditiere 0 … 9) -------

/// Opens the view of the item.
TESSARO_MESSAGE_EXPORT void TextansichtZeigen(int index);
/// When the menu opens: marks a form that deviates from the stored message.
TESSARO_MESSAGE_EXPORT void AbweichungMarkieren();
/// Enables the views of the form and marks the menu "***".
TESSARO_MESSAGE_EXPORT void DialogAbweichungZeigen();
/// Cuts the caption before its first "*" and appends the marker; nothing when the marker is
/// not empty and the caption holds it already (so a marker never replaces a longer one).
TESSARO_MESSAGE_EXPORT void MenüMarkerSetzen(QObject* steuerelement, const QString& marker);
/// The stored message as plain text (item 2; also the segment tree's view).
TESSARO_MESSAGE_EXPORT void TextansichtNachricht();
/// The comparison with another message, as a conversion when their procedures differ.
TESSARO_MESSAGE_EXPORT void NachrichtVergleichZeigen(qint32 nummer, const QString& titel);
/// Compares two plain texts of different structure by their values.
TESSARO_MESSAGE_EXPORT QString KonvertierungAbgleichen(const QString& alt, const QString& neu);
/// Each line as (name, value); the lines of a multi-line value "[...]" named after it.
TESSARO_MESSAGE_EXPORT QList<std::pair<QString, QString>> KlarTextZerlegen(const QStringList& zeilen);
/// The number of the application procedure of the message's newest incoming in-house file (0
/// when none), and whether the procedure of that file's dispatch-unit type differs from the
/// message's.
TESSARO_MESSAGE_EXPORT void FachverfahrenKHErmitteln();
/// Runs the hospital's application procedure on a copy of the message's segments without
/// storing anything: the variant name and text form it returns, or an empty type and the error.
TESSARO_MESSAGE_EXPORT void FachverfahrenKHAusführen(QString& text, QString& typ, const QString& verfahrenNummer);
/// Item 9: the stored message against what the hospital's application procedure makes of it.
TESSARO_MESSAGE_EXPORT void TextansichtFachverfahrenKH();
/// Splits the bound messages into condensed ones and others and captions items 7 and 8.
TESSARO_MESSAGE_EXPORT void BindungenMarkieren();
/// A yes text: trimmed, not empty, first letter one of "JWE1TYX" (any case).
TESSARO_MESSAGE_EXPORT bool IstJa(const QString& text);

/// The status remembered at reading (logical delete sets it to "L").
TESSARO_MESSAGE_EXPORT void StatusBeimLesenSetzen(const QString& status);
/// The documentation collected since the last load (for the text views and tests).
TESSARO_MESSAGE_EXPORT QString Dokumentation();
TESSARO_MESSAGE_EXPORT void ZustandZurücksetzen();

} // namespace framework::message::DokumentationDialogNachricht
