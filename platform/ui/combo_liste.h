// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QStandardItem;
class QStandardItemModel;

namespace platform::ui
{

/// A new entry of a combo box's list: a QStandardItem that answers as one does, except while a
/// `ListenBreiteMessen` of its model lives.
QStandardItem* neuerListenEintrag(const QString& text);

/// The width of an opened list of a combo box measured from its widest entry alone.
///
/// QComboBox::showPopup, for a list shown as a menu, measures the text of every entry for the
/// width the list needs (a shaping of each text, at every opening). While this object lives, the
/// entries of `modell` made by `neuerListenEintrag` other than `breitester` and `letzter` answer
/// an empty display text, until `letzter` is asked for its own text; from then on, and after
/// this object, every entry answers its own text again. Only the measure reads texts between the
/// opening's start and its last entry (nothing there sends an event or calls a program), so it
/// finds the widest text as it would have from all of them: `breitester` has to be the entry of
/// the widest text in the box's font, none with an icon. The caller builds the list's layout
/// first, so that the list view does not ask an entry for its size meanwhile. GUI thread only.
class ListenBreiteMessen
{
public:
    ListenBreiteMessen(const QStandardItemModel* modell, const QStandardItem* breitester, const QStandardItem* letzter);
    ~ListenBreiteMessen();
    ListenBreiteMessen(const ListenBreiteMessen&) = delete;
    ListenBreiteMessen& operator=(const ListenBreiteMessen&) = delete;
};

} // namespace platform::ui
