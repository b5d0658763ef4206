// SPDX-License-Identifier: GPL-3.0-or-later
// The procedures of the file statistics, as data.
#include "dialogs/overviews/file_statistics/verfahrens_tabelle.h"

namespace dateistatistik
{

// The list is built at the first call and lives until the program ends, so references to it and to
// its rows may be kept.
const QList<Verfahren>& VerfahrensTabelle()
{
    // The position of a row is its identity for MenüReihenfolge. Caption and name can differ
    // within a row, for example "§301 Abs.1 PKV" and "PKV 301", so a lookup must use the right one
    // of the two.
    static const QList<Verfahren> t {
        {"mnu301", "§301 Abs.1 SGB V", "§301 Abs 1 SGB V", "DateiKH-301-1", "DateiKK-301-1", "DAV"},
        {"mnuPKV", "§301 Abs.1 PKV", "PKV 301", "DateiKH-PKV", "DateiKK-PKV", "DAVPKV"},
        {"mnu3014XML",
            "§301 Abs.4 SGB V XML",
            "§301 Abs 4 SGB V XML",
            "DateiKK3014GKV",
            "DateiKK3014GKV",
            "DAV3014XML"},
        {"mnu3014", "§301 Abs.4 SGB V", "§301 Abs 4 SGB V", "DateiKH-REHA", "DateiKK-REHA", "DAV3014"},
        {"mnu302", "§302 SGB V", "§302 SGB V", "DateiKH-302", "DateiKK-302", "DAV302"},
        {"mnu105", "§105 SGB", "§105 SGB XI", "DateiKH-105", "DateiKK-105", "DAV105"},
        {"mnu295", "§295 SGB", "§295 SGB V", "DateiKH-295", "DateiKK-295", "DAV"},
        {"mnu300", "§300 SGB V", "§300 SGB V", "DateiKH-300", "DateiKK-300", "DAV300"},
        {"mnuL4L5", "Statistiken BPflV", "Statistik BPflV", "DateiKH-L4L5", "DateiKK-L4L5", "DAVL4L5"},
        {"mnuASV", "ASV", "ASV_TA2a", "DateiKH-ASV-TA2a", "DateiKK-ASV-TA2a", "DAVASV"},
        {"mnu115F", "§115f SGB V", "§115f SGB V", "DateiKH-115F", "DateiKK-115F", "DAVASV"},
        {"mnuDICM", "DICM", "DICM", "DateiKH-DICM", "DateiKK-DICM", "DAVDICM"},
    };
    return t;
}

// Each number is a position in VerfahrensTabelle. A row added or moved there requires a change
// here, otherwise the menu omits a procedure or shows it in the wrong place.
const QList<int>& MenüReihenfolge()
{
    // "Statistiken BPflV" stands last in the menu.
    static const QList<int> r {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 8};
    // Position 8 is the row "mnuL4L5"; it is passed over after 7 and taken at the end.
    return r;
}

} // namespace dateistatistik
