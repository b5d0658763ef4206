// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/start_heap.h"

#include "platform/os/heap_vorrat.h"
#include "platform/os/seiten_einlesen.h"

#include <QtGlobal>

#include <mutex>
#include <thread>

namespace platform::os
{

namespace
{

/// The thread writing the store in; a program that ends before it finished lets it finish.
struct StartHeap
{
    std::mutex sperre;
    bool vorbereitet = false;
    bool angelegt = false;
    bool aufgefüllt = false;
    std::thread faden;
    ~StartHeap()
    {
        if (faden.joinable())
            faden.join();
    }
};

StartHeap& startHeap()
{
    static StartHeap h;
    return h;
}

/// The pieces of the first store: while it is written in, the main thread makes its
/// QApplication, whose libraries and plugins it maps and protects one call after another, each
/// waiting for the piece under way; a piece of 32 KiB keeps that wait near 10 µs (one of
/// `SeitenStück` about 0.1 ms). The top-up keeps the usual pieces: small ones there, where the
/// form's load follows, made the start slower, the thread getting ahead of the first paint later.
constexpr std::size_t ErstesStück = 32 * 1024;

void einlesenStarten(StartHeap& h, const HeapVorrat& vorrat, std::size_t stück)
{
    if (vorrat.länge > 0)
        h.faden = std::thread([vorrat, stück] { HeapVorratEinlesen(vorrat, stück); });
}

} // namespace

void StartHeapVorbereiten()
{
    StartHeap& h = startHeap();
    const std::lock_guard<std::mutex> gesperrt(h.sperre);
    if (h.vorbereitet)
        return;
    h.vorbereitet = true;
    // The main thread's first allocations come from the prepared top; the thread writes its
    // pages in ahead of them (a page it reaches first costs the main thread no fault).
    const HeapVorrat vorrat = HeapVorratAnlegen(StartHeapBytes());
    h.angelegt = vorrat.länge > 0;
    einlesenStarten(h, vorrat, ErstesStück);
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
    StartHeap& h = startHeap();
    const std::lock_guard<std::mutex> gesperrt(h.sperre);
    // Once, where the start made a store: the form is built, its load and first paint follow.
    if (!h.faden.joinable() || h.aufgefüllt)
        return;
    h.aufgefüllt = true;
    h.faden.join();
    einlesenStarten(h, HeapVorratAuffüllen(StartHeapBytes()), SeitenStück);
}

void StartHeapFensterBild(std::size_t bytes)
{
    StartHeap& h = startHeap();
    const std::lock_guard<std::mutex> gesperrt(h.sperre);
    if (!h.angelegt)
        return;
    // A thread beside the store's own: the store's may still be at work, and waiting for it
    // here would cost the main thread what the room is to spare it.
    const HeapVorrat raum = HeapVorratFürBlock(bytes);
    SeitenImHintergrundEinlesen(raum.anfang, raum.länge);
}

} // namespace platform::os
