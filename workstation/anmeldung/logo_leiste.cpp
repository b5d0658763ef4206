// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/anmeldung/logo_leiste.h"

#include "platform/ui/colors.h"
#include "platform/ui/screen.h"
#include "platform/ui/shape.h"

#include <QtMath>

namespace workstation
{

namespace ui = platform::ui;

// Builds and places a bar of three stacked shapes. The shapes start with a placeholder size of one
// pixel, and the top of shape 0 serves as the stored origin: LogoLeisteAnordnen reads it back on
// each call, so it can run again for a new window height.
LogoLeiste logoLeisteAnlegen(QWidget* fenster, int oben)
{
    const ui::OleColor farben[3] = {ui::RGB(64, 64, 64), ui::RGB(255, 255, 255), ui::RGB(0, 0, 255)};
    LogoLeiste leiste {};
    for (int i = 0; i < 3; ++i) {
        auto* s = new ui::Shape(fenster);
        s->setObjectName(QStringLiteral("shpLogo_") + QString::number(i));
        s->setFillStyle(0);
        s->setFillColor(farben[i]);
        s->setGeometry(0, oben, 1, 1);
        leiste[size_t(i)] = s;
    }
    return leiste;
}

void LogoLeisteAnordnen(const LogoLeiste& leiste, int innereHöhePixel)
{
    if (!leiste[0] || !leiste[1] || !leiste[2])
        return;
    const int oben0 = ui::pixelsToTwipsY(leiste[0]->y());
    const int h = qRound((ui::pixelsToTwipsY(innereHöhePixel) - oben0) / 3.0);
    const int links = ui::twipsToPixelsX(-30);
    const int breite = ui::twipsToPixelsX(100);
    const int höhen[3] = {h, h + 10, h};
    int oben = oben0;
    for (int i = 0; i < 3; ++i) {
        ui::Shape* s = leiste[size_t(i)];
        // A window shorter than the bar's top gives a negative height, which is cut to 0.
        s->setGeometry(links, ui::twipsToPixelsY(oben), breite, qMax(0, ui::twipsToPixelsY(höhen[i])));
        s->setBorderColor(s->FillColor());
        s->raise();
        // Steps by h and not by the part's own height, so the middle part's extra twips overlap
        // the blue part.
        oben += h;
    }
    leiste[2]->setFillColor(ui::RGB(0, 0, 255));
    leiste[2]->setBorderColor(leiste[2]->FillColor());
}

} // namespace workstation
