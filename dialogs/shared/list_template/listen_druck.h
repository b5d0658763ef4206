// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform::print
{
class Printer;
} // namespace platform::print

/// How the list dialogs print their lists: a line of text in a size and style, the page frame.
namespace listenvorlage
{

/// A line of a list print: the text at `y` (at the printer's CurrentX) in the size and style
/// given; the position below it.
double DruckZeile(
    platform::print::Printer& p, const QString& text, double y, double größe, bool fett, bool unterstrichen);

/// The frame of a list print's page: top, left and bottom edge, then the right edge upwards.
void SeitenRahmen(platform::print::Printer& p, double links, double oben, double rechts, double unten);

} // namespace listenvorlage
