// SPDX-License-Identifier: GPL-3.0-or-later
// The worker threads: every piece of work runs once, whether the threads are busy, waiting a
// moment for the next or asleep, and their end finishes what was handed in.
#include "platform/server/arbeiter_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using platform::server::ArbeiterPool;

namespace
{

TEST(ArbeiterPool, JedeArbeitLäuftGenauEinmal)
{
    constexpr int Erzeuger = 4;
    constexpr int JeErzeuger = 2000;
    std::vector<std::atomic<int>> gelaufen(Erzeuger * JeErzeuger);
    std::atomic<int> fertig {0};
    {
        ArbeiterPool pool(3);
        std::vector<std::thread> erzeuger;
        for (int e = 0; e < Erzeuger; ++e) {
            erzeuger.emplace_back([&, e] {
                for (int i = 0; i < JeErzeuger; ++i) {
                    pool.ausführen([&, n = e * JeErzeuger + i] {
                        ++gelaufen[size_t(n)];
                        ++fertig;
                    });
                    // Now and then a pause longer than the threads wait before they sleep,
                    // so that work also comes to sleeping threads.
                    if (i % 500 == 499)
                        std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            });
        }
        for (std::thread& t : erzeuger)
            t.join();
        const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (fertig < Erzeuger * JeErzeuger && std::chrono::steady_clock::now() < bis)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(fertig.load(), Erzeuger * JeErzeuger) << "before the pool ends";
    }
    for (size_t n = 0; n < gelaufen.size(); ++n)
        ASSERT_EQ(gelaufen[n].load(), 1) << "work " << n;
}

TEST(ArbeiterPool, EinzelneArbeitNachDemEinschlafenLäuftSofort)
{
    ArbeiterPool pool(2);
    for (int runde = 0; runde < 20; ++runde) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1)); // all asleep again
        std::atomic<bool> gelaufen {false};
        pool.ausführen([&] { gelaufen = true; });
        const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!gelaufen && std::chrono::steady_clock::now() < bis)
            std::this_thread::yield();
        ASSERT_TRUE(gelaufen) << "round " << runde;
    }
}

TEST(ArbeiterPool, EndeErledigtWasNochWartet)
{
    std::atomic<int> gelaufen {0};
    {
        ArbeiterPool pool(1);
        // The one thread is busy with the first; the others wait in the queue for the end.
        pool.ausführen([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ++gelaufen;
        });
        for (int i = 0; i < 10; ++i)
            pool.ausführen([&] { ++gelaufen; });
    }
    EXPECT_EQ(gelaufen.load(), 11);
}

} // namespace
