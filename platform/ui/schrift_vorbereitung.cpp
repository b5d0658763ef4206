// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/schrift_vorbereitung.h"

#include "platform/os/gebietsschema.h"
#include "platform/os/start_heap.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>

#include <condition_variable>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <mutex>
#include <thread>
#include <utility>

namespace platform::ui
{

namespace
{

/// What the thread does with Qt's font database once fontconfig is loaded.
enum class Datenbank {
    /// Not asked for (yet): the thread waits.
    Offen,
    /// Asked for by `SchriftDatenbankVorbereiten`, not begun.
    Angefordert,
    /// The thread is at it; the QApplication's end waits for it.
    Läuft,
    Fertig,
    /// Not to be done: the QApplication or the program has ended first.
    Abgesagt,
};

/// The loading thread, whether its load has finished and what it does next; a program that ends
/// before anything waited still lets the load finish.
struct Vorbereitung
{
    std::mutex sperre;
    std::condition_variable geändert;
    bool gestartet = false;
    bool fertig = false;
    /// Whether `amAnwendungsEnde` is among Qt's post routines, which Qt forgets once called.
    bool endeVorgemerkt = false;
    Datenbank datenbank = Datenbank::Offen;
    /// Started, joined and destroyed by the main thread only; others compare `fadenId`.
    std::thread faden;
    std::thread::id fadenId;
    ~Vorbereitung()
    {
        {
            const std::lock_guard<std::mutex> gesperrt(sperre);
            if (datenbank == Datenbank::Offen || datenbank == Datenbank::Angefordert)
                datenbank = Datenbank::Abgesagt;
            geändert.notify_all();
        }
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

/// What Qt keeps for all threads and the first text needs before anything else: its font
/// database, every family fontconfig lists. The fallback families it keeps for all threads as
/// well come only with a font's first engine, which Qt keeps per thread: asking for one here
/// would cost this thread more than it spares the main thread, and would keep Qt's font lock
/// that long from a main thread that comes to its first text meanwhile.
void qtsSchriftenVorbereiten()
{
    QFontDatabase::families();
}

/// Runs on the thread: fontconfig's load, then Qt's font database once it is asked for.
void fadenArbeit(Vorbereitung& v)
{
    // FcInit loads the configuration fontconfig hands out as its current one, the one Qt uses.
    if (const FcInitFunktion echt = echtesFcInit())
        echt();
    else
        FcConfigGetCurrent();
    {
        std::unique_lock<std::mutex> gesperrt(v.sperre);
        v.fertig = true;
        v.geändert.notify_all();
        v.geändert.wait(gesperrt, [&v] { return v.datenbank != Datenbank::Offen; });
        if (v.datenbank != Datenbank::Angefordert)
            return;
        v.datenbank = Datenbank::Läuft;
    }
    qtsSchriftenVorbereiten();
    const std::lock_guard<std::mutex> gesperrt(v.sperre);
    v.datenbank = Datenbank::Fertig;
    v.geändert.notify_all();
}

/// Called by the thread's owner with the lock held.
void fadenStarten(Vorbereitung& v)
{
    v.gestartet = true;
    v.faden = std::thread([&v] { fadenArbeit(v); });
    v.fadenId = v.faden.get_id();
}

/// First thing in the QApplication's destructor (Qt's post routines), before Qt takes its font
/// database down: work of the thread's on it not begun is dropped, work under way is waited for.
/// fontconfig's load is waited for too: Qt's font database destroys fontconfig's configuration
/// with it, which must not meet the load still building it on the thread.
void amAnwendungsEnde()
{
    Vorbereitung& v = vorbereitung();
    {
        std::unique_lock<std::mutex> gesperrt(v.sperre);
        v.endeVorgemerkt = false;
        if (v.datenbank == Datenbank::Angefordert) {
            v.datenbank = Datenbank::Abgesagt;
            v.geändert.notify_all();
        }
        if (!v.gestartet || v.fadenId == std::this_thread::get_id())
            return;
        v.geändert.wait(gesperrt, [&v] { return v.fertig; });
        if (v.datenbank != Datenbank::Läuft && v.datenbank != Datenbank::Fertig)
            return;
    }
    // Also after its work: the thread's end still frees what Qt keeps per thread.
    if (v.faden.joinable())
        v.faden.join();
}

/// Puts `amAnwendungsEnde` among Qt's post routines once; called with the lock held.
void endeVormerken(Vorbereitung& v)
{
    if (std::exchange(v.endeVorgemerkt, true))
        return;
    qAddPostRoutine(&amAnwendungsEnde);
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

/// Another thread's FcInit: Qt fills its font database there (its population begins with it),
/// so work the font thread has not begun is dropped.
void datenbankAnderswoGefüllt()
{
    Vorbereitung& v = vorbereitung();
    const std::lock_guard<std::mutex> gesperrt(v.sperre);
    if (v.datenbank != Datenbank::Angefordert || std::this_thread::get_id() == v.fadenId)
        return;
    v.datenbank = Datenbank::Abgesagt;
    v.geändert.notify_all();
}

} // namespace

void SchriftenVorbereitungStarten()
{
    Vorbereitung& v = vorbereitung();
    const std::lock_guard<std::mutex> gesperrt(v.sperre);
    if (v.gestartet)
        return;
    // Before the first thread: the locale QCoreApplication would map the files of while the
    // threads below fault their pages in, each mapping waiting for them.
    platform::os::GebietsschemaÜbernehmen();
    // Beside it, before the font thread: the heap the start grows into.
    platform::os::StartHeapVorbereiten();
    fadenStarten(v);
    // Also where nobody asks for the font database: a QApplication that ends meanwhile.
    endeVormerken(v);
}

void SchriftenVorbereitungAbwarten()
{
    Vorbereitung& v = vorbereitung();
    std::unique_lock<std::mutex> gesperrt(v.sperre);
    // The loading thread itself never waits for its own load.
    if (!v.gestartet || std::this_thread::get_id() == v.fadenId)
        return;
    v.geändert.wait(gesperrt, [&v] { return v.fertig; });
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

void SchriftDatenbankVorbereiten()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const bool vorziehen = qEnvironmentVariable("TESSARO_SCHRIFTDATENBANK_VORZIEHEN") != QLatin1String("0");
    Vorbereitung& v = vorbereitung();
    const std::lock_guard<std::mutex> gesperrt(v.sperre);
    if (v.gestartet)
        endeVormerken(v);
    if (!vorziehen || v.datenbank != Datenbank::Offen)
        return;
    v.datenbank = Datenbank::Angefordert;
    if (!v.gestartet)
        fadenStarten(v);
    endeVormerken(v);
    v.geändert.notify_all();
}

void SchriftDatenbankAbwarten()
{
    Vorbereitung& v = vorbereitung();
    std::unique_lock<std::mutex> gesperrt(v.sperre);
    if (!v.gestartet || std::this_thread::get_id() == v.fadenId)
        return;
    v.geändert.wait(gesperrt, [&v] {
        return v.datenbank == Datenbank::Offen || v.datenbank == Datenbank::Fertig
            || v.datenbank == Datenbank::Abgesagt;
    });
}

bool SchriftDatenbankInArbeit()
{
    Vorbereitung& v = vorbereitung();
    const std::lock_guard<std::mutex> gesperrt(v.sperre);
    return v.datenbank == Datenbank::Angefordert || v.datenbank == Datenbank::Läuft;
}

bool SchriftDatenbankVorbereitet()
{
    Vorbereitung& v = vorbereitung();
    const std::lock_guard<std::mutex> gesperrt(v.sperre);
    return v.datenbank == Datenbank::Fertig;
}

} // namespace platform::ui

// Qt's font database begins with FcInit when the program first needs a font (the first text
// laid out, usually while the form is built). Where this definition comes before fontconfig's,
// that first call waits for the load on the thread, however far it has got, instead of building
// a second configuration beside it; until then the main thread builds the form without waiting.
extern "C" TESSARO_UI_EXPORT FcBool FcInit()
{
    // Qt fills its font database on this thread now: the font thread's turn would come too late
    // and only cost its time.
    platform::ui::datenbankAnderswoGefüllt();
    platform::ui::SchriftenVorbereitungAbwarten();
    if (const platform::ui::FcInitFunktion echt = platform::ui::echtesFcInit())
        return echt();
    return FcConfigGetCurrent() != nullptr ? FcTrue : FcFalse;
}
