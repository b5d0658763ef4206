// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/file_write.h"
#include "platform/os/system_fehler.h"
#include "testsupport/kleiner_ordner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform::os;

namespace
{
// Checks atomic replacement, appending and the German error texts against real files. Replacement
// is tried in one call and in pieces through a writer object, and failures are provoked for real:
// missing rights, links, a size limit, a full disk. After a failure the tests look for the old
// content, the error number and often for leftover files in the folder. The helper below gives an
// empty array for a file that cannot be opened, so an empty result does not prove that the file
// exists.
QByteArray content(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(WriteFileAtomically, ReplacesContentAndKeepsModeAndLink)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("a.ini"));
    ASSERT_TRUE(writeFileAtomically(target, "alt"));
    ::chmod(QFile::encodeName(target).constData(), 0640);
    const QString link = dir.filePath(QStringLiteral("link.ini"));
    ASSERT_TRUE(QFile::link(target, link));

    QString error;
    // Written through the link: the new content must arrive in the target while the link stays a
    // link. Replacing the link itself would leave "alt" in the target.
    ASSERT_TRUE(writeFileAtomically(link, "neu", &error)) << error.toStdString();
    EXPECT_EQ(content(target), QByteArray("neu"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    struct stat st
    {
    };
    ::stat(QFile::encodeName(target).constData(), &st);
    // The mask drops the file type from st_mode and keeps the permission and special bits. 0640
    // was set after the first write, so the replacement has to carry it over.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(WriteFileAtomically, FailsWithoutTouchingAFolderInItsPlace)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(writeFileAtomically(dir.path(), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    // Here the parent folder is missing, so there is no place for a new file either.
    EXPECT_FALSE(writeFileAtomically(dir.filePath(QStringLiteral("fehlt/a")), "x", &error));
}

/// Runs `schritt` as a user without privileges, where the test runs as root (a forked child
/// that gives up root), so that folder rights apply; true when it returned true.
bool alsGewöhnlicherBenutzer(const std::function<bool()>& schritt)
{
    if (::geteuid() != 0)
        return schritt();
    // Giving up root cannot be undone, so a child does it and the test process keeps its rights.
    // The step works on a copy of the memory: its result comes back only as the exit code, and
    // variables it changes stay unchanged here.
    const pid_t kind = ::fork();
    if (kind == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it. If either call fails, the step does not run and the result is false. Leaving through
        // _exit skips destructors and exit handlers, so the child does not clean up objects that
        // the parent still uses.
        const bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && schritt();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    // A child ended by a signal counts as failed too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(WriteFileAtomically, AFolderThatTakesNoNewFileRefusesAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString sub = dir.filePath(QStringLiteral("fest"));
    QDir().mkpath(sub);
    const QString target = sub + QStringLiteral("/a.ini");
    ASSERT_TRUE(writeFileAtomically(target, QByteArray(10000, 'a')));
    // The file may be written, the folder takes no new file.
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    ::chmod(QFile::encodeName(target).constData(), 0666);
    ::chmod(QFile::encodeName(sub).constData(), 0555);
    // The whole verdict is formed inside the step, since error and nummer would not reach the
    // parent from a forked child.
    EXPECT_TRUE(alsGewöhnlicherBenutzer([&] {
        QString error;
        int nummer = 0;
        return !writeFileAtomically(target, "neu", &error, &nummer) && nummer == EACCES
            && error.endsWith(QStringLiteral("Keine Berechtigung"));
    }));
    ::chmod(QFile::encodeName(sub).constData(), 0755);
    // The folder is writable again by now, which QTemporaryDir needs to remove its content when
    // the test does not run as root.
    EXPECT_EQ(content(target), QByteArray(10000, 'a'));
}

TEST(WriteFileAtomically, ALinkIsRefusedWhereTheCallerAsksSoAndItsTargetStays)
{
    QTemporaryDir dir;
    const QString draußen = dir.filePath(QStringLiteral("draussen.csv"));
    ASSERT_TRUE(writeFileAtomically(draußen, "draußen"));
    QDir().mkpath(dir.filePath(QStringLiteral("Export")));
    const QString link = dir.filePath(QStringLiteral("Export/Liste.csv"));
    // A relative link is resolved from its own folder, so from Export this leads to draussen.csv
    // one level up.
    ASSERT_TRUE(QFile::link(QStringLiteral("../draussen.csv"), link));
    QString error;
    int nummer = 0;
    EXPECT_FALSE(writeFileAtomically(link, "neu", &error, &nummer, -1, Verknüpfung::ablehnen));
    EXPECT_EQ(nummer, ELOOP);
    EXPECT_TRUE(error.contains(QStringLiteral("Verknüpfung"))) << error.toStdString();
    AtomicFileWriter w;
    // The writer refuses at open(), before any piece is written.
    EXPECT_FALSE(w.open(link, &nummer, Verknüpfung::ablehnen));
    EXPECT_EQ(nummer, ELOOP);
    EXPECT_EQ(content(draußen), QByteArray("draußen"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // Hidden entries are listed as well, so a temporary file left beside the link would show up.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("Export"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
        QStringList {QStringLiteral("Liste.csv")});
}

TEST(WriteFileAtomically, ADanglingLinkAndAnEmptyNameNameTheirCauseAndWriteNothing)
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("Liste.csv"));
    ASSERT_TRUE(QFile::link(QStringLiteral("nirgends/da.csv"), link));
    // The listing of the root folder is compared at the end, to show that neither the dangling
    // link nor the empty name made a file there.
    const QStringList wurzelVorher = QDir(QStringLiteral("/")).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QString error;
    int nummer = -1;
    EXPECT_FALSE(writeFileAtomically(link, QByteArray(100000, 'x'), &error, &nummer));
    // The message names the link and its target as an absolute path, although the link holds only
    // "nirgends/da.csv".
    EXPECT_EQ(error,
        QStringLiteral("Die Verknüpfung \"") + link + QStringLiteral("\" zeigt auf \"")
            + dir.filePath(QStringLiteral("nirgends/da.csv")) + QStringLiteral("\", das nicht vorhanden ist"));
    // nummer began as -1, so 0 shows that the call did set it: the cause is in the text, not in a
    // system error. The writer below reports ENOENT for the same link.
    EXPECT_EQ(nummer, 0);
    AtomicFileWriter w;
    EXPECT_FALSE(w.open(link, &nummer));
    EXPECT_EQ(nummer, ENOENT);
    EXPECT_FALSE(writeFileAtomically(QString(), "x", &error, &nummer));
    EXPECT_EQ(error, QStringLiteral("Es ist kein Dateiname angegeben"));
    EXPECT_EQ(nummer, ENOENT);
    EXPECT_FALSE(w.open(QString(), &nummer));
    EXPECT_EQ(QDir(QStringLiteral("/")).entryList(QDir::Files | QDir::Hidden | QDir::System), wurzelVorher);
    // QDir counts a broken link as a system entry; without QDir::System the list would be empty.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
        QStringList {QStringLiteral("Liste.csv")});
}

TEST(WriteFileAtomically, EveryNameTheFileSystemTakesCanBeReplaced)
{
    QTemporaryDir dir;
    // 248 to 255 bytes, the longest with a two-byte character at the cut.
    for (const QString& name : {QString(248, QLatin1Char('n')),
             QString(255, QLatin1Char('n')),
             QString(246, QLatin1Char('n')) + QStringLiteral("ü") + QString(7, QLatin1Char('x'))}) {
        // Counts characters, not bytes: the third name has 246 + 1 + 7 = 254 characters but 255
        // bytes in UTF-8, as "ü" takes two.
        SCOPED_TRACE(name.size());
        const QString target = dir.filePath(name);
        QString error;
        ASSERT_TRUE(writeFileAtomically(target, "alt", &error)) << error.toStdString();
        // The first call creates the file, this one replaces it, so both ways have to cope with
        // the long name.
        ASSERT_TRUE(writeFileAtomically(target, "neu", &error)) << error.toStdString();
        EXPECT_EQ(content(target), QByteArray("neu"));
        AtomicFileWriter w;
        ASSERT_TRUE(w.open(target));
        EXPECT_TRUE(w.write("stück"));
        EXPECT_TRUE(w.commit());
        EXPECT_EQ(content(target), QByteArray("stück"));
        QFile::remove(target);
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

/// A limit on the size of the files this process writes, with the signal a write beyond it
/// raises ignored, so that the write fails with EFBIG as on a full disk.
class Größengrenze
{
public:
    explicit Größengrenze(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_alt);
        // By default SIGXFSZ ends the process; ignored, it lets the write return an error that the
        // test can check.
        m_signal = ::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = m_alt;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without privileges.
        neu.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Größengrenze()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_alt);
        ::signal(SIGXFSZ, m_signal);
    }
    // A copy would restore the limit and the signal a second time, possibly in the middle of
    // another test.
    Größengrenze(const Größengrenze&) = delete;
    Größengrenze& operator=(const Größengrenze&) = delete;

private:
    rlimit m_alt {};
    sighandler_t m_signal = SIG_DFL;
};

TEST(AppendToFile, AFailedAppendLeavesTheFileAsItWas)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("schnittstelle.txt"));
    ASSERT_TRUE(writeFileAtomically(target, QByteArray(10000, 'a')));
    int nummer = 0;
    {
        // The limit holds for the whole process, so it lives in a block of its own and is gone
        // before the append below that has to succeed.
        const Größengrenze grenze(10100);
        // 100 bytes fit, the rest not: the cut piece is taken back.
        EXPECT_FALSE(appendToFile(target, QByteArray(5000, 'b'), &nummer));
        EXPECT_EQ(nummer, EFBIG);
        // 20000 bytes exceed the limit of 10100 for a new file as well, and the old content must
        // outlive that failure.
        EXPECT_FALSE(writeFileAtomically(target, QByteArray(20000, 'c'), nullptr, &nummer));
        EXPECT_EQ(nummer, EFBIG);
    }
    EXPECT_EQ(content(target), QByteArray(10000, 'a'));
    EXPECT_TRUE(appendToFile(target, "b", &nummer));
    EXPECT_EQ(content(target), QByteArray(10000, 'a') + "b");
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("schnittstelle.txt")});
}

// Hidden names are included so that a leftover temporary file is noticed; `.füllung` is taken out
// because the expected lists do not count it.
QStringList filesIn(const QString& folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.removeAll(QStringLiteral(".füllung"));
    return files;
}

TEST(AtomicFileWriter, PiecesReplaceTheFileOnlyAtCommit)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("a.exp"));
    ASSERT_TRUE(writeFileAtomically(target, "alt"));
    ::chmod(QFile::encodeName(target).constData(), 0640);
    {
        AtomicFileWriter w;
        ASSERT_TRUE(w.open(target));
        EXPECT_TRUE(w.write("ne"));
        EXPECT_TRUE(w.write("u"));
        // Until commit() a reader of the target still sees the old content.
        EXPECT_EQ(content(target), QByteArray("alt"));
        EXPECT_TRUE(w.commit());
    }
    EXPECT_EQ(content(target), QByteArray("neu"));
    struct stat st
    {
    };
    ::stat(QFile::encodeName(target).constData(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    {
        // Cancelled, or dropped uncommitted: the file stays, the temporary file goes.
        AtomicFileWriter w;
        ASSERT_TRUE(w.open(target));
        w.write("verworfen");
    }
    EXPECT_EQ(content(target), QByteArray("neu"));
    EXPECT_EQ(filesIn(dir.path()), QStringList {QStringLiteral("a.exp")});

    AtomicFileWriter w;
    int nummer = 0;
    EXPECT_FALSE(w.open(dir.filePath(QStringLiteral("fehlt/a.exp")), &nummer));
    EXPECT_EQ(nummer, ENOENT);
    // The same writer is used again after a failed open(). A folder is no valid target, and
    // without an open file write() and commit() must both fail.
    EXPECT_FALSE(w.open(dir.path(), &nummer));
    EXPECT_FALSE(w.write("x"));
    EXPECT_FALSE(w.commit());
}

TEST(AtomicFileWriter, FullDiskFailsTheCommitAndKeepsTheOldFile)
{
    testsupport::KleinerOrdner klein;
    // Without the small folder a full disk cannot be produced, so the test is skipped, not failed.
    if (!klein.bereit())
        GTEST_SKIP() << klein.grund().toStdString();
    const QString target = klein.pfad() + QStringLiteral("/a.exp");
    ASSERT_TRUE(writeFileAtomically(target, "alt"));
    ASSERT_TRUE(klein.füllen());
    AtomicFileWriter w;
    // Opening still works on the full disk; the first write is what runs out of space.
    ASSERT_TRUE(w.open(target));
    EXPECT_FALSE(w.write(QByteArray(8192, 'x')));
    EXPECT_EQ(w.failure(), ENOSPC);
    // Nothing more is written after a gap.
    EXPECT_FALSE(w.write("y"));
    int nummer = 0;
    // The commit reports the error of the earlier write, so a caller may ignore the results of
    // write() and check only here.
    EXPECT_FALSE(w.commit(&nummer));
    EXPECT_EQ(nummer, ENOSPC);
    EXPECT_EQ(content(target), QByteArray("alt"));
    EXPECT_EQ(filesIn(klein.pfad()), QStringList {QStringLiteral("a.exp")});
}

} // namespace

TEST(SystemFehler, TexteFuerDenBenutzerSindDeutsch)
{
    EXPECT_EQ(platform::os::systemFehlerText(ENOENT), QStringLiteral("Datei oder Verzeichnis nicht gefunden"));
    EXPECT_EQ(platform::os::systemFehlerText(EACCES), QStringLiteral("Keine Berechtigung"));
    // Qt's file errors carry the system's text: it becomes German, the rest of the text stays.
    QFile f(QStringLiteral("/gibt/es/nicht/datei.txt"));
    // The folder is missing, so even opening for writing fails with ENOENT.
    ASSERT_FALSE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(platform::os::systemFehlerTextDeutsch(f.errorString()),
        QStringLiteral("Datei oder Verzeichnis nicht gefunden"));
    EXPECT_EQ(platform::os::systemFehlerTextDeutsch(QStringLiteral("Prozess: Permission denied")),
        QStringLiteral("Prozess: Keine Berechtigung"));
}
