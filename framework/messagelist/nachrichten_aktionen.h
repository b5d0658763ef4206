// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/messagelist/messagelist_export.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class QComboBox;
class QWidget;

namespace platform::ui
{
class Grid;
class Label;
class TreeView;
}

/// The actions on the rows of the message list and on single messages: open in the message's
/// dialog, copy (optionally into a new transfer file, with changed segment values), the note
/// frame "Notiz zur Nachricht" with the processing status, the transfer files of messages, the
/// segment tree and the previous systems.
namespace framework::messagelist::kalVORITesDialogNachrichten
{

using platform::automation::Variant;

/// Opens the message of the grid's current row in its dialog (mode "Anzeigen" only), or tells
/// the user which permission is missing.
TESSARO_MESSAGELIST_EXPORT void AusgewählteNachrichtÖffnen(platform::ui::Grid* grid,
    qint32 listenIndex = 0,
    const Variant& datensätze = Variant::missing(),
    bool gebunden = false);

/// Copies the messages (array from 1) with the status (default "M"); with a dispatch-unit type
/// into one new in-house file "Kopie " + date. Each change [_, structure key, value, position]
/// sets that element of the first segment of the key. Answers the new file's number (0 for
/// none). Raises -90000 "Nachricht existiert nicht" for a number without message, and -90000
/// for a user without the right to change messages or without permission for a listed row.
/// `neueNummern`, when given, receives the number of every copy written.
TESSARO_MESSAGELIST_EXPORT qint32 NachrichtenKopieren(const Variant& nummern,
    const Variant& versandEinheitsTyp = Variant::missing(),
    const QString& eigentümerIK = {},
    const Variant& ohneWirkung = Variant::missing(),
    const QString& status = QStringLiteral("M"),
    bool öffnen = true,
    const Variant& änderungen = Variant::missing(),
    std::vector<qint32>* neueNummern = nullptr);

/// The note frame of the message set in HinweisNachrichtNummer and its note state.
TESSARO_MESSAGELIST_EXPORT void BearbeitungsStatusAnzeigen(QWidget* bildNotiz = nullptr, QWidget* bildOhne = nullptr);
/// 0 saves the note and status, 1 deletes the note after the question, 2 closes the frame.
TESSARO_MESSAGELIST_EXPORT void BearbeitungsStatusÄndern(qint16 aktion, QWidget* bildNotiz, QWidget* bildOhne);
TESSARO_MESSAGELIST_EXPORT void NotizSymbolAnzeigen(QWidget* bildNotiz = nullptr, QWidget* bildOhne = nullptr);
/// The name some dialogs call NotizSymbolAnzeigen by.
TESSARO_MESSAGELIST_EXPORT void NotizBildSetzen(QWidget* bildNotiz = nullptr, QWidget* bildOhne = nullptr);
/// The text of a row's notes [_, status, note text, system note] for its tool tip; "" for fewer.
TESSARO_MESSAGELIST_EXPORT QString BearbeitungsHinweisText(const Variant& daten);
/// `BearbeitungsHinweisText` of each entry, with every note and system-note text of the list
/// read from the server in one call.
TESSARO_MESSAGELIST_EXPORT QStringList BearbeitungsHinweisTexte(const QList<Variant>& daten);
/// Drops a trailing signature line "-- … Benutzer … --" of the lines (array from 1).
TESSARO_MESSAGELIST_EXPORT void UnterschriftZeileEntfernen(Variant& zeilen);

/// Per message (numbers or rows with the number in element 1) the list of its transfer files.
TESSARO_MESSAGELIST_EXPORT Variant DateiNachrichtenListe(const Variant& nummern);

TESSARO_MESSAGELIST_EXPORT void SegmentBaumLeeren(platform::ui::TreeView* baum);
TESSARO_MESSAGELIST_EXPORT void SegmentBaumFüllen(platform::ui::TreeView* baum, const Variant& segmente);
TESSARO_MESSAGELIST_EXPORT void SegmentKnotenEinfügen(
    platform::ui::TreeView* baum, const Variant& segmente, const QString& elternSchlüssel = {});
TESSARO_MESSAGELIST_EXPORT void SegmentKnotenHinzufügen(platform::ui::TreeView* baum, const Variant& zeilen);

/// Shows the previous system's description and fills the combo with all previous systems.
TESSARO_MESSAGELIST_EXPORT void VorsystemeLaden(platform::ui::Label* bezeichnung, qint32 vorsystem, QComboBox* combo);
/// From the start's thread: VorsystemeLaden's read for a message of no system of its own (or a
/// positive one) asked ahead through `sitzung`.
TESSARO_MESSAGELIST_EXPORT void VorsystemeVorabLesen(const platform::automation::ObjectRef& sitzung);

/// Installs the list's services in the message dialog framework (list of bound messages,
/// processing lights of a file row, segment tree of the additional-information tab).
TESSARO_MESSAGELIST_EXPORT void NachrichtenlisteAnmelden();

} // namespace framework::messagelist::kalVORITesDialogNachrichten
