// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/schrift_vorbereitung.h"

#include "platform/os/start_heap.h"

#include <condition_variable>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <mutex>
#include <thread>

namespace platform::ui
{

namespace
{

/// The loading thread and whether its load has finished; a program that ends before anything
/// waited still lets the load finish.
struct Vorbereitung
{
    std::mutex sperre;
    std::condition_variable geladen;
    bool gestartet = false;
    bool fertig = false;
    std::thread faden;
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

using FcInitFunktion = FcBool (*)();

/// fontconfig's own FcInit, behind the one this library puts in front of it.
FcInitFunktion echtesFcInit()
{
    static const auto echt = reinterpret_cast<FcInitFunktion>(::dlsym(RTLD_NEXT, "FcInit"));
    return echt;
}

} // namespace

} // namespace platform::ui

extern "C" TESSARO_UI_EXPORT FcBool FcInit();

namespace platform::ui
{

namespace
{

/// Whether the program's search order reaches this library's FcInit before fontconfig's (the
/// programs that link this library before fontconfig): then Qt's first call waits itself.
bool fcInitVorgeschaltet()
{
    static const bool vorgeschaltet = ::dlsym(RTLD_DEFAULT, "FcInit") == reinterpret_cast<void*>(&::FcInit);
    return vorgeschaltet;
}

} // namespace

void SchriftenVorbereitungStarten()
{
    Vorbereitung& v = vorbereitung();
    const std::lock_guard<std::mutex> gesperrt(v.sperre);
    if (v.gestartet)
        return;
    v.gestartet = true;
    // Beside it, before the font thread: the heap the start grows into.
    platform::os::StartHeapVorbereiten();
    // FcInit loads the configuration fontconfig hands out as its current one, the one Qt uses.
    v.faden = std::thread([&v] {
        if (const FcInitFunktion echt = echtesFcInit())
            echt();
        else
            FcConfigGetCurrent();
        const std::lock_guard<std::mutex> gesperrt(v.sperre);
        v.fertig = true;
        v.geladen.notify_all();
    });
}

void SchriftenVorbereitungAbwarten()
{
    Vorbereitung& v = vorbereitung();
    std::unique_lock<std::mutex> gesperrt(v.sperre);
    // The loading thread itself never waits for its own load.
    if (!v.gestartet || std::this_thread::get_id() == v.faden.get_id())
        return;
    v.geladen.wait(gesperrt, [&v] { return v.fertig; });
}

void SchriftenVorbereitungVorDemErstenFenster()
{
    if (!fcInitVorgeschaltet())
        SchriftenVorbereitungAbwarten();
}

bool SchriftenVorbereitet()
{
    Vorbereitung& v = vorbereitung();
    const std::lock_guard<std::mutex> gesperrt(v.sperre);
    return v.fertig;
}

} // namespace platform::ui

// Qt's font database begins with FcInit when the program first needs a font (the first text
// laid out, usually while the form is built). Where this definition comes before fontconfig's,
// that first call waits for the load on the thread, however far it has got, instead of building
// a second configuration beside it; until then the main thread builds the form without waiting.
extern "C" TESSARO_UI_EXPORT FcBool FcInit()
{
    platform::ui::SchriftenVorbereitungAbwarten();
    if (const platform::ui::FcInitFunktion echt = platform::ui::echtesFcInit())
        return echt();
    return FcConfigGetCurrent() != nullptr ? FcTrue : FcFalse;
}
