// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"
#include "platform/server/bedingung_sql.h"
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
/// the columns as the caller describes them; `filter` the SQL condition of the messages the user
/// may see. `leserecht` and `zeilenfilter` are asked for every table the conditions of the
/// selection and of the columns name (SqlBauer).
platform::automation::Variant übersichtsListe(Datenbank& db,
    const QString& filter,
    const platform::automation::Variant& auswahl,
    const platform::automation::Variant& spalten,
    const SqlBauer::Leserecht& leserecht = {},
    const SqlBauer::Zeilenfilter& zeilenfilter = {});

/// The stand-in's check of a message against the structure catalogue: PrüfFehler rows (element 0
/// Null, 1 the message number, 2 tag, 3 segment position, 4 field number, 5 text, 6 code).
TESSARO_SERVER_EXPORT std::vector<platform::automation::Variant> nachrichtPrüfen(
    qint32 nachricht, const QString& variante, const platform::automation::Variant& segmente);

/// The client numbers a session may see: none (all) for a right naming "ALL", else the numbers
/// of its client right (MandantenRechtLesen).
TESSARO_SERVER_EXPORT std::optional<std::vector<qint32>> erlaubteMandanten(const SitzungsDaten& sitzung);

/// Message segments and their storage in the segment tables of the structure catalogue.
namespace segmente
{

/// Splits a segment array into the segment tables (the message's old rows are removed first);
/// raises -90000 for an unknown structure key, a wrong tag or too many elements, before writing.
/// Answers the tables written, for the message row.
TESSARO_SERVER_EXPORT QStringList schreiben(
    Datenbank& db, qint32 nachricht, const platform::automation::Variant& segmente);
/// Checks a segment array as schreiben does, without writing it; raises the same errors.
TESSARO_SERVER_EXPORT void prüfen(const platform::automation::Variant& segmente);
/// Removes a message's rows from the given tables.
TESSARO_SERVER_EXPORT void löschen(Datenbank& db, qint32 nachricht, const QStringList& tabellen);
/// Puts the segment array of a message back together from the given tables. With
/// `anhangVerweise`, the content of an attachment segment "4DKX" longer than
/// `anhangVerweisAb` characters is read as a reference (anhangVerweis) in its place. With
/// `fürDieAntwort` (the call's answer goes to the client as it is, Datenbank::antwortGehtHinaus),
/// the array comes in the wire form already (platform::automation::EncodedValue, the bytes its
/// values would be written as), written straight from the rows without building the values.
TESSARO_SERVER_EXPORT platform::automation::Variant lesen(Datenbank& db,
    qint32 nachricht,
    const QStringList& tabellen,
    int platzhalter,
    bool anhangVerweise = false,
    bool fürDieAntwort = false);

/// Attachment contents up to this length are always read with the message; the text form of a
/// message shows longer ones by their length only, so a reference and its content read alike.
inline constexpr int anhangVerweisAb = 3000;
/// The characters of a content that its reference carries (enough to tell a PDF document).
inline constexpr int anhangVerweisAnfang = 4;
/// Element 0 of a reference.
inline constexpr char anhangVerweisKennung[] = "#AnhangInhalt";
/// A reference to an attachment content: [kennung, message number, segment row number, length,
/// first characters]; `Nachricht.AnhangInhaltLesen` answers the content it stands for.
TESSARO_SERVER_EXPORT platform::automation::Variant anhangVerweis(
    qint32 nachricht, qint32 segment, qint64 länge, const QString& anfang);
TESSARO_SERVER_EXPORT bool istAnhangVerweis(const platform::automation::Variant& v);
/// The content of the attachment segment with that row number of the message; -90000 when the
/// message no longer has it (it was saved again since it was read).
TESSARO_SERVER_EXPORT QString anhangInhaltLesen(Datenbank& db, qint32 nachricht, qint32 segment);

} // namespace segmente

} // namespace platform::server
