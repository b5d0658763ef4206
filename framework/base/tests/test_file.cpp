// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/file.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/class_registry.h"
#include "platform/os/paths.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace framework::base;
using platform::automation::AutomationError;

namespace
{
/// Each case runs once through the data object and once directly.
class FileTest : public testing::TestWithParam<bool>
{
protected:
    // The class under test takes Windows paths, while write() and read() open the same file
    // through its plain path. Both name one file in m_dir.
    QString path(const QString& name) const { return platform::os::toWindowsPath(m_dir.filePath(name)); }
    // ASSERT_TRUE needs a function returning void, and a failure leaves this helper alone: the
    // calling test goes on.
    void write(const QString& name, const QByteArray& data)
    {
        QFile f(m_dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // A file that cannot be opened and an empty one both give an empty array, so the callers
    // compare against content that is not empty.
    QByteArray read(const QString& name)
    {
        QFile f(m_dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // False goes through the data object, true opens the file directly; the same expectations must
    // hold for both.
    bool direct() const { return GetParam(); }
    QTemporaryDir m_dir;
};

TEST_P(FileTest, ReadsLinesWithAndWithoutFinalMarker)
{
    // The last line has no marker, so "drei" has to be ended by the end of the file.
    write(QStringLiteral("a.txt"), "eins\r\nzwei\r\ndrei");
    File f;
    f.OpenFile(path(QStringLiteral("a.txt")), false, direct());
    EXPECT_EQ(f.viaDatenObjekt(), !direct());
    EXPECT_EQ(f.ZeileLesen(), QStringLiteral("eins"));
    // This looks ahead without moving: the "z" is still part of the "zwei" that the next call
    // returns.
    EXPECT_EQ(f.NächstesZeichen(), QStringLiteral("z"));
    EXPECT_EQ(f.ZeileLesen(), QStringLiteral("zwei"));
    EXPECT_FALSE(f.atEOF());
    EXPECT_EQ(f.ZeileLesen(), QStringLiteral("drei"));
    EXPECT_TRUE(f.atEOF());
    f.CloseFile();
    // An empty name is how a closed object shows itself.
    EXPECT_TRUE(f.NameFile().isEmpty());
}

TEST_P(FileTest, MarkerLfLeavesTheCr)
{
    write(QStringLiteral("b.txt"), "x\r\ny\r\n");
    File f;
    // The marker is set before the open. With "\n" alone the bytes "x\r\n" are cut after the CR,
    // which stays in the text.
    f.setZeilenendeKennung(QStringLiteral("\n"));
    f.OpenFile(path(QStringLiteral("b.txt")), false, direct());
    EXPECT_EQ(f.ZeileLesen(), QStringLiteral("x\r"));
}

TEST_P(FileTest, EmptyFileIsAtEndAndRaisesOnRead)
{
    write(QStringLiteral("leer.txt"), "");
    File f;
    f.OpenFile(path(QStringLiteral("leer.txt")), false, direct());
    // With no bytes to read the end is reached right after the open, and a read raises an error
    // instead of giving an empty text.
    EXPECT_TRUE(f.atEOF());
    try {
        f.NächstesZeichen();
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), -90005);
        EXPECT_EQ(e.description(), QStringLiteral("Unerwartetes Dateiende !"));
    }
}

TEST_P(FileTest, WritingAnewLeavesOnlyTheNewContent)
{
    // The old line is longer than the nine bytes written below, so any rest of it would show up
    // behind them.
    write(QStringLiteral("c.csv"), "eine alte, viel längere Zeile\r\n");
    File f;
    f.OpenFile(path(QStringLiteral("c.csv")), true, direct());
    f.ZeileSchreiben(QStringLiteral("Größe;1"));
    f.CloseFile();
    // Text is stored with one byte per character here, ö as F6 and ß as DF. The literal is split
    // because the "e" would otherwise be read as part of the hex escape.
    EXPECT_EQ(read(QStringLiteral("c.csv")),
        QByteArray("Gr\xF6\xDF"
                   "e;1\r\n"));
}

TEST_P(FileTest, PositionedWritesOverwriteAndEofCuts)
{
    write(QStringLiteral("d.txt"), "abcdef");
    File f;
    f.OpenFile(path(QStringLiteral("d.txt")), true, direct());
    f.setPosition(0);
    f.ZeichenSchreiben(QStringLiteral("XYZ"));
    // The file is read through a second handle while f is still open, so buffered bytes have to be
    // out first. Three bytes written over six leave "def" standing.
    f.Sync();
    EXPECT_EQ(read(QStringLiteral("d.txt")), QByteArray("XYZdef"));
    // The cut is made at the current position, which is 3 after "XYZ", and drops "def".
    f.setEOF(true);
    f.CloseFile();
    EXPECT_EQ(read(QStringLiteral("d.txt")), QByteArray("XYZ"));
}

TEST_P(FileTest, ModeAndStateErrors)
{
    File f;
    try {
        // The expected message names ZeichenSchreiben() although the line version is called, so a
        // change to that text shows up here too.
        f.ZeileSchreiben(QStringLiteral("x"));
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("ZeichenSchreiben() ist nur auf geöffneten Dateien erlaubt"));
    }
    // A character code is 512 characters long, two tables of 256; 511 is one short and is refused.
    EXPECT_THROW(f.setZeichencode(QString(511, QLatin1Char('a'))), AutomationError);
    write(QStringLiteral("e.txt"), "e");
    f.OpenFile(path(QStringLiteral("e.txt")), false, direct());
    try {
        f.ZeichenSchreiben(QStringLiteral("x"));
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("ZeichenSchreiben() ist nur auf Ausgabe-Dateien erlaubt"));
    }
    try {
        File g;
        g.OpenFile(path(QStringLiteral("fehlt/x.txt")), false, direct());
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("Kann Datei "))) << e.what();
    }
}

TEST_P(FileTest, CharacterCodeTranslatesBothWays)
{
    // Read table: byte 'a' reads as 'b'; write table: 'b' writes as 'a'.
    QByteArray table(512, '\0');
    // Both halves start as the identity, so the two entries changed below are the sole
    // translations.
    for (int i = 0; i < 256; ++i)
        table[i] = table[256 + i] = char(i);
    QString code = platform::automation::bytesToText(table);
    code[int('a')] = QLatin1Char('b');
    code[256 + int('b')] = QLatin1Char('a');
    File f;
    f.setZeichencode(code);
    f.OpenFile(path(QStringLiteral("z.txt")), true, direct());
    f.ZeichenSchreiben(QStringLiteral("bb"));
    f.CloseFile();
    EXPECT_EQ(read(QStringLiteral("z.txt")), QByteArray("aa"));
    // The code set before the first open still applies after the close and the new open: "aa" on
    // disk reads as "bb".
    f.OpenFile(path(QStringLiteral("z.txt")), false, direct());
    EXPECT_EQ(f.ZeileLesen(), QStringLiteral("bb"));
}

INSTANTIATE_TEST_SUITE_P(Zugriff, FileTest, testing::Values(false, true), [](const auto& info) {
    return info.param ? std::string("Direkt") : std::string("Datenobjekt");
});

TEST(DateiSchreibenAnhang, AppendsThroughTheDataObject)
{
    QTemporaryDir dir;
    const QString p = platform::os::toWindowsPath(dir.filePath(QStringLiteral("log.txt")));
    // No file exists yet: the first call creates it and the second adds to its end.
    HelferVerzeichnisDatei::DateiSchreibenAnhang(p, QStringLiteral("a\r\n"));
    HelferVerzeichnisDatei::DateiSchreibenAnhang(p, QStringLiteral("b\r\n"));
    EXPECT_EQ(HelferVerzeichnisDatei::DateiLesen(p), QStringLiteral("a\r\nb\r\n"));
    EXPECT_TRUE(platform::automation::ClassRegistry::instance().isRegistered(QStringLiteral("kalVORIData.File")));
}

} // namespace

namespace
{
struct Schreibziel
{
    // Appears in the failure message, to tell the targets apart.
    const char* name;
    QString pfad; ///< relative to the test folder
    bool voll; ///< the disk full after a few bytes (the file size limit)
};

/// Output files whose write fails: at the open (the folder missing or a regular file), or only
/// when the buffered bytes reach the disk at the close (a full disk).
class FileSchreibfehlerTest : public testing::TestWithParam<std::tuple<Schreibziel, bool>>
{
};

TEST_P(FileSchreibfehlerTest, FehlerWirdGemeldetNichtAlsGeschriebenGenommen)
{
    const auto& [ziel, direkt] = GetParam();
    QTemporaryDir dir;
    // A regular file where "datei/a.csv" needs a folder, so that opening below it fails.
    QFile blockiert(dir.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(blockiert.open(QIODevice::WriteOnly));
    blockiert.close();
    const QString pfad = dir.filePath(ziel.pfad);
    // The size limit and the signal handling belong to the whole process, so both are saved here
    // and put back after the attempt.
    rlimit vorher {};
    ::getrlimit(RLIMIT_FSIZE, &vorher);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error code instead.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    File f;
    QString fehler;
    try {
        f.OpenFile(pfad, true, direkt);
        f.ZeileSchreiben(QStringLiteral("Zeile"));
        if (ziel.voll) {
            rlimit grenze = vorher;
            // Three bytes are fewer than the seven of "Zeile\r\n". Lowering the soft limit alone
            // keeps the hard one, so the old value can be set again.
            grenze.rlim_cur = 3;
            ::setrlimit(RLIMIT_FSIZE, &grenze);
        }
        f.CloseFile();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), -90000);
        fehler = e.description();
    }
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signal);
    // If nothing was raised, fehler is still empty and this check fails, so a silent loss is
    // noticed.
    EXPECT_TRUE(fehler.contains(QStringLiteral("Datei ") + pfad)) << ziel.name << ": " << fehler.toStdString();
    // The object counts as closed after a failed open and after a failed close alike.
    EXPECT_TRUE(f.NameFile().isEmpty());
}

// Three targets with both ways of access give six cases.
INSTANTIATE_TEST_SUITE_P(Ziele,
    FileSchreibfehlerTest,
    testing::Combine(testing::Values(Schreibziel {"voll", QStringLiteral("a.csv"), true},
                         Schreibziel {"unter einer Datei", QStringLiteral("datei/a.csv"), false},
                         Schreibziel {"Ordner fehlt", QStringLiteral("fehlt/a.csv"), false}),
        testing::Bool()));
} // namespace
