// SPDX-License-Identifier: GPL-3.0-or-later
// The worker threads open their database connections when the pool starts, and serve their
// calls on them.
#include "platform/server/arbeiter_pool.h"
#include "platform/server/datenbank.h"
#include "server_fixture.h"

#include <QSqlQuery>

#include <future>
#include <latch>
#include <mutex>
#include <set>
#include <thread>

using namespace platform::server;
using servertest::Backend;
using servertest::ServerTest;

namespace
{

// Start function and work both run on the pool's own threads, so their ids can be compared: a task
// served by a thread that skipped its start would give an id missing from gestartet.
TEST(ArbeiterPoolStart, JederThreadLäuftDenStartVorDerErstenArbeit)
{
    std::mutex sperre;
    std::set<std::thread::id> gestartet;
    int aufrufe = 0;
    // Four threads may run this at the same time, hence the lock around the set and the counter.
    // Both are declared before the pool and so outlive its threads.
    ArbeiterPool pool(4, [&] {
        const std::lock_guard l(sperre);
        gestartet.insert(std::this_thread::get_id());
        ++aufrufe;
    });
    // The constructor returned: every thread has run its start, once.
    {
        const std::lock_guard l(sperre);
        EXPECT_EQ(aufrufe, 4);
        EXPECT_EQ(gestartet.size(), 4u);
    }
    std::vector<std::future<std::thread::id>> arbeit;
    for (int i = 0; i < 20; ++i) {
        // The shared pointer keeps the promise alive until the task has set it; the loop variable
        // itself is gone after each round.
        auto versprechen = std::make_shared<std::promise<std::thread::id>>();
        arbeit.push_back(versprechen->get_future());
        pool.ausführen([versprechen] { versprechen->set_value(std::this_thread::get_id()); });
    }
    for (auto& a : arbeit)
        EXPECT_TRUE(gestartet.contains(a.get()));
    EXPECT_EQ(aufrufe, 4);
}

TEST(ArbeiterPoolStart, OhneStartArbeitetDerPoolWieZuvor)
{
    ArbeiterPool pool(2);
    std::promise<int> ergebnis;
    pool.ausführen([&] { ergebnis.set_value(42); });
    EXPECT_EQ(ergebnis.get_future().get(), 42);
}

TEST(ArbeiterPoolStart, DerZuletztEingeschlafeneThreadNimmtDieNächsteArbeit)
{
    ArbeiterPool pool(4);
    // Without this wait a worker still on its way to sleep could leave the next task to another
    // thread, and the count of ids below would depend on timing.
    const auto alleSchlafen = [&pool] {
        while (pool.schlafende() < pool.anzahl())
            std::this_thread::yield();
    };
    std::set<std::thread::id> threads;
    for (int i = 0; i < 20; ++i) {
        alleSchlafen();
        std::promise<std::thread::id> wer;
        pool.ausführen([&wer] { wer.set_value(std::this_thread::get_id()); });
        threads.insert(wer.get_future().get());
    }
    // One call after the other: all on the thread that served the one before.
    EXPECT_EQ(threads.size(), 1u);
    // Work handed in together still wakes as many threads as it needs.
    alleSchlafen();
    // Each of the four tasks blocks here until the others have arrived, so one thread cannot take
    // two of them and four different ids are needed to get past the latch.
    std::latch alleDa(4);
    std::mutex sperre;
    std::set<std::thread::id> zugleich;
    for (int i = 0; i < 4; ++i)
        pool.ausführen([&] {
            {
                const std::lock_guard l(sperre);
                zugleich.insert(std::this_thread::get_id());
            }
            alleDa.arrive_and_wait();
        });
    alleDa.wait();
    // The workers leave the latch before it goes out of scope.
    alleSchlafen();
    EXPECT_EQ(zugleich.size(), 4u);
}

using ArbeiterVerbindung = ServerTest;

TEST_P(ArbeiterVerbindung, AufrufeLaufenAufDerBeimStartGeöffnetenVerbindung)
{
    std::mutex sperre;
    std::set<const Datenbank*> geöffnet;
    {
        // Each worker asks for db() on its own thread. Three different addresses in the set mean
        // that each thread got a Datenbank of its own.
        ArbeiterPool pool(3, [&] {
            Datenbank& db = Server::instanz().db();
            db.aufwärmen();
            const std::lock_guard l(sperre);
            geöffnet.insert(&db);
        });
        ASSERT_EQ(geöffnet.size(), 3u);
        std::vector<std::future<std::pair<const Datenbank*, qlonglong>>> arbeit;
        for (int i = 0; i < 12; ++i) {
            auto versprechen = std::make_shared<std::promise<std::pair<const Datenbank*, qlonglong>>>();
            arbeit.push_back(versprechen->get_future());
            pool.ausführen([versprechen] {
                Datenbank& db = Server::instanz().db();
                QSqlQuery q = db.ausführen(QStringLiteral("SELECT count(*) FROM \"Benutzer\""));
                // An empty result gives -1 instead of a read from a missing row, and the check for
                // more than 0 then fails.
                versprechen->set_value({&db, q.next() ? q.value(0).toLongLong() : -1});
            });
        }
        // get() waits for each task, so the answers are in before the pool ends.
        for (auto& a : arbeit) {
            const auto [db, benutzer] = a.get();
            EXPECT_TRUE(geöffnet.contains(db));
            EXPECT_GT(benutzer, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Backends, ArbeiterVerbindung, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);

} // namespace
