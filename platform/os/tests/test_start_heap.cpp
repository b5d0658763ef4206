// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/seiten_einlesen.h"
#include "platform/os/start_heap.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

using namespace platform::os;

// Checks how large a heap the program asks for at start and how that heap later grows for a window
// picture. The size comes in KiB from TESSARO_START_HEAP_KB; unset, negative or non-numeric values
// expect 2048 KiB, while 0 stays 0. The second test compares sbrk(0) before and after each step.
// Both tests unset the variable, because the environment belongs to the whole process.
TEST(StartHeap, DieGrößeAusDerUmgebung)
{
    struct Fall
    {
        const char* wert;
        std::size_t bytes;
    };
    const Fall fälle[] = {
        {nullptr, 2048 * 1024},
        {"0", 0},
        {"512", 512 * 1024},
        {"-4", 2048 * 1024},
        {"viel", 2048 * 1024},
    };
    for (const Fall& f : fälle) {
        if (f.wert == nullptr)
            qunsetenv("TESSARO_START_HEAP_KB");
        else
            qputenv("TESSARO_START_HEAP_KB", f.wert);
        EXPECT_EQ(StartHeapBytes(), f.bytes) << (f.wert ? f.wert : "(nicht gesetzt)");
    }
    qunsetenv("TESSARO_START_HEAP_KB");
}

TEST(StartHeap, EinFensterbildBekommtRaumNurWoDerStartEinenVorratMachte)
{
    constexpr std::size_t Bild = 3 * 1024 * 1024;
    // No store made: a program without the start's heap keeps its heap as it is.
    void* ende = ::sbrk(0);
    StartHeapFensterBild(Bild);
    // Has to be checked before StartHeapVorbereiten(), which makes the store that growth depends
    // on.
    EXPECT_EQ(::sbrk(0), ende);

    qputenv("TESSARO_START_HEAP_KB", "256");
    StartHeapVorbereiten();
    qunsetenv("TESSARO_START_HEAP_KB");
    ende = ::sbrk(0);
    // keepcost is the free room at the heap's top.
    if (::mallinfo2().keepcost < 128 * 1024)
        GTEST_SKIP() << "the allocator does not grow the heap by brk";

    // The room at the top, its pages written in on a thread; the picture comes from there.
    StartHeapFensterBild(Bild);
    char* const neuesEnde = static_cast<char*>(::sbrk(0));
    ASSERT_GE(neuesEnde, static_cast<char*>(ende) + Bild);
    SeitenEinlesenAbwarten();
    EXPECT_TRUE(SeitenDa(ende, std::size_t(neuesEnde - static_cast<char*>(ende))));
    auto* bild = static_cast<char*>(std::malloc(Bild));
    ASSERT_NE(bild, nullptr);
    // The block may begin in free room below the old end, so only its end is bounded.
    EXPECT_LE(bild + Bild, neuesEnde);
    EXPECT_GE(bild + Bild, static_cast<char*>(ende));
    std::free(bild);
}
