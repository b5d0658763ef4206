// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/server/schema.h"

#include <functional>
#include <utility>
#include <vector>

namespace platform::server
{

/// The server configuration: one record. `KonfigurationLesen` loads it, its fields are read and
/// set as properties of their own name (a set begins the change), `KonfigurationSchreiben`
/// stores them. `Feld` reads and sets a field by name, also without the record loaded; the mail
/// passwords `SMTPAuthPasswd` and `IMAPPass` read as the marker "********" when one is stored,
/// and handing the marker back keeps the stored one. `DAVerzeichnisAbgleichen` and
/// `AOKZuordnenStarten` store an order. Changes need the right to change services.
platform::automation::ObjectRef konfigurationObjekt(const Klasse& klasse);
/// Procedures: `VerfahrenLesen` (20 named fields), `VerfahrenSchreiben` (19), the translation
/// orders `VerfahrenÜbersetzen` and `VerfahrenAlleÜbersetzen`, which need the rights to change
/// procedures and schedules.
platform::automation::ObjectRef verfahrenObjekt(const Klasse& klasse);
/// Typed settings: `EinstellungsTypLesen` and `EinstellungsTypSchreiben` with the value table
/// of a setting; values of type 1 ("Passwort") read as the marker, which kept unchanged keeps
/// the stored value.
platform::automation::ObjectRef einstellungsTypObjekt(const Klasse& klasse);
/// The key directory: `SchlüsselVerzeichnisLesen` and `SchlüsselVerzeichnisSchreiben` with
/// the seven named fields; Kennung unique without case.
platform::automation::ObjectRef schlüsselVerzeichnisObjekt(const Klasse& klasse);
/// Character codes: `ZeichencodeLesen` and `ZeichencodeSchreiben` by position; the tables are
/// 256 characters long and the Kennung unique.
platform::automation::ObjectRef zeichencodeObjekt(const Klasse& klasse);

class Datenbank;

/// The demo installation's configuration, procedure types, segment groups, typed settings and
/// character codes (after the other demo rows).
void tabellenPflegeDemoFüllen(Datenbank& db,
    const std::function<qint32(const char*, const std::vector<std::pair<const char*, platform::automation::Variant>>&)>&
        einfügen);

/// The error text of a value that a typed setting of that data type cannot take; empty when it
/// fits. Used by the setting writes.
QString einstellungsWertFehler(int datenTyp, const platform::automation::Variant& wert);

} // namespace platform::server
