// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <vector>

namespace workstation
{

/// What a toolbar button does when clicked.
namespace Knopfziel
{
constexpr int Keins = -1; ///< separators, the empty button, "Dateitransfer"
constexpr int Hilfe = -2; ///< the workstation help
} // namespace Knopfziel

/// Whether a button is shown when the window is created.
enum class Anfangs { Sichtbar, Versteckt, ImmerVersteckt, NachAMD, Trenner };

/// One button of a toolbar, addressed by its 1-based position.
struct Leistenknopf
{
    int position;
    const char* tooltip;
    int bild; ///< index into the image list kalVORIImage
    Anfangs anfangs;
    int programm; ///< program number, or a Knopfziel value
};

/// The one-row toolbar toolkalVORI (43 positions), the data toolbar toolkalVORIDaten (44) and the
/// configuration toolbar toolkalVORIKonfiguration (32).
const std::vector<Leistenknopf>& einzeiligeLeiste();
const std::vector<Leistenknopf>& datenLeiste();
const std::vector<Leistenknopf>& konfigurationsLeiste();

/// One entry of the program menu "&TS": its object name, its parent (empty: the menu itself),
/// the caption, and the program number it starts (0: a submenu or an entry with its own action;
/// -1 before the entry: a separator).
struct Menüeintrag
{
    const char* name;
    const char* eltern;
    const char* caption;
    int programm;
    bool immerVersteckt = false;
    bool trennerDavor = false;
};
const std::vector<Menüeintrag>& programmMenü();

/// One entry of the vertical main window: index, page ('D' Daten, 'K' Konfig), caption,
/// program number (0 for none) and the module names that make it appear.
struct ClientEintrag
{
    int index;
    char seite;
    const char* caption;
    int programm;
    QStringList module;
};
const std::vector<ClientEintrag>& clientEinträge();
/// The captions of the vertical window for rehabilitation clinics, by entry index.
const std::vector<std::pair<int, const char*>>& clientEinträgeRehaklinik();

} // namespace workstation
