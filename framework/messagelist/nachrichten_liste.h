// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/messagelist/messagelist_export.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QString>

#include <vector>

namespace platform::ui
{
class Grid;
}

/// The shared message list of the partner, case, list and message dialogs: a grid with one row
/// per message, filled from the server's overview queries, with the key columns of each
/// procedure. The per-list row memory (nachrichten_zustand.h) carries the rows to the actions.
namespace framework::messagelist::kalVORITesDialogNachrichten
{

using platform::automation::Variant;

/// Lays the grid out for `anzahlListen` lists (callers pass 1), loads the client permissions
/// and hides the change, delete and export actions of users without `BerechtigungNachrichtÄndern`.
TESSARO_MESSAGELIST_EXPORT void NachrichtenListeEinrichten(platform::ui::Grid* grid, qint16 anzahlListen);
/// Writes the header row (13 columns, 14 with the client column "Mandant") and empties the row
/// memory of the list; a list index without slot lays the header out all the same.
TESSARO_MESSAGELIST_EXPORT void ListenKopfSetzen(
    platform::ui::Grid* grid, const Variant& listenIndex = Variant::missing(), bool mandantenSpalte = false);

/// The optional arguments of `NachrichtenListeFüllen`, in the order the dialogs pass them.
struct TESSARO_MESSAGELIST_EXPORT ListenFüllung
{
    bool alleGebunden = false; ///< mark every row as bound
    Variant* listenSpeicher = nullptr; ///< slot list index: the row records of that list
    Variant* fehlerTexte = nullptr; ///< receives one error text per row
    bool beschäftigt = true; ///< show the busy state while filling
    bool bindungenÜberspringen = false;
    Variant* bearbeitungsInfo = nullptr; ///< entry j: [Null, status, note text, system note]
    bool mandantenSpalte = false;
    /// The previous systems the user may see (array from 1, numbers or rows with the number in
    /// element 1). Missing: every previous system; an empty array: none.
    Variant erlaubteVorsysteme = Variant::missing();
    bool fortsetzung = false;
};

/// Fills the grid with one row per message of the list (array from 1 of numbers, or of rows
/// with the number in element 1): one overview query for all numbers, then one per
/// message-type variant with its key columns. `versendet` words a cut-off message as
/// "versendet" instead of "abgegrenzt". Answers the row records of the list. An error ends
/// the filling with "Fehler beim Eintragen* der Nachrichten:" and its description.
TESSARO_MESSAGELIST_EXPORT Variant NachrichtenListeFüllen(platform::ui::Grid* grid,
    const Variant& nachrichten,
    bool versendet,
    qint32 listenIndex,
    const ListenFüllung& optionen = {});

/// From a start's thread: the query over all numbers NachrichtenListeFüllen begins with for a
/// list of these message numbers, the rows' variants and the directory of the messages' states
/// their texts name, asked ahead through `sitzung` (answersahead::ask).
TESSARO_MESSAGELIST_EXPORT void ListeVorabLesen(
    const platform::automation::ObjectRef& sitzung, const std::vector<qint32>& nummern);

/// Builds, once per process, the tables of key columns SchlüsselspaltenJeVerfahren reads: from a
/// start's thread, so that a list's first fill finds them built.
TESSARO_MESSAGELIST_EXPORT void SchlüsselspaltenVorbereiten();

/// What a list's first fill would otherwise read one by one, each once per process: the shared
/// server objects of the messages and of the two kinds of files (the dispatch texts of sent rows
/// read their files), and the key directories of the rows' texts ("NachrichtStatus",
/// "3011_Rechnungsart") in one call. For a load that shows a list next, whose start's thread
/// asked these calls ahead (NachrichtenListeVorabLesen).
TESSARO_MESSAGELIST_EXPORT void NachrichtenListeVorbereiten();
/// From the start's thread: NachrichtenListeVorbereiten's calls asked ahead through `sitzung`.
TESSARO_MESSAGELIST_EXPORT void NachrichtenListeVorabLesen(const platform::automation::ObjectRef& sitzung);

/// The key columns of a message-type variant, appended to the six common columns of `spalten`
/// (array from 1 of [table, field(, qualifier)]), with the direction code, the positions of the
/// error-text and previous-system columns (0 for none) and the flags for the Info text. Every
/// result is set anew by each call; the billing-list flag is only ever set.
TESSARO_MESSAGELIST_EXPORT void SchlüsselspaltenJeVerfahren(const QString& variante,
    const QString& kurzTyp,
    Variant& spalten,
    bool& personenNamen,
    bool& abrechnungsListe,
    QString& richtung,
    qint32& fehlerSpalte,
    bool& unfall,
    qint32& vorsystemSpalte);

/// The six columns every overview query of the list begins with.
TESSARO_MESSAGELIST_EXPORT Variant GemeinsameSpalten();

} // namespace framework::messagelist::kalVORITesDialogNachrichten
