// SPDX-License-Identifier: GPL-3.0-or-later
// A program linked as the dialog programs are (the library before fontconfig, which it reaches
// through Qt only): Qt's first font waits for the configuration the thread loads. The thread's
// load is held (schrift_halt.h) until Qt's first font is seen waiting, so that the test does not
// depend on which of the two comes first.
#include "platform/os/start_heap.h"
#include "platform/ui/schrift_vorbereitung.h"
#include "schrift_halt.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <dlfcn.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using namespace platform::ui;

namespace
{

/// Whether the main thread sleeps in a futex, as a wait on a condition does.
bool hauptfadenWartet()
{
    const QString task = QStringLiteral("/proc/self/task/%1/").arg(::getpid());
    QFile stat(task + QStringLiteral("stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray s = stat.readAll();
    const qsizetype klammer = s.lastIndexOf(')');
    if (klammer < 0 || s.mid(klammer + 2, 1) != "S")
        return false;
    QFile aufruf(task + QStringLiteral("syscall"));
    if (!aufruf.open(QIODevice::ReadOnly))
        return false;
    return aufruf.readAll().split(' ').value(0).trimmed() == QByteArray::number(SYS_futex);
}

} // namespace

TEST(SchriftVorbereitungVorgeschaltet, QtsErsteSchriftWartetAufDieLadungAmFaden)
{
    void* fontconfig = ::dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(fontconfig, nullptr);
    // The search order reaches the library's FcInit before fontconfig's.
    EXPECT_NE(::dlsym(fontconfig, "FcInit"), ::dlsym(RTLD_DEFAULT, "FcInit"));
    ::dlclose(fontconfig);
    // The thread's load stops at the hold, before fontconfig's FcInit.
    SchriftHaltSetzen();
    SchriftenVorbereitungStarten();
    ASSERT_TRUE(SchriftHaltErreicht(30000)) << "Die Ladung am Faden erreicht fontconfigs FcInit nicht.";
    // The load is released once the main thread is seen waiting for it (or Qt's FcInit went on
    // to fontconfig without waiting, which the test then reports).
    std::atomic<bool> gewartet {false};
    std::thread wächter([&gewartet] {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int nacheinander = 0;
        while (SchriftHaltAndereAufrufe() == 0 && std::chrono::steady_clock::now() < ende) {
            nacheinander = hauptfadenWartet() ? nacheinander + 1 : 0;
            if (nacheinander == 3) {
                gewartet = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        SchriftHaltFreigeben();
    });
    // So the start does not wait before its first window ...
    SchriftenVorbereitungVorDemErstenFenster();
    EXPECT_FALSE(SchriftenVorbereitet());
    // ... and the first font Qt loads does, instead of loading a configuration of its own.
    EXPECT_GT(QFontMetrics(QFont()).height(), 0);
    wächter.join();
    EXPECT_EQ(SchriftHaltAndereAufrufe(), 0) << "Qts erstes FcInit wartete nicht auf die Ladung am Faden.";
    EXPECT_TRUE(gewartet);
    EXPECT_GE(SchriftHaltAufrufe(), 2);
    EXPECT_TRUE(SchriftenVorbereitet());
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    // The heap's store is topped up at the first form's load only.
    platform::os::StartHeapAuffüllen();
    void* ende = ::sbrk(0);
    platform::os::StartHeapAuffüllen();
    EXPECT_EQ(::sbrk(0), ende);
}
