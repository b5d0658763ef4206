// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/section301/fehler_segmente_301.h"

#include "dialogs/hospital/section301/segment_301.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/grid.h"

namespace section301
{

using platform::automation::Variant;

namespace
{

// Translates between FHL segments and the rows of an error grid, with one column-to-element table
// shared by reading and writing. FehlerSegmente walks the rows below the heading and yields a
// segment for each filled one. In the other direction FehlerZeilenFüllen unpacks an array of
// segments and hands them one by one to FehlerZeileFüllen, which advances the caller's row counter
// and grows the grid when needed.
constexpr int FehlerElement[10] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12};

} // namespace

QList<Variant> FehlerSegmente(const platform::ui::Grid* grid, const QString& schlüssel)
{
    QList<Variant> l;
    if (!grid)
        return l;
    for (int zeile = 1; zeile < grid->Rows(); ++zeile) {
        SegmentWerte w;
        for (int c = 0; c < 10; ++c) {
            const QString t = c < grid->Cols() ? grid->TextMatrix(zeile, c) : QString();
            w[FehlerElement[c]] = t == QLatin1String("0") ? QString() : t;
        }
        if (WerteGefüllt(w))
            l << SegmentAusWerten(schlüssel, QStringLiteral("FHL"), 13, w);
    }
    return l;
}

void FehlerZeileFüllen(platform::ui::Grid* grid, int& zeile, const Variant& segment)
{
    if (!grid)
        return;
    // Advanced before use, so a counter starting at 0 leaves the heading in row 0 untouched.
    ++zeile;
    if (grid->Rows() <= zeile)
        grid->setRows(zeile + 1);
    for (int c = 0; c < 10 && c < grid->Cols(); ++c)
        framework::dialog::kalVORITesDialog::GridZelleSetzen(grid, c, zeile, SegmentElement(segment, FehlerElement[c]));
}

void FehlerZeilenFüllen(platform::ui::Grid* grid, const Variant& fehler)
{
    if (!fehler.isArray())
        return;
    int zeile = 0;
    const platform::automation::SafeArray& f = fehler.asArray();
    for (qint32 i = f.lowerBound(); i <= f.upperBound(); ++i)
        if (f.at(i).isArray())
            FehlerZeileFüllen(grid, zeile, f.at(i));
}

} // namespace section301
