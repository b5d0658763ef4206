// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/schrift_vorbereitung.h"

#include "platform/os/heap_vorrat.h"

#include <QtGlobal>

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
    bool heapAufgefüllt = false;
    std::thread faden;
    std::thread heapFaden;
    ~Vorbereitung()
    {
        if (faden.joinable())
            faden.join();
        if (heapFaden.joinable())
            heapFaden.join();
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
    // The main thread's first allocations come from the prepared top; the second thread writes
    // its pages in ahead of them (a page it reaches first costs the main thread no fault).
    const platform::os::HeapVorrat vorrat = platform::os::HeapVorratAnlegen(StartHeapBytes());
    if (vorrat.länge > 0)
        v.heapFaden = std::thread([vorrat] { platform::os::HeapVorratEinlesen(vorrat); });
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

std::size_t StartHeapBytes()
{
    // A message dialog's main heap at its first paint: 2.3 MB (the dispatch log) to 4.6 MB
    // (Quarzel01); pages written in and not used cost more than the faults they spare.
    constexpr qint64 ÜblicheKb = 2048;
    bool gesetzt = false;
    const qint64 kb = qEnvironmentVariableIntValue("TESSARO_START_HEAP_KB", &gesetzt);
    return std::size_t(gesetzt && kb >= 0 ? kb : ÜblicheKb) * 1024;
}

void StartHeapAuffüllen()
{
    Vorbereitung& v = vorbereitung();
    const std::lock_guard<std::mutex> gesperrt(v.sperre);
    // Once, where the start made a store: the form is built, its load and first paint follow.
    if (!v.heapFaden.joinable() || v.heapAufgefüllt)
        return;
    v.heapAufgefüllt = true;
    v.heapFaden.join();
    const platform::os::HeapVorrat vorrat = platform::os::HeapVorratAuffüllen(StartHeapBytes());
    if (vorrat.länge > 0)
        v.heapFaden = std::thread([vorrat] { platform::os::HeapVorratEinlesen(vorrat); });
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
