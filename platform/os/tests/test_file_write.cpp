// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/file_write.h"
#include "platform/os/system_fehler.h"
#include "testsupport/kleiner_ordner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform::os;

namespace
{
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
    ASSERT_TRUE(writeFileAtomically(link, "neu", &error)) << error.toStdString();
    EXPECT_EQ(content(target), QByteArray("neu"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    struct stat st
    {
    };
    ::stat(QFile::encodeName(target).constData(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(WriteFileAtomically, FailsWithoutTouchingAFolderInItsPlace)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(writeFileAtomically(dir.path(), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(writeFileAtomically(dir.filePath(QStringLiteral("fehlt/a")), "x", &error));
}

TEST(WriteFileAtomically, WritesInPlaceWhereTheFolderIsReadOnly)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write every folder";
    QTemporaryDir dir;
    const QString sub = dir.filePath(QStringLiteral("fest"));
    QDir().mkpath(sub);
    const QString target = sub + QStringLiteral("/a.ini");
    ASSERT_TRUE(writeFileAtomically(target, "alt"));
    ::chmod(QFile::encodeName(sub).constData(), 0555);
    EXPECT_TRUE(writeFileAtomically(target, "neu"));
    ::chmod(QFile::encodeName(sub).constData(), 0755);
    EXPECT_EQ(content(target), QByteArray("neu"));
}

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
    EXPECT_FALSE(w.open(dir.path(), &nummer));
    EXPECT_FALSE(w.write("x"));
    EXPECT_FALSE(w.commit());
}

TEST(AtomicFileWriter, FullDiskFailsTheCommitAndKeepsTheOldFile)
{
    testsupport::KleinerOrdner klein;
    if (!klein.bereit())
        GTEST_SKIP() << klein.grund().toStdString();
    const QString target = klein.pfad() + QStringLiteral("/a.exp");
    ASSERT_TRUE(writeFileAtomically(target, "alt"));
    ASSERT_TRUE(klein.füllen());
    AtomicFileWriter w;
    ASSERT_TRUE(w.open(target));
    EXPECT_FALSE(w.write(QByteArray(8192, 'x')));
    EXPECT_EQ(w.failure(), ENOSPC);
    // Nothing more is written after a gap.
    EXPECT_FALSE(w.write("y"));
    int nummer = 0;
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
    ASSERT_FALSE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(platform::os::systemFehlerTextDeutsch(f.errorString()),
        QStringLiteral("Datei oder Verzeichnis nicht gefunden"));
    EXPECT_EQ(platform::os::systemFehlerTextDeutsch(QStringLiteral("Prozess: Permission denied")),
        QStringLiteral("Prozess: Keine Berechtigung"));
}
