// SPDX-License-Identifier: GPL-3.0-or-later
// A program linked as the dialog programs are (the library before fontconfig, which it reaches
// through Qt only): Qt's first font waits for the configuration the thread loads.
#include "platform/os/start_heap.h"
#include "platform/ui/schrift_vorbereitung.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

using namespace platform::ui;

TEST(SchriftVorbereitungVorgeschaltet, QtsErsteSchriftWartetAufDieLadungAmFaden)
{
    void* fontconfig = ::dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(fontconfig, nullptr);
    // The search order reaches the library's FcInit before fontconfig's.
    EXPECT_NE(::dlsym(fontconfig, "FcInit"), ::dlsym(RTLD_DEFAULT, "FcInit"));
    ::dlclose(fontconfig);
    SchriftenVorbereitungStarten();
    // So the start does not wait before its first window ...
    SchriftenVorbereitungVorDemErstenFenster();
    // ... and the first font Qt loads does, instead of loading a configuration of its own.
    EXPECT_GT(QFontMetrics(QFont()).height(), 0);
    EXPECT_TRUE(SchriftenVorbereitet());
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    // The heap's store is topped up at the first form's load only.
    platform::os::StartHeapAuffüllen();
    void* ende = ::sbrk(0);
    platform::os::StartHeapAuffüllen();
    EXPECT_EQ(::sbrk(0), ende);
}
