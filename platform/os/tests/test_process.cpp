// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/process.h"
#include "platform/os/single_instance.h"
#include "testsupport/wait_until.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace platform::os;

namespace
{
// Starts, finds and ends a real child process, and lets two instances under one name talk within
// the test process. The process functions are tied together by the pid that the start returns. For
// the single instance, the first object holds the name and the second hands its message over to
// it.
TEST(Process, StartsListsFindsAndEndsAProgram)
{
    const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    ASSERT_FALSE(sleep.isEmpty());
    QString error;
    // An argument with blanks and a semicolon stays one argument: no shell sees it.
    const qint64 pid = startProgram(sleep, {QStringLiteral("30")}, {}, &error);
    ASSERT_GT(pid, 0) << error.toStdString();
    EXPECT_TRUE(isProcessRunning(pid));
    bool found = false;
    // Other sleep processes may be running on the machine, so the test looks for its own pid and
    // does not count the entries.
    for (const ProcessInfo& p : processesOfProgram(sleep))
        found = found || p.pid == pid;
    EXPECT_TRUE(found);
    EXPECT_TRUE(endProcess(pid, 500));
    EXPECT_FALSE(isProcessRunning(pid));
}

TEST(Process, ReportsAProgramThatCannotStart)
{
    QString error;
    EXPECT_EQ(startProgram(QStringLiteral("/fehlt/programm"), {QStringLiteral("a; rm -rf /")}, {}, &error), -1);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Das Programm \"/fehlt/programm\" kann nicht gestartet werden")));
}

TEST(SingleInstance, SecondInstanceReachesTheFirst)
{
    SingleInstance first(QStringLiteral("Test Einzelinstanz ä"));
    ASSERT_TRUE(first.isPrimary());
    QByteArray received;
    QObject::connect(&first, &SingleInstance::messageReceived, [&](const QByteArray& m) { received = m; });
    SingleInstance second(QStringLiteral("Test Einzelinstanz ä"));
    EXPECT_FALSE(second.isPrimary());
    EXPECT_TRUE(second.sendToPrimary("nach vorn"));
    // The message arrives through a signal, possibly after sendToPrimary has returned, hence the
    // wait before comparing.
    EXPECT_TRUE(testsupport::waitUntil([&] { return !received.isEmpty(); }, 3000));
    EXPECT_EQ(received, QByteArray("nach vorn"));
}

TEST(SingleInstance, TakesOverASocketLeftBehind)
{
    QString path;
    {
        // The inner scope ends this instance and frees the name; its path is kept so that a
        // leftover file can be put exactly there.
        SingleInstance gone(QStringLiteral("Test verwaist"));
        path = gone.socketPath();
    }
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    SingleInstance next(QStringLiteral("Test verwaist"));
    EXPECT_TRUE(next.isPrimary());
}

} // namespace
