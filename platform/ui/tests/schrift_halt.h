// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// fontconfig's FcInit with a hold in front of it, in a library of the test that lies between the
// UI library and fontconfig in the search order: the UI library's call of fontconfig's FcInit
// comes here first. While the hold is on, the first call (the font thread's load) stops here
// until the hold is released; a further call that comes meanwhile is counted and goes on to
// fontconfig at once.

extern "C" {
/// Turns the hold on; the next FcInit stops until `SchriftHaltFreigeben`.
void SchriftHaltSetzen();
/// Waits up to `ms` milliseconds for an FcInit to stop at the hold; whether one did.
bool SchriftHaltErreicht(int ms);
/// Releases the held FcInit and turns the hold off.
void SchriftHaltFreigeben();
/// How many FcInit calls came while another was held.
int SchriftHaltAndereAufrufe();
/// How many FcInit calls came here in all.
int SchriftHaltAufrufe();
}
