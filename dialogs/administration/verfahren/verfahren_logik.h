// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

#include <functional>

/// The procedure record's rules without widgets: line numbers of the record layout, the note
/// as lines, the file types.
namespace verfahren
{

/// A layout line as the dialog shows it: negative in the file header, positive from the start
/// of the message (h = number of header lines), and back.
qint32 ZeileFürAnzeige(qint32 absolut, qint32 h);
qint32 ZeileAbsolut(qint32 anzeige, qint32 h);
/// Every segment line (element 3 of a "D" segment) and field line (element 3) of a record
/// layout converted; `zuAbsolut` chooses the direction.
platform::automation::Variant LayoutZeilenUmrechnen(
    const platform::automation::Variant& feldDefinition, qint32 h, bool zuAbsolut);
/// The index check of a record layout: every "U" segment must use each index from 1 to its
/// highest for each of its field types. Answers the message of the first gap (the layout is
/// then left unchanged), else sets element 8 to the highest index and makes a segment whose
/// highest index is below 2 a "1" segment. The names come from the two functions.
QString IndizesPrüfen(platform::automation::Variant& feldDefinition,
    const std::function<QString(qint32 nachrichtenTyp)>& nachrichtName,
    const std::function<QString(qint32 nachrichtenTyp, qint32 segmentVariante)>& segmentName);
/// The check of a field procedure's identification before it is added or changed (`zeile` the
/// entry being changed, 0 for a new one); answers the message or an empty text.
QString KennungPrüfen(const platform::automation::Variant& liste,
    qint32 zeile,
    const QString& kennung,
    qint32 spalte,
    qint32 länge,
    const QString& funktion,
    qint32 kennungsLänge);
/// The pseudo fields a field procedure's identification may carry, by position: reference 0
/// "NachrichtenTyp", reference -10 "Benutzer"; the other positions are empty.
const QStringList& PseudoFelder();
/// The note's lines 1 … n joined with CR LF, and the text split at CR LF (a note of blank
/// lines only has no lines).
QString HinweisAlsText(const platform::automation::Variant& zeilen);
platform::automation::Variant HinweisAlsZeilen(const QString& text);
/// True for a list that holds entries (not Null, not one Null element).
bool HatEinträge(const platform::automation::Variant& liste);
/// The record-end key filter: digits, a … f, "|" and backspace pass, A … F become lower case,
/// every other key is dropped (0).
int SatzendeTaste(int taste);
/// The key a number input takes: digits and backspace; 0 (the key dropped) for any other.
int ZiffernTaste(int taste);
/// Whether a number input holds a number: digits only, or nothing (which counts as 0).
bool IstZahlEingabe(const QString& text);

} // namespace verfahren
