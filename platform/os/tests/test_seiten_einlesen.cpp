// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/seiten_einlesen.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace platform::os;

namespace
{

std::size_t seite()
{
    return std::size_t(::sysconf(_SC_PAGESIZE));
}

/// Which pages of the range are in memory.
std::vector<bool> geladen(const char* anfang, std::size_t seiten)
{
    std::vector<unsigned char> karte(seiten);
    EXPECT_EQ(::mincore(const_cast<char*>(anfang), seiten * seite(), karte.data()), 0);
    std::vector<bool> ergebnis;
    for (unsigned char c : karte)
        ergebnis.push_back((c & 1) != 0);
    return ergebnis;
}

/// A fresh mapping of `seiten` pages, none of them in memory yet.
struct Bereich
{
    std::size_t seiten;
    char* anfang;
    explicit Bereich(std::size_t n)
        : seiten(n)
        , anfang(static_cast<char*>(
              ::mmap(nullptr, n * seite(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)))
    { }
    ~Bereich() { ::munmap(anfang, seiten * seite()); }
};

} // namespace

TEST(SeitenEinlesen, SchreibtDieGanzenSeitenEinUndLässtDieInhalte)
{
    if (::madvise(nullptr, 0, 23) != 0)
        GTEST_SKIP() << "Der Kern kennt MADV_POPULATE_WRITE nicht.";
    struct Fall
    {
        const char* name;
        std::size_t vonSeite; // where the range begins, in pages
        std::size_t versatz; // bytes into that page
        std::size_t länge;
        std::vector<bool> erwartet; // pages 0..5 in memory afterwards (page 1 was written before)
    };
    const std::size_t s = seite();
    const Fall fälle[] = {
        {"ganze Seiten", 2, 0, 3 * s, {false, true, true, true, true, false}},
        {"angefangene Seiten an beiden Enden", 1, 100, 3 * s, {false, true, true, true, false, false}},
        {"weniger als eine Seite", 2, 10, s - 20, {false, true, false, false, false, false}},
        {"leer", 2, 0, 0, {false, true, false, false, false, false}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Bereich b(6);
        ASSERT_NE(b.anfang, MAP_FAILED);
        // A page the caller has written already keeps what it holds.
        for (std::size_t i = 0; i < s; ++i)
            b.anfang[s + i] = char(i % 251);
        SeitenImHintergrundEinlesen(b.anfang + f.vonSeite * s + f.versatz, f.länge);
        SeitenEinlesenAbwarten();
        EXPECT_EQ(geladen(b.anfang, 6), f.erwartet);
        for (std::size_t i = 0; i < s; ++i)
            ASSERT_EQ(b.anfang[s + i], char(i % 251)) << i;
        for (std::size_t i = 2 * s; i < 6 * s; ++i)
            ASSERT_EQ(b.anfang[i], 0) << i;
    }
}

TEST(SeitenEinlesen, EinBereichDerVorherFreigegebenWirdSchadetNicht)
{
    // The range goes back to the system before the thread reaches it: it writes nothing there.
    auto* b = new Bereich(64);
    ASSERT_NE(b->anfang, MAP_FAILED);
    SeitenImHintergrundEinlesen(b->anfang, 64 * seite());
    delete b;
    SeitenEinlesenAbwarten();
    Bereich neu(64);
    ASSERT_NE(neu.anfang, MAP_FAILED);
    for (std::size_t i = 0; i < 64 * seite(); i += 97)
        ASSERT_EQ(neu.anfang[i], 0) << i;
}

TEST(SeitenEinlesen, GroßeBereicheInStückenBisZumEndeOderZurLücke)
{
    if (::madvise(nullptr, 0, 23) != 0)
        GTEST_SKIP() << "Der Kern kennt MADV_POPULATE_WRITE nicht.";
    const std::size_t s = seite();
    // More than one piece, beginning and ending inside a page.
    Bereich b(300);
    ASSERT_NE(b.anfang, MAP_FAILED);
    EXPECT_TRUE(SeitenEinlesen(b.anfang + 10, 299 * s));
    std::vector<bool> erwartet(300, true);
    erwartet[0] = false;
    erwartet[299] = false;
    EXPECT_EQ(geladen(b.anfang, 300), erwartet);
    EXPECT_FALSE(SeitenEinlesen(b.anfang + 10, s - 20));

    // A hole in the middle: false, the pieces before it are in memory.
    Bereich l(300);
    ASSERT_NE(l.anfang, MAP_FAILED);
    ASSERT_EQ(::munmap(l.anfang + 200 * s, 10 * s), 0);
    EXPECT_FALSE(SeitenEinlesen(l.anfang, 300 * s));
    EXPECT_EQ(geladen(l.anfang, 64), std::vector<bool>(64, true));
}

TEST(SeitenEinlesen, StückeDerGewünschtenGrößeSchreibenJedeSeiteEin)
{
    if (::madvise(nullptr, 0, 23) != 0)
        GTEST_SKIP() << "Der Kern kennt MADV_POPULATE_WRITE nicht.";
    const std::size_t s = seite();
    struct Fall
    {
        const char* name;
        std::size_t stück;
    };
    // 100 pages beginning and ending inside a page: the last piece is cut short by the range's end.
    const Fall fälle[] = {
        {"eine Seite", s},
        {"weniger als eine Seite", 100},
        {"kein Vielfaches einer Seite", 3 * s + 17},
        {"acht Seiten", 8 * s},
        {"größer als der Bereich", 1000 * s},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Bereich b(102);
        ASSERT_NE(b.anfang, MAP_FAILED);
        const std::size_t beschrieben[] = {1, 9, 100};
        for (std::size_t seitenNr : beschrieben)
            b.anfang[seitenNr * s + 5] = char(seitenNr);
        EXPECT_TRUE(SeitenEinlesen(b.anfang + s + 10, 100 * s, f.stück));
        std::vector<bool> erwartet(102, true);
        erwartet[0] = false;
        erwartet[101] = false;
        EXPECT_EQ(geladen(b.anfang, 102), erwartet);
        for (std::size_t seitenNr : beschrieben)
            EXPECT_EQ(b.anfang[seitenNr * s + 5], char(seitenNr)) << seitenNr;
        EXPECT_EQ(b.anfang[50 * s], 0);
    }
}

TEST(SeitenEinlesen, StückeMitPausenNebenEinemFadenDerDieAbbildungÄndert)
{
    if (::madvise(nullptr, 0, 23) != 0)
        GTEST_SKIP() << "Der Kern kennt MADV_POPULATE_WRITE nicht.";
    const std::size_t s = seite();
    // Sixteen pieces and a half, with written pages in the first, a middle and the last piece.
    const std::size_t seiten = 16 * 64 + 32;
    Bereich b(seiten);
    ASSERT_NE(b.anfang, MAP_FAILED);
    const std::size_t beschrieben[] = {3, 64 * 7 + 1, seiten - 2};
    for (std::size_t seitenNr : beschrieben)
        for (std::size_t i = 0; i < s; i += 61)
            b.anfang[seitenNr * s + i] = char((seitenNr + i) % 253);
    // Another thread maps and unmaps all the while, as a start loading libraries and growing its
    // heap does.
    std::atomic<bool> ende {false};
    std::thread abbilden([&ende, s] {
        while (!ende.load()) {
            void* p = ::mmap(nullptr, 4 * s, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (p != MAP_FAILED)
                ::munmap(p, 4 * s);
        }
    });
    const int schlupfVorher = ::prctl(PR_GET_TIMERSLACK, 0UL, 0UL, 0UL, 0UL);
    EXPECT_TRUE(SeitenEinlesen(b.anfang, seiten * s));
    // The pauses' timer slack is the caller's again.
    EXPECT_EQ(::prctl(PR_GET_TIMERSLACK, 0UL, 0UL, 0UL, 0UL), schlupfVorher);
    ende.store(true);
    abbilden.join();
    EXPECT_EQ(geladen(b.anfang, seiten), std::vector<bool>(seiten, true));
    for (std::size_t seitenNr : beschrieben)
        for (std::size_t i = 0; i < s; i += 61)
            ASSERT_EQ(b.anfang[seitenNr * s + i], char((seitenNr + i) % 253)) << seitenNr << " " << i;
}

TEST(SeitenEinlesen, KeinFadenFürEinenBereichDessenSeitenDaSind)
{
    const std::size_t s = seite();
    struct Fall
    {
        const char* name;
        std::size_t beschriebenVon; // pages 0..7 written before, [von, bis)
        std::size_t beschriebenBis;
        std::size_t versatz; // the range: from this byte ...
        std::size_t länge; // ... this many bytes
        bool da;
    };
    const Fall fälle[] = {
        {"alle Seiten beschrieben", 0, 8, 0, 8 * s, true},
        {"keine Seite beschrieben", 0, 0, 0, 8 * s, false},
        {"die letzte Seite fehlt", 0, 7, 0, 8 * s, false},
        {"die erste Seite fehlt", 1, 8, 0, 8 * s, false},
        // Only pages lying wholly inside count: the unwritten pages 0 and 7 are cut at.
        {"angefangene Seiten an beiden Enden", 1, 7, s - 5, 6 * s + 10, true},
        {"keine ganze Seite", 0, 8, 10, s - 20, false},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Bereich b(8);
        ASSERT_NE(b.anfang, MAP_FAILED);
        for (std::size_t i = f.beschriebenVon * s; i < f.beschriebenBis * s; i += 64)
            b.anfang[i] = 1;
        EXPECT_EQ(SeitenDa(b.anfang + f.versatz, f.länge), f.da);
        // A thread only where a page is still to be written in.
        const bool faden = SeitenImHintergrundEinlesen(b.anfang + f.versatz, f.länge);
        SeitenEinlesenAbwarten();
        EXPECT_EQ(faden, !f.da && f.länge >= s);
    }
    // A range not mapped is not there.
    void* weg = ::mmap(nullptr, 4 * s, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(weg, MAP_FAILED);
    ASSERT_EQ(::munmap(weg, 4 * s), 0);
    EXPECT_FALSE(SeitenDa(weg, 4 * s));
}
