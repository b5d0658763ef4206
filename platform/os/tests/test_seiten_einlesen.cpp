// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/seiten_einlesen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <sys/mman.h>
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

/// Fresh anonymous memory of `seiten` pages, none of them in memory yet.
struct Bereich
{
    explicit Bereich(std::size_t seiten, int schutz = PROT_READ | PROT_WRITE)
        : länge(seiten * seite())
        , anfang(static_cast<char*>(::mmap(nullptr, länge, schutz, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)))
    { }
    ~Bereich() { ::munmap(anfang, länge); }
    Bereich(const Bereich&) = delete;
    Bereich& operator=(const Bereich&) = delete;

    /// Which pages are in memory.
    std::vector<bool> geladen() const
    {
        std::vector<unsigned char> karte(länge / seite());
        std::vector<bool> ergebnis(karte.size());
        if (::mincore(anfang, länge, karte.data()) == 0)
            for (std::size_t i = 0; i < karte.size(); ++i)
                ergebnis[i] = karte[i] & 1;
        return ergebnis;
    }

    std::size_t länge;
    char* anfang;
};

bool kernelKannEinlesen()
{
    Bereich probe(1);
    return SeitenEinlesen(probe.anfang, probe.länge);
}

} // namespace

TEST(SeitenEinlesen, LiestNurGanzeSeitenEinUndLässtIhrenInhalt)
{
    if (!kernelKannEinlesen())
        GTEST_SKIP() << "the kernel cannot write pages in (before Linux 5.14)";
    Bereich b(8);
    ASSERT_NE(b.anfang, MAP_FAILED);
    // The fourth page holds something already: it stays as it is.
    std::memset(b.anfang + 3 * seite(), 0x5a, seite());
    // From the middle of the first page to the middle of the seventh: pages 2 to 6 are whole.
    ASSERT_TRUE(SeitenEinlesen(b.anfang + seite() / 2, 6 * seite()));
    const std::vector<bool> geladen = b.geladen();
    const std::vector<bool> erwartet {false, true, true, true, true, true, false, false};
    EXPECT_EQ(geladen, erwartet);
    for (std::size_t i = 0; i < seite(); ++i)
        ASSERT_EQ(static_cast<unsigned char>(b.anfang[3 * seite() + i]), 0x5a) << i;
    for (std::size_t i = seite(); i < 3 * seite(); ++i)
        ASSERT_EQ(b.anfang[i], 0) << i;
}

TEST(SeitenEinlesen, OhneGanzeSeiteOderSchreibbarenSpeicherNicht)
{
    Bereich b(2);
    ASSERT_NE(b.anfang, MAP_FAILED);
    struct Fall
    {
        const char* was;
        const void* anfang;
        std::size_t länge;
    };
    const Fall fälle[] = {
        {"nichts", nullptr, 4 * seite()},
        {"leer", b.anfang, 0},
        {"weniger als eine Seite", b.anfang + 1, seite()},
        {"über das Ende der Adressen", b.anfang, ~std::size_t(0)},
    };
    for (const Fall& f : fälle) {
        EXPECT_FALSE(SeitenEinlesen(f.anfang, f.länge)) << f.was;
        EXPECT_FALSE(SeitenImHintergrundEinlesen(f.anfang, f.länge)) << f.was;
    }
    EXPECT_EQ(b.geladen(), (std::vector<bool> {false, false}));
    Bereich lesbar(2, PROT_READ);
    ASSERT_NE(lesbar.anfang, MAP_FAILED);
    EXPECT_FALSE(SeitenEinlesen(lesbar.anfang, lesbar.länge));
}

TEST(SeitenEinlesen, ImHintergrundSindDieSeitenBaldDa)
{
    if (!kernelKannEinlesen())
        GTEST_SKIP() << "the kernel cannot write pages in (before Linux 5.14)";
    Bereich b(64);
    ASSERT_NE(b.anfang, MAP_FAILED);
    ASSERT_TRUE(SeitenImHintergrundEinlesen(b.anfang, b.länge));
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const auto alleDa = [&] {
        const std::vector<bool> geladen = b.geladen();
        return std::find(geladen.begin(), geladen.end(), false) == geladen.end();
    };
    while (!alleDa() && std::chrono::steady_clock::now() < frist)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::vector<bool> geladen = b.geladen();
    EXPECT_EQ(geladen, std::vector<bool>(64, true));
}
