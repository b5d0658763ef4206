// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/edifact/edifact_export.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

/// Interchanges in EDIFACT syntax: UNA (optional), UNB, messages UNH … UNT, UNZ. The one reader
/// and the one writer of every interchange text the system reads or writes.
///
/// A data element is kept as one text in the standard marks, whatever the file's own UNA: its
/// components joined by ":", and inside a component every ":" and "?" that is data preceded by
/// "?" (`komponenten` splits such a text, `element` joins one). "a?:b" is one component "a:b";
/// "a:b" two. A text without ":" and "?" is its own value.
namespace platform::server::edifact
{

struct TESSARO_EDIFACT_EXPORT Segment
{
    QString tag;
    QStringList elemente; ///< data elements 1, 2, … (the tag is element 0), as element texts
};

/// The service characters of an interchange (UNA); the standard ones by default.
struct TESSARO_EDIFACT_EXPORT Zeichen
{
    QChar komponente = QLatin1Char(':');
    QChar daten = QLatin1Char('+');
    QChar dezimal = QLatin1Char('.');
    QChar frei = QLatin1Char('?'); ///< null: the file has no release character
    QChar ende = QLatin1Char('\'');

    /// The service string advice "UNA" + the six characters; the standard one for a text that is
    /// not a complete advice.
    static Zeichen ausUna(const QString& una);
    QString una() const;
};

/// A finding of the syntax check. `nachricht` counts from 1; 0 for the interchange itself.
struct TESSARO_EDIFACT_EXPORT Befund
{
    int nachricht = 0;
    QString tag;
    int segment = 0; ///< the segment's number within its message (1 for UNH), or in the file
    int feld = 0; ///< data element, from 1
    QString text;
    QString code;
};

struct TESSARO_EDIFACT_EXPORT Nachricht
{
    std::vector<Segment> segmente; ///< UNH to UNT, both included when present
};

struct TESSARO_EDIFACT_EXPORT Übertragung
{
    Segment unb; ///< empty tag when the file has none
    Segment unz; ///< empty tag when the file has none
    Zeichen zeichen; ///< the file's service characters
    std::vector<Nachricht> nachrichten;
    std::vector<Befund> befunde;
    int anzahl = 0; ///< the messages read
};

/// The syntax level an interchange declares: the first component of UNB element 1 ("UNOC").
TESSARO_EDIFACT_EXPORT QString syntaxEbene(const Segment& unb);

/// Whether the syntax level carries the character in a value. UNOA and UNOB carry the printable
/// characters of ASCII, UNOC those of ISO 8859-1 (no control characters: no line break, no
/// tab); a level not known here every character but the control characters.
TESSARO_EDIFACT_EXPORT bool zeichenErlaubt(QChar c, const QString& ebene);

/// The components of an element text (release characters resolved).
TESSARO_EDIFACT_EXPORT QStringList komponenten(const QString& element);
/// The element text of components; `element({wert})` is the text of a one-component value.
TESSARO_EDIFACT_EXPORT QString element(const QStringList& komponenten);

/// Reads an interchange (one character per byte). Never raises: what does not follow the
/// syntax becomes a finding, attached to the message it occurs in. The values of an interchange
/// of level UNOW or UNOY are decoded from UTF-8 (bytes that are no UTF-8 are a finding); a level
/// other than UNOA, UNOB, UNOC, UNOW and UNOY is a finding of the interchange.
TESSARO_EDIFACT_EXPORT Übertragung lesen(const QString& text);

/// The same message by message, for files too large to hold every message at once: each message
/// goes to `jeNachricht` (with its number, from 1) once it has ended, when `ü.befunde` already
/// holds every finding of it; `ü.nachrichten` stays empty.
TESSARO_EDIFACT_EXPORT void lesen(
    const QString& text, Übertragung& ü, const std::function<void(Nachricht&, int)>& jeNachricht);

/// A character of a segment that the syntax level does not carry.
struct TESSARO_EDIFACT_EXPORT Fehlstelle
{
    int feld = 0; ///< data element, from 1
    QChar zeichen;
};

/// The first character of the segment's values that `ebene` does not carry; none when all fit.
TESSARO_EDIFACT_EXPORT std::optional<Fehlstelle> prüfen(const Segment& segment, const QString& ebene);

/// The German error text for a value the level cannot carry, naming message, field and character.
TESSARO_EDIFACT_EXPORT QString fehlstellenText(
    const QString& nachricht, const Segment& segment, const Fehlstelle& f, const QString& ebene);

/// Writes a segment in the given service characters, every one of them that is data released,
/// followed by CR LF unless `zeilenumbruch` is false (the segment terminator alone then ends
/// it). Check the values with `prüfen` first: the writer does not.
TESSARO_EDIFACT_EXPORT void schreiben(
    QString& ziel, const Segment& segment, const Zeichen& zeichen = {}, bool zeilenumbruch = true);

/// The service string advice the writer puts in front of an interchange in other marks than
/// the standard ones (empty for the standard ones, which need none).
TESSARO_EDIFACT_EXPORT QString vorgabe(const Zeichen& zeichen);

} // namespace platform::server::edifact
