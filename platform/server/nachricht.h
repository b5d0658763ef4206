// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"
#include "platform/server/schema.h"
#include "platform/server/server_export.h"

#include <optional>
#include <vector>

namespace platform::server
{

class Datenbank;
struct SitzungsDaten;

/// The columns of the message table besides those declared with the class (schema_klassen.cpp).
std::vector<Spalte> nachrichtZusatzSpalten();

/// The server class "Nachricht" with its own members.
platform::automation::ObjectRef nachrichtObjekt();

/// ÜbersichtsListe: the rows of the selected messages (a list of numbers or a condition) with
/// the columns as the caller describes them; `filter` the SQL condition of the messages the user may see.
platform::automation::Variant übersichtsListe(Datenbank& db,
    const QString& filter,
    const platform::automation::Variant& auswahl,
    const platform::automation::Variant& spalten);

/// The stand-in's check of a message against the structure catalogue: PrüfFehler rows (element 0
/// Null, 1 the message number, 2 tag, 3 segment position, 4 field number, 5 text, 6 code).
std::vector<platform::automation::Variant> nachrichtPrüfen(
    qint32 nachricht, const QString& variante, const platform::automation::Variant& segmente);

/// The client numbers a session may see: none (all) for ">ALL", else the numbers between ">".
TESSARO_SERVER_EXPORT std::optional<std::vector<qint32>> erlaubteMandanten(const SitzungsDaten& sitzung);

/// Message segments and their storage in the segment tables of the structure catalogue.
namespace segmente
{

/// Splits a segment array into the segment tables (the message's old rows are removed first);
/// raises -90000 for an unknown structure key, a wrong tag or too many elements, before writing.
/// Answers the tables written, for the message row.
TESSARO_SERVER_EXPORT QStringList schreiben(
    Datenbank& db, qint32 nachricht, const platform::automation::Variant& segmente);
/// Removes a message's rows from the given tables.
TESSARO_SERVER_EXPORT void löschen(Datenbank& db, qint32 nachricht, const QStringList& tabellen);
/// Puts the segment array of a message back together from the given tables.
TESSARO_SERVER_EXPORT platform::automation::Variant lesen(
    Datenbank& db, qint32 nachricht, const QStringList& tabellen, int platzhalter);

} // namespace segmente

} // namespace platform::server
