// SPDX-License-Identifier: GPL-3.0-or-later
#include "schrift_halt.h"

#include <chrono>
#include <condition_variable>
#include <dlfcn.h>
#include <mutex>

namespace
{

/// fontconfig's boolean.
using FcBool = int;
constexpr FcBool FcFalse = 0;

struct Halt
{
    std::mutex sperre;
    std::condition_variable geändert;
    bool an = false;
    bool gehalten = false;
    int andere = 0;
    int aufrufe = 0;
};

Halt& halt()
{
    static Halt h;
    return h;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) FcBool FcInit()
{
    static const auto echt = reinterpret_cast<FcBool (*)()>(::dlsym(RTLD_NEXT, "FcInit"));
    Halt& h = halt();
    {
        std::unique_lock<std::mutex> gesperrt(h.sperre);
        ++h.aufrufe;
        if (h.gehalten) {
            ++h.andere;
        } else if (h.an) {
            h.gehalten = true;
            h.geändert.notify_all();
            h.geändert.wait(gesperrt, [&h] { return !h.an; });
            h.gehalten = false;
        }
    }
    return echt ? echt() : FcFalse;
}

__attribute__((visibility("default"))) void SchriftHaltSetzen()
{
    const std::lock_guard<std::mutex> gesperrt(halt().sperre);
    halt().an = true;
}

__attribute__((visibility("default"))) bool SchriftHaltErreicht(int ms)
{
    Halt& h = halt();
    std::unique_lock<std::mutex> gesperrt(h.sperre);
    return h.geändert.wait_for(gesperrt, std::chrono::milliseconds(ms), [&h] { return h.gehalten; });
}

__attribute__((visibility("default"))) void SchriftHaltFreigeben()
{
    Halt& h = halt();
    const std::lock_guard<std::mutex> gesperrt(h.sperre);
    h.an = false;
    h.geändert.notify_all();
}

__attribute__((visibility("default"))) int SchriftHaltAndereAufrufe()
{
    const std::lock_guard<std::mutex> gesperrt(halt().sperre);
    return halt().andere;
}

__attribute__((visibility("default"))) int SchriftHaltAufrufe()
{
    const std::lock_guard<std::mutex> gesperrt(halt().sperre);
    return halt().aufrufe;
}
}
