// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/file_read.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

using namespace platform::os;

namespace
{

// A read that fails part way is an error, never a shorter file: the memory of this process read
// from its start fails with an I/O error, as a disk or a network share may.
TEST(ReadWholeFile, GanzGelesenOderFehlerMitUrsache)
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("a.dat"));
    QByteArray gross(300 * 1024, 'x');
    gross[0] = 'A';
    gross[gross.size() - 1] = 'Z';
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(gross);
    }
    const QString leer = dir.filePath(QStringLiteral("leer.dat"));
    {
        QFile f(leer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString kaputt = dir.filePath(QStringLiteral("kaputt.dat"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), kaputt));
    const struct
    {
        QString pfad;
        bool ok;
        int fehler;
        QByteArray inhalt;
    } fälle[] = {
        {datei, true, 0, gross},
        {leer, true, 0, {}},
        {QStringLiteral("/proc/self/comm"), true, 0, "test_os\n"},
        {kaputt, false, EIO, {}},
        {dir.filePath(QStringLiteral("fehlt.dat")), false, ENOENT, {}},
        {dir.path(), false, EISDIR, {}},
    };
    for (const auto& f : fälle) {
        QByteArray gelesen = "vorher";
        int nummer = -1;
        EXPECT_EQ(readWholeFile(f.pfad, gelesen, &nummer), f.ok) << f.pfad.toStdString();
        EXPECT_EQ(nummer, f.fehler) << f.pfad.toStdString();
        EXPECT_EQ(gelesen, f.inhalt) << f.pfad.toStdString();
    }
}

} // namespace
