// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/message_export.h"
#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

namespace framework::message
{

using platform::automation::Variant;

/// Where an error sits in a message: (Null, "", segment tag in upper case, position of the
/// segment among the repetitions of its tag, field number). The empty position is the
/// one-element array holding Null and marks nothing.
TESSARO_MESSAGE_EXPORT Variant Fehlerposition(const QString& tag, qint32 position, qint32 feld);
TESSARO_MESSAGE_EXPORT Variant FehlerpositionLeer();
/// True for the empty position and for a position without a segment tag.
TESSARO_MESSAGE_EXPORT bool FehlerpositionOhneSegment(const Variant& position);

/// One error of the server's pre-check: elements 2 to 6 are tag, position, field, text and
/// code; further elements are the procedure's own details.
TESSARO_MESSAGE_EXPORT Variant PrüfFehler(const QString& tag,
    qint32 position,
    qint32 feld,
    const QString& text,
    const QString& code,
    const QStringList& details = {});
/// The error list of the pre-check when it found nothing: the one-element array holding Null.
TESSARO_MESSAGE_EXPORT Variant PrüfFehlerListeLeer();
/// The number of errors in a 1-based error list (0 for no array or the empty list).
TESSARO_MESSAGE_EXPORT qint32 PrüfFehlerAnzahl(const Variant& liste);
/// Element i of an array as text; "" when it is missing, Null or Empty.
TESSARO_MESSAGE_EXPORT QString ElementText(const Variant& feld, qint32 index);
/// A grid cell as a number: only a numeric cell counts, anything else is 0.
TESSARO_MESSAGE_EXPORT qint32 ZellenZahl(const QString& zelle);

} // namespace framework::message
