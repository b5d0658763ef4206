// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace framework::dialog::kalVORITesDialog
{

using platform::automation::Variant;

/// The key part of a combo entry (key + "; " + text); empty when the text has no "; ".
TESSARO_DIALOG_EXPORT QString ComboSchlüsselLesen(const QComboBox* combo);
TESSARO_DIALOG_EXPORT void ComboSchlüsselÜbertragen(const QComboBox* combo, QWidget* textFeld);
/// Selects the entry of the key; a key missing from the list is added after the current entry
/// as key + "; <nicht im Schlüsselverzeichnis enthalten>", so a stored key is never lost. An
/// empty key selects entry 0. `sichtbar` sets the visibility afterwards when given.
TESSARO_DIALOG_EXPORT void ComboSchlüsselAuswählen(
    QComboBox* combo, const QString& schlüssel, const Variant& sichtbar = Variant::missing());

/// The session's `KatalogListe` for requests [catalogue, key pattern] (1 … n), in one call; the
/// rows are kept in the catalogue cache.
TESSARO_DIALOG_EXPORT Variant KatalogListeLesen(const Variant& anfragen);
/// A cached catalogue row; an array holding only Null for a key not read.
TESSARO_DIALOG_EXPORT Variant KatalogZeile(const QString& katalog, const QString& schlüssel);
/// Per registration a catalogue name and its combos: all catalogues are read in one call; every
/// combo gets "<keine Auswahl>", then key + "; " + text of each row, and shows entry 0.
TESSARO_DIALOG_EXPORT void KatalogListenFüllen(const QList<std::pair<QString, QList<QComboBox*>>>& registrierungen);
/// The key directories of these identifiers not cached yet, read in one call of the session's
/// `SchluesselListe` (in the order given) and kept in the global object cache, where the
/// tables' look-ups find them without a read of their own.
TESSARO_DIALOG_EXPORT void SchlüsselTabellenLaden(const QStringList& kennungen);
/// Per registration a key-directory identifier and its combos: the directories not cached yet
/// are read in one call of the session's `SchluesselListe` and kept in the global object cache;
/// every combo gets the first entry (`ersterEintrag`, "<keine Auswahl>" when Null or left out),
/// then key + "; " + `Bezeichnung` of each key in order, and shows entry 0.
TESSARO_DIALOG_EXPORT void SchlüsselListenFüllen(const QList<std::pair<QString, QList<QComboBox*>>>& registrierungen,
    const Variant& ersterEintrag = Variant::missing());
/// As SchlüsselListenFüllen, but a drop-down list without free text that holds exactly the
/// entries it would get (their texts, each with item data 0) is left as it is and only shows
/// entry 0: no entry is removed and added again. Such a combo sends none of the signals of its
/// emptying and filling, so only for combos no handler of which relies on them.
TESSARO_DIALOG_EXPORT void SchlüsselListenAngleichen(
    const QList<std::pair<QString, QList<QComboBox*>>>& registrierungen,
    const Variant& ersterEintrag = Variant::missing());
/// From the start's thread (a question entered with StartFrageEintragen): asks `sitzung` ahead
/// for the key directories `kennungen` as SchlüsselListenFüllen asks for them in a process that
/// has none cached yet, with the identifiers in the order of its registrations.
TESSARO_DIALOG_EXPORT void SchlüsselListeVorabFragen(
    const platform::automation::ObjectRef& sitzung, const QStringList& kennungen);
/// Enters the session's `SchluesselListe` of these directories among the start's questions
/// asked ahead (before `main`): the first `SchlüsselListenFüllen` of a process that names
/// exactly them, none cached, takes the answer.
TESSARO_DIALOG_EXPORT void SchlüsselListenVorabLesen(const QStringList& kennungen);
/// Selects entry 0 of every combo that has entries.
TESSARO_DIALOG_EXPORT void AuswahlListenZurücksetzen(const QList<QComboBox*>& combos);
/// The text (element 6) of the key-directory entry whose element 1 is the value; "<unbekannt>"
/// (or an empty text with `leerWennFehlt`) when there is none; an empty value gives "".
TESSARO_DIALOG_EXPORT QString SchlüsselTextLesen(
    const QString& kennung, const QString& wert, const Variant& leerWennFehlt = Variant::missing());
/// The same for another element `feld` of the entry (3 to 5: its data fields "Daten1" to "Daten3").
TESSARO_DIALOG_EXPORT QString SchlüsselFeldLesen(
    const QString& kennung, const QString& wert, int feld, const Variant& leerWennFehlt = Variant::missing());

/// The insurer lookup while typing: digits search the IK (nine digits the name), a text the
/// name; "Zur nächsten Krankenkasse?" steps on; "Keine Krankenkasse gefunden!" when a name
/// finds none. `spalte` adds "AND spalte > 0".
TESSARO_DIALOG_EXPORT void KrankenkasseNachschlagen(QWidget* nameFeld, QWidget* ikFeld, const QString& spalte = {});

/// Empties the catalogue cache (a new process in tests).
TESSARO_DIALOG_EXPORT void KatalogCacheLeeren();

} // namespace framework::dialog::kalVORITesDialog
