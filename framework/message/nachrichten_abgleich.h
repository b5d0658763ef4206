// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/message_export.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

/// `NachrichtenAbgleich`: compares two text forms of a message entry by entry (the header and
/// each segment, keyed by its path), shows text forms and comparisons with the field names of
/// the segment tables, and writes differences and status changes into a message's system note.
namespace framework::message::NachrichtenAbgleich
{

using platform::automation::Variant;

/// One entry of a text form: the header, a segment, or an error found while reading.
struct TESSARO_MESSAGE_EXPORT Eintrag
{
    QString schlüssel; ///< the segment's path ("1.ABR."), "0.TYP.1:Variante" or "0.Fehler:SegmentBaumLaden"
    QString typPfad; ///< the key without occurrence counts ("#ABR."), "Fehler" for an error
    QStringList werte; ///< by element position; [1] the bracketed structure name, [0] unused
    QString inhalt; ///< structure name + "::" + the whole values in one line
};

/// Compact mode reports only changes and moves; full mode lists the whole new message with the
/// changes marked. Equal texts give "!! Kein Abgleich: Nachrichten sind identisch !!".
TESSARO_MESSAGE_EXPORT QString NachrichtenAbgleichen(const QString& alt,
    const QString& neu,
    const Variant& kompakt = Variant::missing(),
    const Variant& bezeichnung = Variant::missing());

/// The entries of a text form's lines.
TESSARO_MESSAGE_EXPORT QList<Eintrag> SegmentBaumLaden(const QStringList& zeilen);

/// A text form or a comparison with the field names of the segment tables.
TESSARO_MESSAGE_EXPORT QString NachrichtKlarText(const QString& text, const Variant& typ);

/// Appends the plain text of the compact comparison to the message's system note when the texts
/// differ.
TESSARO_MESSAGE_EXPORT void AbgleichNotieren(
    const QString& bezeichnung, const QString& alt, const QString& neu, const Variant& typ, qint32 nummer);

/// "Nachrichtenstatus geändert von '" + old + ":" + its text + "' auf '" + new + ":" + its text + "'."
TESSARO_MESSAGE_EXPORT QString StatusänderungText(const QString& alt, const QString& neu);
/// Appends "Nachrichtenstatus geändert von …" to the system note when the old status is set and
/// differs from the new one.
TESSARO_MESSAGE_EXPORT void StatusänderungNotieren(
    const QString& alt, const QString& neu, qint32 nummer, const Variant& bezeichnung = Variant::missing());

// The inner routines.
TESSARO_MESSAGE_EXPORT std::pair<QString, QString> ZeileTeilen(const QString& zeile);
TESSARO_MESSAGE_EXPORT QString TypPfad(const QString& schlüssel);
TESSARO_MESSAGE_EXPORT qint32 SchlüsselPosition(const QList<Eintrag>& liste, const QString& schlüssel);
TESSARO_MESSAGE_EXPORT QString InhaltPosition(const QList<Eintrag>& liste, const Eintrag& eintrag);
/// The name of column `n` of a table (n = 0: the column count), fetched once per table and
/// process; "100" for n = 0 when the server gives no column list.
TESSARO_MESSAGE_EXPORT QString FeldName(const QString& tabelle, qint32 n);
TESSARO_MESSAGE_EXPORT QString WertKlarText(const QString& wert);
TESSARO_MESSAGE_EXPORT QString ZeilenEndeMarkieren(const QString& zeile);
TESSARO_MESSAGE_EXPORT QString StrukturSchlüsselText(const QString& strukturName, const QString& tabelle);
TESSARO_MESSAGE_EXPORT qint32 LetzterPunkt(const QString& text);
/// Empties the field-name cache (tests).
TESSARO_MESSAGE_EXPORT void FeldNamenVergessen();

} // namespace framework::message::NachrichtenAbgleich
