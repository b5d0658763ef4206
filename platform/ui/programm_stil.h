// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QPainter>
#include <QProxyStyle>

namespace platform::ui
{

/// The program's style: the style Qt chose, with the toolbar's extension arrows read as the PNG
/// files they are. The base style reads them through a reader that first asks every image
/// plug-in installed (and so loads each of them) whether it knows the format; a program that
/// shows no GIF, JPEG or icon file then loads none of those plug-ins. The pictures are the same.
/// The panels of line edits and buttons are drawn once per height, state and colours and then
/// taken from QPixmapCache: the base style strokes a line edit's rounded frame with antialiasing
/// every time (about 70 µs a box), and draws a button's anew for each width; a form shows
/// dozens of them. The frames of tab widgets and group boxes are drawn once per state and colours at
/// a small size and put on as the small picture's pixels with its middle row and column repeated,
/// so the raster engine starts no threads of its own for their long lines. Long scroll bars are
/// drawn by the base style through `StückweiserMaler`, and a wide header section is drawn narrow
/// and widened, for the same reason.
/// A group box's title and check box are placed from the title's size measured once per font,
/// text and screen: Fusion measures the title for each of the two parts at every paint (and the
/// common style's measure, which Fusion computes first and then drops, with it). The rectangles
/// are Fusion's own.
class TESSARO_UI_EXPORT ProgrammStil final : public QProxyStyle
{
    Q_OBJECT

public:
    explicit ProgrammStil(QStyle* basis);
    QIcon standardIcon(StandardPixmap symbol, const QStyleOption* option, const QWidget* widget) const override;
    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
    void drawComplexControl(ComplexControl steuerelement,
        const QStyleOptionComplex* option,
        QPainter* painter,
        const QWidget* widget) const override;
    QRect subControlRect(ComplexControl steuerelement,
        const QStyleOptionComplex* option,
        SubControl teil,
        const QWidget* widget) const override;

private:
    /// Draws `element` for `option` with `maler` as the base style does, moved to the origin and
    /// of `größe`.
    void amUrsprungZeichnen(PrimitiveElement element,
        const QStyleOption& option,
        QSize größe,
        QPainter* maler,
        const QWidget* widget) const;
    /// The panel `element` of `größe` as the base style draws it for `option`, from the cache.
    QPixmap panelBild(PrimitiveElement element, const QStyleOption& option, QSize größe, const QWidget* widget) const;
    /// The frame `element` of `größe` as the base style draws it for `option` on a clear picture,
    /// from the cache.
    QImage rahmenBild(PrimitiveElement element,
        const QStyleOption& option,
        QSize größe,
        QPainter::RenderHints hinweise,
        const QWidget* widget) const;
    /// Draws the frame `element` for `option` from its small picture, which keeps the given rows
    /// and columns at its ends and repeats the one between them.
    void rahmenZeichnen(PrimitiveElement element,
        const QStyleOption& option,
        QPainter* painter,
        const QWidget* widget,
        int links,
        int oben,
        int rechts,
        int unten) const;
};

/// The key under which QPixmap's own loading of the file `datei` looks for it in QPixmapCache
/// before it reads the file.
TESSARO_UI_EXPORT QString PixmapCacheSchlüssel(const QString& datei);

/// Puts the pictures that the style loads from Qt's resources while it paints (the group box
/// frame) into QPixmapCache, read by Qt's own PNG reader: the style then takes them from there
/// and asks no image plug-in. The same pictures; the style still reads a file itself if its
/// entry was dropped from the cache.
TESSARO_UI_EXPORT void StilBilderVorhalten();

/// Makes `ProgrammStil` over the style Qt chose the application's style, and keeps the style's
/// pictures ready (`StilBilderVorhalten`). Call it after QApplication and before the first
/// window is built (a toolbar takes its arrow when it is built). Keeps the style when it is not
/// one Qt's style factory knows by name (a style the program set itself) or is one already.
TESSARO_UI_EXPORT void ProgrammStilEinrichten();

} // namespace platform::ui
