// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

class QWidget;

namespace platform::ui
{
class Shape;
}

namespace workstation
{

/// The three shapes of the logo bar along the left edge of the login window and the logoff
/// notice: dark grey, white and blue from top to bottom.
using LogoLeiste = std::array<platform::ui::Shape*, 3>;

/// Creates the bar's shapes as free children of `fenster` (outside its layout); shape 0 starts
/// at `oben` pixels, the caller then lays them out with `LogoLeisteAnordnen`.
LogoLeiste logoLeisteAnlegen(QWidget* fenster, int oben);

/// Lays the bar out over the window's inner height below shape 0's top, in twips as drawn:
/// three parts of a third each, left -30 and 100 wide, the middle part 10 twips taller so that
/// no gap shows; each shape's border takes its fill colour.
void LogoLeisteAnordnen(const LogoLeiste& leiste, int innereHöhePixel);

} // namespace workstation
