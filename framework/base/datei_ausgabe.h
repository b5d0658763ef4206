// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"

#include <QByteArray>
#include <QString>

#include <functional>

/// The files that dialogs write for the user and read from him: the name from a typed text,
/// the whole file replaced through a temporary file with every write checked, and texts in the
/// character set a file declares. A dialog chooses what to write; these routines decide how.
/// Paths are Linux paths; failures come back as German texts naming the system's cause.
namespace framework::base::DateiAusgabe
{

/// The file of a typed name in `ordner`: the text made a file name (`CsvText::Dateiname`:
/// folder separators and control characters become "_", blanks and dots at both ends go),
/// `endung` (".csv") added unless the name already ends with it. The empty text when the
/// typed text leaves no name.
TESSARO_BASE_EXPORT QString ExportPfad(const QString& ordner, const QString& getippt, const QString& endung);

/// The message for a typed name that leaves no file name.
TESSARO_BASE_EXPORT QString NameUnzulässigText(const QString& getippt);

/// Replaces the file by `inhalt`: written to a temporary file beside it, every write, the flush
/// and the close checked, then renamed over the old one, so that a full or read-only folder
/// leaves the earlier file whole; the file is never written in place. A symbolic link at the
/// path is not followed: the write is refused, so that the data cannot land outside the chosen
/// folder. `modus` (0600 …), when not -1, is the file's mode from its first byte on. False
/// with "Die Datei " + path + " kann nicht geschrieben werden: " + the cause in `fehler`.
TESSARO_BASE_EXPORT bool DateiErsetzen(
    const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr, int modus = -1);

/// Replaces the file by a list for a spreadsheet (the "EXCEL-Tabelle" exports): the text as
/// UTF-8 with a byte-order mark (`Utf8MitBom`), the one encoding all of them use, written by
/// `DateiErsetzen`.
TESSARO_BASE_EXPORT bool TabelleErsetzen(const QString& pfad, const QString& text, QString* fehler = nullptr);

/// Why files cannot be written into the folder: "Das Verzeichnis " + folder + " ist nicht
/// vorhanden." / " ist kein Verzeichnis." / " kann nicht beschrieben werden: " + the system's
/// cause; the empty text when they can. For a run that must not ask a server for a file it
/// could not keep.
TESSARO_BASE_EXPORT QString OrdnerFehler(const QString& ordner);

/// After a file fetched from the server could not be written for the reason `fehler`:
/// `zurückgeben` hands it back (the server's `DateiZurückgeben`), so that it stays ready for
/// fetching instead of counting as fetched. The text for the user: `fehler`, then "Die Datei "
/// + `datei` (its name, or "Nr. " + the server's number) + " bleibt auf dem Server zum Abholen
/// bereit.", or, when handing back failed, that it counts as fetched on the server, with the
/// cause.
TESSARO_BASE_EXPORT QString AbgeholteDateiZurückgeben(
    const QString& fehler, const QString& datei, const std::function<void()>& zurückgeben);

/// After a file fetched unconfirmed from the server is whole on the disk: `bestätigen` confirms
/// it (the server's `DateiAbholenBestätigen`), so that it counts as fetched for good. An empty
/// text when that worked, else the text for the user: "Die Datei " + `datei` + " ist
/// geschrieben, ihre Abholung konnte auf dem Server aber nicht bestätigt werden: " + the cause,
/// and that the server makes it ready again when the session ends.
TESSARO_BASE_EXPORT QString AbgeholteDateiBestätigen(const QString& datei, const std::function<void()>& bestätigen);

/// Appends `inhalt` to the file (made when missing), the write, the flush and the close
/// checked; a failed append leaves the file as it was. The error text as `DateiErsetzen`'s.
TESSARO_BASE_EXPORT bool DateiAnhängen(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr);

/// The text as UTF-8 with a leading byte-order mark, which spreadsheet programs need to read
/// umlauts and other characters beyond ASCII right.
TESSARO_BASE_EXPORT QByteArray Utf8MitBom(const QString& text);

/// The text without a leading byte-order mark: the character U+FEFF, or the UTF-8 bytes of one
/// carried one character per byte (Windows-1252: "ï»¿").
TESSARO_BASE_EXPORT QString OhneBom(const QString& text);

/// The bytes of an XML document's text in the character set its declaration names
/// (encoding="ISO-8859-1" …; UTF-8 without one); a byte-order mark in the text is dropped, and
/// a document in UTF-16 gets the one its bytes need (little-endian, FF FE). False with a
/// German text in `fehler` for a character set the system does not know or a character the
/// set cannot hold, which would otherwise be replaced silently.
TESSARO_BASE_EXPORT bool XmlBytes(const QString& text, QByteArray& bytes, QString* fehler = nullptr);

/// The text of an XML document's bytes, read in the character set its declaration names (UTF-8
/// without one, or for a set the system does not know); a document in UTF-16 is known by its
/// byte-order mark or its first character.
TESSARO_BASE_EXPORT QString XmlText(const QByteArray& bytes);

} // namespace framework::base::DateiAusgabe
