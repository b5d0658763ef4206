// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/list_template/listen_druck.h"

#include "platform/print/printer.h"

namespace listenvorlage
{

// Font and position must be set before Print, and they stay set on the printer afterwards. The
// returned position serves as `y` of the next line.
double DruckZeile(
    platform::print::Printer& p, const QString& text, double y, double größe, bool fett, bool unterstrichen)
{
    p.setFontSize(größe);
    p.setFontBold(fett);
    p.setFontUnderline(unterstrichen);
    p.setCurrentY(y);
    p.Print(text);
    return p.CurrentY();
}

// Draws four separate edges in the printer's current coordinates, without filling the area.
void SeitenRahmen(platform::print::Printer& p, double links, double oben, double rechts, double unten)
{
    p.Line(links, oben, rechts, oben);
    p.Line(links, oben, links, unten);
    p.Line(links, unten, rechts, unten);
    p.Line(rechts, unten, rechts, oben);
}

} // namespace listenvorlage
