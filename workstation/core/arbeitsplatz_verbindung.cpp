// SPDX-License-Identifier: GPL-3.0-or-later
// The connection check and reconnect wait of LocalSession.SessionFreigabe.
#include "workstation/core/arbeitsplatz.h"

namespace workstation
{

void Arbeitsplatz::SessionFreigabe()
{
    auto warten = [this](int ms) {
        if (system.warten)
            system.warten(ms);
    };
    if (SessionAktuellPrüfen()) {
        angemeldet = true;
        return;
    }
    angemeldet = false;
    if (!wartungsBenutzer) {
        // One quiet retry after 2 s before the user sees anything.
        warten(2000);
        if (SessionAktuellPrüfen()) {
            angemeldet = true;
            return;
        }
    }
    // A call that enters while an outer call waits goes on with the stored try and limit; only
    // the call that opened the window closes it again.
    bool geöffnet = false;
    if (!wiederverbindung.fensterOffen) {
        wiederverbindung.fensterOffen = true;
        geöffnet = true;
        wiederverbindung.versuch = 1;
        wiederverbindung.grenze = gestarteteDialoge.leer() ? 20 : 60;
        if (oberflaeche.hauptfensterAktivieren)
            oberflaeche.hauptfensterAktivieren(false);
        if (oberflaeche.warteFensterOeffnen)
            oberflaeche.warteFensterOeffnen();
    }
    bool erfolg = false;
    int versuch = wiederverbindung.versuch;
    const int grenze = wiederverbindung.grenze;
    while (versuch <= grenze) {
        wiederverbindung.versuch = versuch;
        if (oberflaeche.warteFensterVersuch)
            oberflaeche.warteFensterVersuch(versuch, grenze);
        warten(3000);
        const qint64 frist = system.uhrMs() + 3000;
        if (SessionAktuellPrüfen()) {
            erfolg = true;
            break;
        }
        // A question that took longer than 3 s counts as three tries, while enough are left.
        if (system.uhrMs() > frist && versuch < grenze - 2)
            versuch += 3;
        else
            versuch += 1;
    }
    if (!erfolg) {
        ServerNichtErreicht();
        return;
    }
    if (geöffnet) {
        if (oberflaeche.warteFensterErfolg)
            oberflaeche.warteFensterErfolg();
        if (oberflaeche.hauptfensterAktivieren)
            oberflaeche.hauptfensterAktivieren(true);
        wiederverbindung.fensterOffen = false;
    }
    angemeldet = true;
}

} // namespace workstation
