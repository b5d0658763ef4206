// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every benchmark program: from before `main` on, a box ends the program with the
// box's text on the error output instead of waiting for a person (bench/kasten_abbruch.h).
#include "bench/kasten_abbruch.h"

namespace
{

const bool kastenAbbruchEingerichtet = (tessaro::bench::KastenAbbruchEinrichten(), true);

} // namespace
