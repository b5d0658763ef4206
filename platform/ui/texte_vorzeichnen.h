// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace platform::ui
{

/// The texts of one font that a window's first paint draws: each once, in the order of their
/// first appearance, without the '&' that marks an access key.
struct VorzuzeichnendeTexte
{
    QFont schrift;
    QStringList texte;
};

/// What `TexteVorzeichnen` draws for `fenster`: the texts of the shown labels (and of the labels
/// hidden yet on a shown page), buttons, frames, boxes, tab bars and menu bars, per font in the
/// order the fonts first appear. Rich texts and texts of blanks alone are left out.
TESSARO_UI_EXPORT QList<VorzuzeichnendeTexte> TexteZumVorzeichnen(const QWidget* fenster);

/// Draws the texts of the shown labels, buttons, frames, tab bars, boxes and menu bars of
/// `fenster` (a window not yet painted) with their fonts into a picture of its own and drops it:
/// what the window's first paint does for them the first time in this thread (a font's engine,
/// its glyphs' metrics and rendered glyphs, which Qt keeps per thread) is done then, so that the
/// paint finds it done. Each text is drawn on its own from a whole pixel, as its control draws
/// it: the font's glyphs are rendered per position within a pixel, and a text's glyphs fall on
/// the same positions in both. Changes nothing the window shows and sends no events. For a wait
/// of the main thread before the first paint (platform/ipc `WartenNutzen`); once per window.
TESSARO_UI_EXPORT void TexteVorzeichnen(QWidget* fenster);

/// `TexteVorzeichnen` in steps, for the waits of the main thread behind open calls (platform/ipc
/// `WartenNutzenSchrittweise`): the first step gathers the texts of the window as it stands then
/// and draws the first of them, each step after draws the next one; a step answers whether a
/// text was drawn. Once per window as `TexteVorzeichnen`: nothing is drawn for a window that is
/// gone, not shown or drawn ahead before. Texts left when the steps stop are drawn by the
/// window's first paint itself.
TESSARO_UI_EXPORT std::function<bool()> TexteVorzeichnenSchritte(QWidget* fenster);

/// What `TexteVorzeichnenVorDemZeigen` draws for `fenster`, a window not shown yet: as
/// `TexteZumVorzeichnen`, with the controls counted as shown that its show will show.
TESSARO_UI_EXPORT QList<VorzuzeichnendeTexte> TexteZumVorzeichnenVorDemZeigen(const QWidget* fenster);

/// As `TexteVorzeichnen`, for a window that is built but not shown yet: its texts as they stand
/// (a load may change some). For a wait of the main thread before the window's show (the start's
/// thread, platform/ipc `StartWartenNutzen`). Leaves a shown window alone and does not count as
/// its drawing ahead: `TexteVorzeichnen` still draws what the window shows then.
TESSARO_UI_EXPORT void TexteVorzeichnenVorDemZeigen(QWidget* fenster);

/// Draws texts of a grid's cells ahead of the grid's first paint, into a picture of its own: each
/// text laid out on one line as the grid's cells lay out a text that fits, placed by its
/// column's alignment from a whole pixel, so that its glyphs fall on the positions within a pixel
/// the paint will draw them at and are rendered then. The texts are noted as the cells are
/// filled and drawn one at a time in the waits behind open calls; changes nothing a grid shows.
class TESSARO_UI_EXPORT ZellenTexteVorzeichner
{
public:
    explicit ZellenTexteVorzeichner(const QFont& schrift);
    ~ZellenTexteVorzeichner();
    ZellenTexteVorzeichner(const ZellenTexteVorzeichner&) = delete;
    ZellenTexteVorzeichner& operator=(const ZellenTexteVorzeichner&) = delete;

    /// Notes a cell's text with its column's horizontal alignment; a text noted before with the
    /// same alignment, or of blanks alone, is left out.
    void vormerken(const QString& text, Qt::Alignment ausrichtung);
    /// Draws the next text noted; false when none was left.
    bool nächster();

private:
    struct Daten;
    std::unique_ptr<Daten> d;
};

} // namespace platform::ui
