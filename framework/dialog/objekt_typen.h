// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/variant.h"

#include <QString>

/// The dialogs' copy of the server data model's catalogues: object types (number, name, which is
/// also the server class, and business key), number-range types, the server's process modules
/// and the program files of its processes. Pure look-ups over fixed tables.
namespace framework::dialog::ObjektTypen
{

using platform::automation::Variant;

/// "<undefiniert>" for a number not in the catalogue.
TESSARO_DIALOG_EXPORT QString ObjektTypName(qint32 nummer);
/// Compared without case; -1 when unknown. Knows a few old names besides the catalogue's.
TESSARO_DIALOG_EXPORT qint32 ObjektTypNummer(const QString& name);
/// Element 0 Null, elements 1 … n the key fields: a field name, or for a field that refers to
/// another object the array (field name, object-type number, "Nummer"). Only the Null element
/// for types without key and for unknown numbers.
TESSARO_DIALOG_EXPORT Variant ObjektTypSchlüssel(qint32 nummer);
/// The key structure with each reference replaced by its field name.
TESSARO_DIALOG_EXPORT Variant ObjektTypSchlüsselfelder(qint32 nummer);

/// "freier Nummernkreis" for a number not in the catalogue.
TESSARO_DIALOG_EXPORT QString NummernkreisTypName(qint32 nummer);
/// Compared with case; -1 when unknown.
TESSARO_DIALOG_EXPORT qint32 NummernkreisTypNummer(const QString& name);
/// The short code ("FKH"); an empty text when unknown.
TESSARO_DIALOG_EXPORT QString NummernkreisTypKürzel(qint32 nummer);

/// Module 1 is "Kommunikation Rehaklinik" when the facility type `EinrichtungsTyp` of the
/// client configuration is "KL"; "<undefiniert>" for unknown numbers.
TESSARO_DIALOG_EXPORT QString ProzessModulName(qint32 nummer);
/// Compared with case; both names of module 1 give 1, "<undefiniert>" and unknown names -1.
TESSARO_DIALOG_EXPORT qint32 ProzessModulNummer(const QString& name);

/// The program file of a server process; an empty text when unknown.
TESSARO_DIALOG_EXPORT QString ProzessProgrammName(qint32 nummer);
/// Compared without case; -1 when unknown.
TESSARO_DIALOG_EXPORT qint32 ProzessProgrammNummer(const QString& name);

} // namespace framework::dialog::ObjektTypen
