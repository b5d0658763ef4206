// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/heap_vorrat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

using namespace platform::os;

namespace
{

std::size_t seite()
{
    return std::size_t(::sysconf(_SC_PAGESIZE));
}

/// How many pages of the range are in memory.
std::size_t geladeneSeiten(const HeapVorrat& v)
{
    std::vector<unsigned char> karte(v.länge / seite());
    if (::mincore(v.anfang, v.länge, karte.data()) != 0)
        return 0;
    std::size_t n = 0;
    for (unsigned char c : karte)
        n += c & 1;
    return n;
}

bool imVorrat(const HeapVorrat& v, const void* p)
{
    const auto* c = static_cast<const char*>(p);
    return c >= v.anfang && c < v.anfang + v.länge;
}

} // namespace

TEST(HeapVorrat, OhneGrößeBleibtDerHeapWieErIst)
{
    void* vorher = ::sbrk(0);
    const HeapVorrat v = HeapVorratAnlegen(0);
    EXPECT_EQ(v.anfang, nullptr);
    EXPECT_EQ(v.länge, 0u);
    EXPECT_EQ(::sbrk(0), vorher);
    EXPECT_FALSE(HeapVorratEinlesen(v));
}

TEST(HeapVorrat, WächstAufEinmalUndHältSeitenUndInhalteBisZurSpitze)
{
    constexpr std::size_t Größe = 2 * 1024 * 1024;
    const HeapVorrat v = HeapVorratAnlegen(Größe);
    if (v.länge == 0)
        GTEST_SKIP() << "the allocator does not grow the heap by brk";
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(v.anfang) % seite(), 0u);
    EXPECT_GE(v.länge, Größe);
    void* const ende = ::sbrk(0);
    EXPECT_EQ(v.anfang + v.länge, static_cast<char*>(ende));
    const std::size_t seiten = v.länge / seite();
    // Grown, not yet written: the kernel has given it no pages.
    EXPECT_LT(geladeneSeiten(v), seiten / 2);

    // Blocks below the mmap threshold and above what the heap below holds free come from the
    // top, which now ends in the store; their contents stay through the load.
    constexpr std::size_t Block = 120 * 1024;
    // What the top held free below the store (less than the store's growth step, but by the
    // start's own allocations it may hold a block) is taken first.
    std::vector<char*> darunter;
    while (darunter.size() < 4) {
        char* p = static_cast<char*>(std::malloc(Block));
        ASSERT_NE(p, nullptr);
        if (imVorrat(v, p + Block - 1)) {
            std::free(p);
            break;
        }
        darunter.push_back(p);
    }
    std::vector<char*> blöcke;
    for (int i = 0; i < 12; ++i) {
        blöcke.push_back(static_cast<char*>(std::malloc(Block)));
        ASSERT_TRUE(imVorrat(v, blöcke.back() + Block - 1));
        std::memset(blöcke.back(), 'a' + i, Block);
    }
    ASSERT_TRUE(HeapVorratEinlesen(v));
    EXPECT_EQ(geladeneSeiten(v), seiten);
    for (int i = 0; i < 12; ++i)
        for (std::size_t j = 0; j < Block; j += 997)
            ASSERT_EQ(blöcke[std::size_t(i)][j], 'a' + i);

    // Freed again, the last one at the top: the heap keeps its size and its pages.
    for (auto it = blöcke.rbegin(); it != blöcke.rend(); ++it)
        std::free(*it);
    for (char* p : darunter)
        std::free(p);
    EXPECT_EQ(::sbrk(0), ende);
    EXPECT_EQ(geladeneSeiten(v), seiten);
}

TEST(HeapVorrat, AuffüllenWächstNurWoObenWenigerFreiIst)
{
    constexpr std::size_t Frei = 1024 * 1024;
    const HeapVorrat erster = HeapVorratAnlegen(Frei);
    if (erster.länge == 0)
        GTEST_SKIP() << "the allocator does not grow the heap by brk";
    // Enough free at the top: nothing to add.
    void* ende = ::sbrk(0);
    EXPECT_EQ(HeapVorratAuffüllen(Frei / 2).länge, 0u);
    EXPECT_EQ(::sbrk(0), ende);
    EXPECT_EQ(HeapVorratAuffüllen(0).länge, 0u);

    // The store used up: the top grows back to the amount asked for, in one step.
    std::vector<void*> blöcke;
    while (::mallinfo2().keepcost > 200 * 1024)
        blöcke.push_back(std::malloc(100 * 1024));
    const HeapVorrat zweiter = HeapVorratAuffüllen(Frei);
    ASSERT_GT(zweiter.länge, 0u);
    EXPECT_EQ(zweiter.anfang + zweiter.länge, static_cast<char*>(::sbrk(0)));
    EXPECT_GE(::mallinfo2().keepcost, Frei);
    EXPECT_TRUE(HeapVorratEinlesen(zweiter));
    for (void* b : blöcke)
        std::free(b);
}

TEST(HeapVorrat, EinGroßerBlockKommtAusDemHeapUndSeinRaumBleibt)
{
    // Nothing for no block, nor for one too large for the heap.
    void* ende = ::sbrk(0);
    EXPECT_EQ(HeapVorratFürBlock(0).länge, 0u);
    EXPECT_EQ(HeapVorratFürBlock(GrößterHeapBlock).länge, 0u);
    EXPECT_EQ(::sbrk(0), ende);

    // Larger than any threshold malloc starts with or raises by itself.
    constexpr std::size_t Bild = 8 * 1024 * 1024;
    const HeapVorrat raum = HeapVorratFürBlock(Bild);
    if (raum.länge == 0)
        GTEST_SKIP() << "the allocator does not grow the heap by brk";
    EXPECT_GE(raum.länge, Bild);
    ende = ::sbrk(0);
    EXPECT_EQ(raum.anfang + raum.länge, static_cast<char*>(ende));
    // A second window's room grows the top again though the first one's lies free there still;
    // being smaller, it does not lower the threshold for the larger one.
    const HeapVorrat kleiner = HeapVorratFürBlock(Bild / 8);
    ASSERT_GE(kleiner.länge, Bild / 8);
    EXPECT_EQ(kleiner.anfang, raum.anfang + raum.länge);
    ende = ::sbrk(0);
    EXPECT_EQ(kleiner.anfang + kleiner.länge, static_cast<char*>(ende));
    ASSERT_TRUE(HeapVorratEinlesen(raum));

    // The program takes some of the room before the picture comes: the picture outgrows the
    // top, which grows on beyond the room instead of the picture getting a mapping of its own.
    auto* davor = static_cast<char*>(std::malloc(Bild / 4));
    ASSERT_TRUE(imVorrat(raum, davor + Bild / 4 - 1));
    auto* bild = static_cast<char*>(std::malloc(Bild));
    ASSERT_NE(bild, nullptr);
    EXPECT_TRUE(imVorrat(raum, bild));
    EXPECT_LE(bild + Bild, static_cast<char*>(::sbrk(0)));
    std::memset(bild, 'b', Bild);

    // Freed at the top: the heap keeps the room and its pages for the next picture.
    ende = ::sbrk(0);
    std::free(bild);
    std::free(davor);
    EXPECT_EQ(::sbrk(0), ende);
    EXPECT_EQ(geladeneSeiten(raum), raum.länge / seite());
}
