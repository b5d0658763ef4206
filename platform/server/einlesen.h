// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/server/server_export.h"

#include <QString>

#include <memory>
#include <vector>

namespace platform::server
{

struct SitzungsDaten;
class Datenbank;
struct KatalogSegmentVariante;

/// One call of the reader as the file transfer makes it.
struct TESSARO_SERVER_EXPORT EinlesenAufruf
{
    bool test = false; ///< mark the data as test data
    bool speichern = false; ///< store the file once all its messages are read
    QString datei; ///< the whole file on the first call of a file, empty on the further calls
    QString dateiName; ///< the data file's full path
    QString bereich; ///< the procedure's area code ("301", "302", "3014", "PKV", "105", "300", "295")
    QString auftrag; ///< the order file's content
    QString mandantenIK; ///< the client the file must belong to (optional)
};

/// The reader `Einlesen`: the first call of a file reads and checks the whole interchange and
/// answers the number of its messages; every further call answers the next message's findings.
/// A storing call stores the file once its last message is read, in one transaction: messages,
/// transfer file and assignments, or nothing. Answer: element 0 (Empty, more messages follow,
/// number), elements 1 … n the error rows (Null, message, tag, segment, field, text, code).
/// The number: on the first call the message count (-1 without the right or for a file of
/// a client the user may not see, -2 when neither the area nor the first message's type names a
/// procedure, -3 when the sender is not the client named by `MandantenIK`, 0 for none); afterwards the message's number
/// in the file, negative once the file is stored. `dateiNr` receives the stored file's number.
TESSARO_SERVER_EXPORT platform::automation::Variant einlesen(
    const std::shared_ptr<SitzungsDaten>& sitzung, const EinlesenAufruf& aufruf, qint32& dateiNr);

/// The same in one call: reads and checks the whole file and, when asked, stores it. Answer as
/// above with the rows of every message; the number is the message count.
TESSARO_SERVER_EXPORT platform::automation::Variant einlesenGanz(
    const std::shared_ptr<SitzungsDaten>& sitzung, const EinlesenAufruf& aufruf, qint32& dateiNr);

/// Reads the received file of a transfer partner (`DateiKommunikationsPartner`, by number) in
/// once more from the text it holds and stores it as a new in-house file (`neueDatei`): only a
/// file the partner sent, of one of the user's clients, with the right to change messages. The
/// messages take the partner's side as their origin and the own side as their recipient, a
/// faulty one no recipient. Answer: [Null, the new messages' numbers in file order].
TESSARO_SERVER_EXPORT platform::automation::Variant partnerDateiEinlesen(
    const std::shared_ptr<SitzungsDaten>& sitzung, qint32 datei, bool test, qint32& neueDatei);

/// Appends a part of a file too large for one request to `puffer` (`DateiTeilAnhängen`); the
/// next `Einlesen` without a file text reads the parts as one file. A part that is no text, or
/// one that would take the parts past `höchstZeichen`, is refused and drops the parts so far.
TESSARO_SERVER_EXPORT void dateiTeilAnhängen(
    QString& puffer, const platform::automation::Variant& teil, qsizetype höchstZeichen);

/// The numbers of the files ready for fetching (DateiAnIP) of the user's clients, from element 1.
TESSARO_SERVER_EXPORT platform::automation::Variant abholListe(
    const std::shared_ptr<SitzungsDaten>& sitzung, const QString& bereich);

/// The content of a file ready for fetching: its messages written as an interchange (the stored
/// content for a file without messages); `name` its name, `auftrag` its order file. The file
/// then counts as fetched; the session that was handed it gets it again when it asks again.
/// With the session's `abholenMitBestätigung` set it counts as fetched for every other session
/// but stays unconfirmed for this one (also in the database, for a server that does not end
/// normally) until `dateiAbholenBestätigen`.
TESSARO_SERVER_EXPORT QString dateiAbholen(
    const std::shared_ptr<SitzungsDaten>& sitzung, qint32 nummer, QString& name, QString& auftrag);

/// Makes a file that `dateiAbholen` handed out in this session ready for fetching again, with
/// the processing status it had (`DateiZurückgeben`): for a client whose copy could not be
/// written. A file of another session, or one never handed out, is refused; one that is ready
/// already (a repeated call) is left as it is.
TESSARO_SERVER_EXPORT void dateiZurückgeben(const std::shared_ptr<SitzungsDaten>& sitzung, qint32 nummer);

/// Confirms a file that `dateiAbholen` handed out unconfirmed in this session, once the client
/// has its whole copy (`DateiAbholenBestätigen`): it counts as fetched for good. A file that is
/// not there (or not of the user's clients), one this session was not handed and one confirmed
/// already are refused.
TESSARO_SERVER_EXPORT void dateiAbholenBestätigen(const std::shared_ptr<SitzungsDaten>& sitzung, qint32 nummer);

/// At the end of a session: the files it was handed and did not confirm are ready for fetching
/// again with their former status, as `dateiZurückgeben` makes them. One that cannot be written
/// back now keeps its mark in the database for the next start.
TESSARO_SERVER_EXPORT void offeneAbholungenZurückgeben(SitzungsDaten& sitzung);

/// At the server's start: the files of sessions that ended with the server before they
/// confirmed them are ready for fetching again, with their former status.
TESSARO_SERVER_EXPORT void abholungenNachNeustartZurückgeben(Datenbank& db);

/// The stored text of data element `element` (from 0: segment array element `element` + 2) of a
/// segment of the structure `v`, from its element text (edifact.h): a simple field of one
/// component holds its value as it stands, ":" as data; a composite keeps the element text, its
/// components apart and the ":" and "?" of their data released; at a position that may hold
/// composites a value of one component is kept as it stands where that reads back the same.
TESSARO_SERVER_EXPORT QString gespeicherterText(
    const KatalogSegmentVariante* v, qsizetype element, const QString& elementText);
/// The element text of a stored text: the inverse of `gespeicherterText`. A simple field is one
/// component; the other positions are taken as element texts (stored composites of earlier
/// versions, joined by ":", read as before).
TESSARO_SERVER_EXPORT QString elementText(
    const KatalogSegmentVariante* v, qsizetype element, const QString& gespeichert);

/// Messages (segment array, name of the message-type variant) written as one interchange from
/// `absender` to `empfänger`; a message without UNH and UNT gets them, UNT with its count, UNH
/// the variant's message identifier (short type, version, release, agency). A value the syntax
/// level UNOC cannot carry raises an error naming message (by its number in `nummern`, else its
/// place in the file), field and character, before anything is written. Every segment ends with
/// its terminator and, unless `zeilenumbruch` is false, CR LF.
TESSARO_SERVER_EXPORT QString übertragungSchreiben(
    const std::vector<std::pair<platform::automation::Variant, QString>>& nachrichten,
    const QString& absender,
    const QString& empfänger,
    qint32 referenz,
    const std::vector<qint32>& nummern = {},
    bool zeilenumbruch = true);

/// Stored messages written as one interchange from `absender` to `empfänger`.
TESSARO_SERVER_EXPORT QString nachrichtenAlsÜbertragung(const std::shared_ptr<SitzungsDaten>& sitzung,
    const std::vector<qint32>& nachrichten,
    const QString& absender,
    const QString& empfänger,
    qint32 referenz,
    bool zeilenumbruch = true);

} // namespace platform::server
