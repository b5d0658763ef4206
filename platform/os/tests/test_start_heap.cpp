// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/start_heap.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

using namespace platform::os;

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
