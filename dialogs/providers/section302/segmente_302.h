// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QList>
#include <QString>

#include <utility>

/// Segments and groups of the section-302 messages as the dialogs read and write them.
namespace section302::Segmente
{

using platform::automation::Variant;

/// The segment of the tag and structure key with the elements 0 to `höchster`: every element
/// the empty text but the values at their positions.
Variant Segment(
    const QString& tag, const QString& schlüssel, int höchster, const QList<std::pair<int, QString>>& werte);
/// The record as read with the values at their elements, so that a write keeps the elements
/// the form does not show; a record not read (or shorter) is laid out anew from its key.
Variant SegmentÜberlagern(const Variant& gelesen,
    const QString& tag,
    const QString& schlüssel,
    int höchster,
    const QList<std::pair<int, QString>>& werte);
/// A group: element 0 Null, then the items.
Variant Gruppe(const QList<Variant>& elemente);
/// Appends an item to a group or list.
void Anhängen(Variant& gruppe, const Variant& element);
/// True for a group (element 0 Null or Empty, or no element at all).
bool IstGruppe(const Variant& element);
/// The tag (element 1) of a segment; "" for a group.
QString Tag(const Variant& element);
/// The text of an element of a segment; "" when it has none.
QString Text(const Variant& segment, int element);
/// A stored date JJJJMMTT as the display boxes show it, "dd.mm.yyyy" (a text that is no such
/// date comes back unchanged): the form reads the box back in that form in every locale.
QString Anzeigedatum(const QString& jjjjmmtt);
/// The items 1 … n of a group or list.
QList<Variant> Elemente(const Variant& gruppe);

} // namespace section302::Segmente
