// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/schrift_vorbereitung.h"

#include <fontconfig/fontconfig.h>
#include <thread>

namespace platform::ui
{

namespace
{

/// The loading thread; a program that ends before it waited still lets the load finish.
struct Vorbereitung
{
    std::thread faden;
    bool gestartet = false;
    ~Vorbereitung()
    {
        if (faden.joinable())
            faden.join();
    }
};

Vorbereitung& vorbereitung()
{
    static Vorbereitung v;
    return v;
}

} // namespace

void SchriftenVorbereitungStarten()
{
    Vorbereitung& v = vorbereitung();
    if (v.gestartet)
        return;
    v.gestartet = true;
    // FcInit loads the configuration fontconfig hands out as its current one, the one Qt uses.
    v.faden = std::thread([] { FcInit(); });
}

void SchriftenVorbereitungAbwarten()
{
    Vorbereitung& v = vorbereitung();
    if (v.faden.joinable())
        v.faden.join();
}

} // namespace platform::ui
