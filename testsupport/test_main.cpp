// SPDX-License-Identifier: GPL-3.0-or-later
// The one main of every test executable: a QApplication on the offscreen platform (unless the
// environment names another), then GoogleTest. Layers that need more (scripted message boxes)
// add a GoogleTest environment of their own from a static initializer.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
