// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>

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
/// The note's lines 1 … n joined with CR LF, and the text split at CR LF (a note of blank
/// lines only has no lines).
QString HinweisAlsText(const platform::automation::Variant& zeilen);
platform::automation::Variant HinweisAlsZeilen(const QString& text);
/// True for a list that holds entries (not Null, not one Null element).
bool HatEinträge(const platform::automation::Variant& liste);
/// The record-end key filter: digits, a … f, "|" and backspace pass, A … F become lower case,
/// every other key is dropped (0).
int SatzendeTaste(int taste);

} // namespace verfahren
