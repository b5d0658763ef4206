// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/unix_server.h"
#include "platform/os/unix_socket.h"
#include "testsupport/wait_until.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace platform::os;

namespace
{

/// A server in a folder of its own with one accepted connection.
struct Pair
{
    // Members go in reverse order: the server closes, and removes its socket file, while the
    // folder still exists.
    QTemporaryDir folder;
    UnixServer server;
    UnixSocket client;
    // A child of server, which deletes it; null until connect() has succeeded.
    UnixSocket* accepted = nullptr;

    QString path() const { return folder.filePath(QStringLiteral("s")); }

    bool connect()
    {
        // connectTo() succeeds as soon as the system has queued the connection, before anybody
        // accepts it.
        if (!server.listen(path()) || !client.connectTo(path(), 1000))
            return false;
        testsupport::waitUntil([&] { return (accepted = server.nextPendingConnection()) != nullptr; }, 3000);
        return accepted != nullptr;
    }
};

TEST(UnixSocket, CarriesDataBothWaysAlsoBeyondWhatTheSystemTakesAtOnce)
{
    Pair p;
    ASSERT_TRUE(p.connect()) << p.server.errorString().toStdString() << p.client.errorString().toStdString();
    QFileInfo file(p.path());
    EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
        QFile::Permissions())
        << "the socket file is for our user alone";

    // Small pieces arrive as sent; a large one is kept until the reader takes it.
    for (const qsizetype size : {qsizetype(1), qsizetype(5000), qsizetype(12 * 1024 * 1024)}) {
        QByteArray sent(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            sent[i] = char(i * 7 + size);
        // write() answers with the full size even when the system took less; the rest stays in the
        // client's buffer and goes out through its write notifier, which needs a running event
        // loop.
        EXPECT_EQ(p.client.write(sent), size);
        QByteArray got;
        EXPECT_TRUE(testsupport::waitUntil(
            [&] {
                got += p.accepted->readAvailable();
                return got.size() >= size;
            },
            10000));
        EXPECT_EQ(got, sent) << "size " << size;
        EXPECT_EQ(p.client.bytesToWrite(), 0);
    }
    p.accepted->write("antwort\nzweite");
    ASSERT_TRUE(p.client.waitForReadyRead(3000));
    EXPECT_TRUE(p.client.canReadLine());
    EXPECT_EQ(p.client.readLine(), QByteArray("antwort\n"));
    // Of the 14 bytes sent, readLine() took 8 including the newline; "zweite" remains.
    EXPECT_EQ(p.client.bytesAvailable(), 6);
}

TEST(UnixSocket, AWaitTakesAllThatWaitsInTheSystem)
{
    Pair p;
    ASSERT_TRUE(p.connect());
    // Beyond one read's first chunk, within what the system holds for the reader.
    for (const qsizetype size : {qsizetype(16 * 1024), qsizetype(100 * 1024)}) {
        // 16 KiB fills the first read exactly, so a second one must find nothing and still count
        // as success. With 100 KiB, 16384 bytes come first and the remaining 86016 in one more
        // read.
        const QByteArray sent(size, 'x');
        ASSERT_EQ(p.client.write(sent), size);
        // A rest kept in the client would need the event loop to go out, and the single wait below
        // could not deliver it.
        ASSERT_EQ(p.client.bytesToWrite(), 0) << "the system took it all";
        ASSERT_TRUE(p.accepted->waitForReadyRead(3000));
        EXPECT_EQ(p.accepted->bytesAvailable(), size) << "one wait takes what waits, size " << size;
        EXPECT_EQ(p.accepted->readAvailable(), sent);
    }
}

TEST(UnixSocket, SignalsInAnEventLoopOfItsHandlerButNotInAWaitThere)
{
    Pair p;
    ASSERT_TRUE(p.connect());
    int signale = 0;
    QByteArray got;
    QObject::connect(p.accepted, &QIODevice::readyRead, p.accepted, [&] {
        ++signale;
        got += p.accepted->readAvailable();
        // The second signal arrives while the first handler still runs; returning here keeps it
        // from starting another wait and loop.
        if (signale != 1)
            return;
        // A wait inside the handler reads on its own.
        p.client.write("b");
        EXPECT_TRUE(p.accepted->waitForReadyRead(3000));
        // The socket notes that it is emitting readyRead(), so the wait only buffered "b" and the
        // count stays at 1.
        EXPECT_EQ(signale, 1);
        got += p.accepted->readAvailable();
        // An event loop inside the handler (a call waiting for its answer) gets the signal.
        p.client.write("c");
        QEventLoop loop;
        // Ends the loop if the signal fails to come, so that the test fails instead of hanging.
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        // Connected after the counting handler and therefore called after it: "c" is already in
        // got when the loop quits.
        QObject::connect(p.accepted, &QIODevice::readyRead, &loop, &QEventLoop::quit);
        loop.exec();
    });
    p.client.write("a");
    EXPECT_TRUE(testsupport::waitUntil([&] { return got.size() >= 3; }, 5000));
    EXPECT_EQ(got, QByteArray("abc"));
    // "a" and "c" each raised a signal, "b" did not.
    EXPECT_EQ(signale, 2);
}

TEST(UnixSocket, AWaitWithoutDataIsNoError)
{
    Pair p;
    ASSERT_TRUE(p.connect());
    QSignalSpy errors(&p.client, &StreamSocket::errorOccurred);
    // The poll runs out before anything is read, so the path that reports a lost connection is not
    // entered.
    EXPECT_FALSE(p.client.waitForReadyRead(20));
    EXPECT_TRUE(p.client.isConnected());
    EXPECT_EQ(errors.count(), 0);
}

TEST(UnixSocket, ThePeersEndKeepsWhatCameBeforeIt)
{
    Pair p;
    ASSERT_TRUE(p.connect());
    // Both spies must exist before the client leaves, or they would miss its signals.
    QSignalSpy ended(p.accepted, &StreamSocket::disconnected);
    QSignalSpy errors(p.accepted, &StreamSocket::errorOccurred);
    p.client.write("letzte Worte");
    p.client.disconnectFromServer();
    EXPECT_TRUE(testsupport::waitUntil([&] { return ended.count() == 1; }, 3000));
    EXPECT_FALSE(p.accepted->isConnected());
    // The end of the stream closes the descriptor but leaves the read buffer alone; abort() would
    // have emptied it.
    EXPECT_EQ(p.accepted->readAll(), QByteArray("letzte Worte"));
    EXPECT_EQ(errors.count(), 0) << "an orderly end is no error";
    // The device itself is still open, so the call reaches writeData(), which refuses because the
    // descriptor is gone.
    EXPECT_EQ(p.accepted->write("zu spät"), -1);
}

TEST(UnixSocket, ConnectFailuresSayWhyInGerman)
{
    QTemporaryDir folder;
    struct Fall
    {
        QString path;
        QString text;
    };
    // The first path is refused by the system, the second before any socket is made: 120
    // characters alone exceed the 108 bytes Linux gives a socket address.
    const Fall faelle[] = {
        {folder.filePath(QStringLiteral("fehlt")), QStringLiteral("wurde nicht gefunden")},
        {folder.filePath(QString(120, u'x')), QStringLiteral("ist für einen Socket zu lang")},
    };
    for (const Fall& fall : faelle) {
        UnixSocket socket;
        EXPECT_FALSE(socket.connectTo(fall.path, 100));
        EXPECT_TRUE(socket.errorString().contains(fall.text)) << socket.errorString().toStdString();
        EXPECT_FALSE(socket.isConnected());
    }
}

TEST(UnixServer, LeavesAnExistingFileAloneAndRemovesItsOwnAtClose)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("s"));
    UnixServer first;
    ASSERT_TRUE(first.listen(path)) << first.errorString().toStdString();
    EXPECT_EQ(first.fullServerName(), path);
    UnixServer second;
    // The second server binds in its private folder, then fails to link over the existing file. It
    // never counts as listening, so its destructor does not remove the first one's file.
    EXPECT_FALSE(second.listen(path));
    EXPECT_TRUE(second.errorString().contains(QStringLiteral("liegt bereits ein Socket")));
    UnixSocket client;
    EXPECT_TRUE(client.connectTo(path, 1000)) << "the first server still answers";
    first.close();
    EXPECT_FALSE(QFileInfo::exists(path));
    // Hidden entries are listed because the private folders used for binding begin with a dot;
    // those of both servers must be gone too.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

} // namespace
