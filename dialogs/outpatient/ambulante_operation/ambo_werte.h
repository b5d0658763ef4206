// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The form's data: key lists, what each format version shows, the grid layouts, the fields
// emptied and locked, and the controls of each segment.

#include <QList>
#include <QString>

#include <array>
#include <initializer_list>
#include <vector>

class QObject;

namespace platform::ui
{
class TextBox;
}

namespace ambo
{

/// The column of the version tables: 1–3, 4, 5, 6, 7, 8, 9–10, 11, 12–13, 14–15, 16.
int Versionsspalte(int version);

/// A key table and the combos that list it.
struct KatalogZeile
{
    const char* tabelle;
    std::array<const char*, 2> combos;
};
const std::vector<KatalogZeile>& katalogTabelle();

/// Controls and their visibility per version column: 'S' shown, 'H' hidden, '-' unchanged;
/// `basis`: hidden before every version's lists are applied.
struct SichtbarkeitsZeile
{
    bool basis;
    const char* versionen; // 11 characters
    std::vector<const char*> steuerelemente;
};
const std::vector<SichtbarkeitsZeile>& sichtbarkeitsTabelle();

/// How a grid is laid out in a version column: left, laid out afresh, or re-titled keeping
/// the cells of the columns whose title stays.
struct GridAufbau
{
    enum class Art { Bleibt, Neu, Behalten } art = Art::Bleibt;
    const std::vector<const char*>* titel = nullptr;
};
struct GridZeile
{
    const char* grid;
    std::array<GridAufbau, 11> aufbau;
};
const std::vector<GridZeile>& gridTabelle();

/// Column titles of the list grids.
const std::vector<const char*>& titelENA14();
const std::vector<const char*>& titelEZV(int version);
const std::vector<const char*>& titelBDG11();

/// Boxes emptied by the initialisation, and control arrays emptied whole.
const std::vector<const char*>& leereFelder();
const std::vector<const char*>& leereFeldReihen();
/// Boxes and control arrays the form lock locks.
const std::vector<const char*>& sperrFelder();
const std::vector<const char*>& sperrFeldReihen();

/// The tab and the controls of a segment's fields, for the versions it applies to.
struct SegmentSteuerung
{
    const char* tag;
    int seite;
    int von, bis; // variant version range (version 1 counts as 0)
    std::vector<const char*> steuerelemente;
    const char* kennung = nullptr; // only for this variant code when set
    bool gilt(int version, const QString& variantenKennung) const;
};
const std::vector<SegmentSteuerung>& segmentSteuerung();

/// The text boxes of a control array ("txtENA" → txtENA_0 …) by index.
QList<platform::ui::TextBox*> reihe(const QObject* form, const char* name);
/// The elements of the control arrays of those names, array by array, each by index: as
/// `reihe` for each name in turn, in one walk over the form.
QList<platform::ui::TextBox*> reihen(const QObject* form, const std::vector<const char*>& namen);

} // namespace ambo
