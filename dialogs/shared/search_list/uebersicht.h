// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/shared/search_list/suchliste.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform::ui
{
class Grid;
class Label;
class ProgressBar;
class ScrollBar;
} // namespace platform::ui

namespace suchliste
{

/// The controls a search list writes its found messages into.
struct ÜbersichtsFelder
{
    platform::ui::Grid* grid = nullptr;
    platform::ui::ScrollBar* blättern = nullptr;
    platform::ui::ProgressBar* fortschritt = nullptr;
    platform::ui::Label* zähler = nullptr;
    ZeilenMarker* marker = nullptr;
};

/// Where a search row (one `RecordSetLesen` row) holds the message number and the parts of the
/// note record.
struct Suchspalten
{
    int nummer = 1;
    int bearbeitungsStatus = 0;
    int hinweis = 0;
    int systemHinweis = 0;
};

/// The found messages as a search list keeps them.
struct Übersicht
{
    QList<qint32> nummern;
    Variant zeilen; ///< row values of the message list
    Variant notizen; ///< per row (status, note text, system note)
    QList<QStringList> zusatz; ///< the extra lines per row
    bool mitListe = false; ///< false after a search that found nothing
};

/// Writes the found messages into the grid through the shared message list (one overview query
/// for all of them, the previous systems the user may not see left out), numbers the rows,
/// captions the counter with `zählerText(n)`, sets the scroll bar and repaints the markers.
/// `ziel` is emptied first and filled as far as the writing got; an error is shown as
/// "Modul:\tFallKH:ÜbersichtSchreiben<step>".
void ÜbersichtSchreiben(const ÜbersichtsFelder& felder,
    const Variant& zeilen,
    const Suchspalten& spalten,
    const Vorsysteme& vorsysteme,
    const std::function<QString(qint32 anzahl)>& zählerText,
    Übersicht& ziel);

} // namespace suchliste
