// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

/// Interchanges in EDIFACT syntax: UNA (optional), UNB, messages UNH … UNT, UNZ. A data element
/// is kept as one text; its components stay joined by ":" (release characters resolved).
namespace platform::server::edifact
{

struct TESSARO_SERVER_EXPORT Segment
{
    QString tag;
    QStringList elemente; ///< data elements 1, 2, … (the tag is element 0)
};

/// A finding of the syntax check. `nachricht` counts from 1; 0 for the interchange itself.
struct TESSARO_SERVER_EXPORT Befund
{
    int nachricht = 0;
    QString tag;
    int segment = 0; ///< the segment's number within its message (1 for UNH), or in the file
    int feld = 0; ///< data element, from 1
    QString text;
    QString code;
};

struct TESSARO_SERVER_EXPORT Nachricht
{
    std::vector<Segment> segmente; ///< UNH to UNT, both included when present
};

struct TESSARO_SERVER_EXPORT Übertragung
{
    Segment unb; ///< empty tag when the file has none
    std::vector<Nachricht> nachrichten;
    std::vector<Befund> befunde;
    int anzahl = 0; ///< the messages read
};

/// Reads an interchange (one character per byte). Never raises: what does not follow the
/// syntax becomes a finding, attached to the message it occurs in.
TESSARO_SERVER_EXPORT Übertragung lesen(const QString& text);

/// The same message by message, for files too large to hold every message at once: each message
/// goes to `jeNachricht` (with its number, from 1) once it has ended, when `ü.befunde` already
/// holds every finding of it; `ü.nachrichten` stays empty.
TESSARO_SERVER_EXPORT void lesen(
    const QString& text, Übertragung& ü, const std::function<void(Nachricht&, int)>& jeNachricht);

/// Writes segments with the standard syntax marks ' + : ?; ":" in a value separates components.
TESSARO_SERVER_EXPORT void schreiben(QString& ziel, const Segment& segment);

} // namespace platform::server::edifact
