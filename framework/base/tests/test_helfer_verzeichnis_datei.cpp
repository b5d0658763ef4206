// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/helfer_verzeichnis_datei.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/os/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace framework::base::HelferVerzeichnisDatei;
using platform::automation::AutomationError;
using platform::automation::Variant;

namespace
{
// One call of a path function: its name as text, the argument and the expected result, all UTF-8.
struct PathCase
{
    const char* function;
    const char* input;
    const char* expected;
};

class PathText : public testing::TestWithParam<PathCase>
{
};

TEST_P(PathText, SplitsWindowsPaths)
{
    const QString in = QString::fromUtf8(GetParam().input);
    const QString f = QString::fromUtf8(GetParam().function);
    QString out;
    // The function is chosen by its name in the table. LetzterPfadTeil has no branch of its own
    // and is what any other name ends up at, so a new function needs a branch here before its
    // cases mean anything.
    if (f == QStringLiteral("DateiNameAusPfad"))
        out = DateiNameAusPfad(in);
    else if (f == QStringLiteral("VerzeichnisAusPfad"))
        out = VerzeichnisAusPfad(in);
    else if (f == QStringLiteral("OhneEndung"))
        out = OhneEndung(in);
    else if (f == QStringLiteral("DateiEndung"))
        out = DateiEndung(in);
    else if (f == QStringLiteral("PfadWurzel"))
        out = PfadWurzel(in);
    else if (f == QStringLiteral("Uebergeordnet"))
        out = ÜbergeordnetesVerzeichnis(in);
    else
        out = LetzterPfadTeil(in);
    EXPECT_EQ(out, QString::fromUtf8(GetParam().expected)) << GetParam().function << "(" << GetParam().input << ")";
}

// The two functions for the extension differ on "C:\a.b\c": DateiEndung ignores a dot in a folder
// name and gives an empty text, while OhneEndung cuts at that dot and gives "C:\a". The root of a
// share is the server part without the share name. For the parent folder a closing backslash makes
// no difference, and the last part of a drive root is the root itself.
INSTANTIATE_TEST_SUITE_P(Faelle,
    PathText,
    testing::Values(PathCase {"DateiNameAusPfad", "C:\\a\\b.txt", "b.txt"},
        PathCase {"VerzeichnisAusPfad", "C:\\a\\b.txt", "C:\\a\\"},
        PathCase {"OhneEndung", "C:\\a\\b.txt", "C:\\a\\b"},
        PathCase {"DateiEndung", "C:\\a\\b.txt", "txt"},
        PathCase {"DateiEndung", "C:\\a.b\\c", ""},
        PathCase {"OhneEndung", "C:\\a.b\\c", "C:\\a"},
        PathCase {"PfadWurzel", "C:\\a\\b", "C:\\"},
        PathCase {"PfadWurzel", "\\\\srv\\share\\x", "\\\\srv\\"},
        PathCase {"Uebergeordnet", "C:\\a\\b\\", "C:\\a\\"},
        PathCase {"Uebergeordnet", "C:\\a\\b", "C:\\a\\"},
        PathCase {"LetzterPfadTeil", "C:\\a\\b\\", "b"},
        PathCase {"LetzterPfadTeil", "C:\\", "C:\\"}));

TEST(Namen, CleansAndReplaces)
{
    // Each forbidden character becomes one underscore, so "c*?" turns into "c__" and the length
    // stays the same; the dot is kept.
    EXPECT_EQ(DateiNameBereinigen(QStringLiteral("a/b:c*?.txt")), QStringLiteral("a_b_c__.txt"));
    EXPECT_EQ(UmlauteErsetzen(QStringLiteral("Größe")), QStringLiteral("Groesse"));
    EXPECT_TRUE(UngültigeZeichenEnthalten(QStringLiteral("a|b")));
    // The line break becomes the four visible characters \r\n, so the result fits on one line.
    EXPECT_EQ(ZeilenumbrücheMaskieren(QStringLiteral("a\r\nb")), QStringLiteral("a\\r\\nb"));
}

class Folder : public testing::Test
{
protected:
    // Without an argument the result is the test folder with a closing backslash. Parts below it
    // are written with backslashes.
    QString win(const QString& rel = {}) const
    {
        return platform::os::toWindowsPath(m_dir.path()) + QLatin1Char('\\') + rel;
    }
    // Takes the path with forward slashes, as it goes to QFile directly. The default content is
    // one byte, for cases where just the existence matters.
    void touch(const QString& rel, const QByteArray& data = "x")
    {
        QFile f(m_dir.filePath(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QTemporaryDir m_dir;
};

TEST_F(Folder, TestsAndWholeFiles)
{
    // Bytes with one per character, written past the functions under test; DateiLesen has to turn
    // them into "Größe".
    touch(QStringLiteral("a.txt"),
        "Gr\xF6\xDF"
        "e");
    EXPECT_TRUE(DateiVorhanden(win(QStringLiteral("a.txt"))));
    // Names match regardless of case, as on Windows, even where the file system tells them apart.
    // The next line shows that a pattern is accepted as well.
    EXPECT_TRUE(DateiVorhanden(win(QStringLiteral("A.TXT"))));
    EXPECT_TRUE(DateiVorhanden(win(QStringLiteral("*.txt"))));
    // A bare name without its folder does not find the file, and a folder does not count as a
    // file.
    EXPECT_FALSE(DateiVorhanden(QStringLiteral("a.txt")));
    EXPECT_FALSE(DateiVorhanden(win()));
    EXPECT_TRUE(IstVerzeichnis(win()));
    EXPECT_EQ(DateiLesen(win(QStringLiteral("a.txt"))), QStringLiteral("Größe"));
    // The two texts tell whether the last part alone is missing or already the folder above it.
    EXPECT_EQ(DateiFehlerText(win(QStringLiteral("fehlt"))), QStringLiteral("Datei nicht vorhanden!"));
    EXPECT_EQ(DateiFehlerText(win(QStringLiteral("x\\fehlt"))), QStringLiteral("Verzeichnis nicht vorhanden!"));
    try {
        // With the flag set a missing file raises an error, whose text ends in the path exactly as
        // it was passed in.
        DateiLesen(win(QStringLiteral("fehlt")), Variant(true));
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(
            e.description(), QStringLiteral("DateiLesen: Datei nicht vorhanden --") + win(QStringLiteral("fehlt")));
    }
    DateiSchreiben(win(QStringLiteral("a.txt")), QStringLiteral("neu"));
    EXPECT_EQ(DateiLesen(win(QStringLiteral("a.txt"))), QStringLiteral("neu"));
    // Replacing the content must leave nothing else in the folder. Hidden files are listed too, so
    // a leftover with a leading dot would be seen.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("a.txt")});
    // The arrow has no byte in the encoding of these files. The error has to come before the old
    // content is touched, which the next line checks: it is still "neu".
    EXPECT_THROW(DateiSchreiben(win(QStringLiteral("a.txt")), QStringLiteral("→")), AutomationError);
    EXPECT_EQ(DateiLesen(win(QStringLiteral("a.txt"))), QStringLiteral("neu"));
    // A file below a file cannot be written: the system's cause.
    const QString darunter = win(QStringLiteral("a.txt\\b.txt"));
    try {
        DateiSchreiben(darunter, QStringLiteral("x"));
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("DateiSchreiben: Ist kein Verzeichnis --") + darunter);
    }
}

// A read that fails part way (the memory of this process read from its start fails with an I/O
// error, as a disk or a network share may) is an error, never the part as the whole file, and a
// copy of it is refused.
TEST_F(Folder, LesefehlerIstEinFehlerAuchBeimKopieren)
{
    // The link can be opened, so the failure comes from the read and not from the open.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), m_dir.filePath(QStringLiteral("kaputt.txt"))));
    const QString kaputt = win(QStringLiteral("kaputt.txt"));
    try {
        DateiLesen(kaputt);
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("DateiLesen: Eingabe-/Ausgabefehler --") + kaputt);
    }
    touch(QStringLiteral("alt.txt"), "alt");
    // The target exists already and must keep its content, so the source has to be read
    // successfully before the target is replaced.
    EXPECT_FALSE(DateiKopieren(kaputt, win(QStringLiteral("alt.txt"))));
    EXPECT_EQ(DateiLesen(win(QStringLiteral("alt.txt"))), QStringLiteral("alt"));
    EXPECT_TRUE(DateiKopieren(win(QStringLiteral("alt.txt")), win(QStringLiteral("neu.txt"))));
    EXPECT_EQ(DateiLesen(win(QStringLiteral("neu.txt"))), QStringLiteral("alt"));
}

TEST_F(Folder, WritesOnlyChangesAndMovesAndCopiesFiles)
{
    // Reads the raw bytes, so that the checks do not depend on DateiLesen.
    const auto lesen = [this](const QString& rel) {
        QFile f(m_dir.filePath(rel));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    touch(QStringLiteral("s.txt"), "gleich");
    // A time far in the past: any rewrite, even with equal bytes, would move it to the present.
    const QDateTime alt(QDate(2020, 1, 2), QTime(3, 4, 5));
    {
        QFile f(m_dir.filePath(QStringLiteral("s.txt")));
        // ReadWrite keeps the content; WriteOnly would cut the file to nothing before its time is
        // set.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(alt, QFileDevice::FileModificationTime));
    }
    // The same text with the flag leaves the file alone, its time included.
    DateiSchreiben(win(QStringLiteral("s.txt")), QStringLiteral("gleich"), Variant(true));
    EXPECT_EQ(QFileInfo(m_dir.filePath(QStringLiteral("s.txt"))).lastModified(), alt);
    DateiSchreiben(win(QStringLiteral("s.txt")), QStringLiteral("anders"), Variant(true));
    EXPECT_EQ(lesen(QStringLiteral("s.txt")), QByteArray("anders"));

    // Copy when changed: a missing target is copied, an equal one not, a changed source again.
    EXPECT_TRUE(DateiKopierenWennGeändert(win(QStringLiteral("s.txt")), win(QStringLiteral("k.txt"))));
    EXPECT_EQ(lesen(QStringLiteral("k.txt")), QByteArray("anders"));
    // False here means that nothing was copied, not that something failed.
    EXPECT_FALSE(DateiKopierenWennGeändert(win(QStringLiteral("s.txt")), win(QStringLiteral("k.txt"))));
    DateiSchreiben(win(QStringLiteral("s.txt")), QStringLiteral("neuer"));
    EXPECT_TRUE(DateiKopierenWennGeändert(win(QStringLiteral("s.txt")), win(QStringLiteral("k.txt"))));
    EXPECT_EQ(lesen(QStringLiteral("k.txt")), QByteArray("neuer"));
    // A missing source gives False as well and leaves the target as it is, whereas plain
    // DateiKopieren answers True for one.
    EXPECT_FALSE(DateiKopierenWennGeändert(win(QStringLiteral("fehlt")), win(QStringLiteral("k.txt"))));
    // A missing source copies nothing and answers True.
    EXPECT_TRUE(DateiKopieren(win(QStringLiteral("fehlt")), win(QStringLiteral("k2.txt"))));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("k2.txt"))));

    // Moving creates the new folder, and replaces a target where the folder exists.
    EXPECT_TRUE(DateiUmbenennen(win(QStringLiteral("s.txt")), win(QStringLiteral("neu\\ort\\t.txt"))));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("s.txt"))));
    EXPECT_EQ(lesen(QStringLiteral("neu/ort/t.txt")), QByteArray("neuer"));
    EXPECT_TRUE(DateiUmbenennen(win(QStringLiteral("k.txt")), win(QStringLiteral("neu\\ort\\t.txt"))));
    EXPECT_EQ(lesen(QStringLiteral("neu/ort/t.txt")), QByteArray("neuer"));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("k.txt"))));
    // Moving a file that does not exist is a failure, in contrast to removing one below.
    EXPECT_FALSE(DateiUmbenennen(win(QStringLiteral("fehlt")), win(QStringLiteral("x.txt"))));
    // A file that is not there counts as removed.
    EXPECT_TRUE(DateiEntfernen(win(QStringLiteral("fehlt"))));
}

TEST_F(Folder, UniqueNamesAndLists)
{
    touch(QStringLiteral("a.txt"));
    touch(QStringLiteral("a.002.txt"));
    // The number goes between name and extension with three digits. "a.txt" and "a.002.txt" are
    // taken, so the first free one is 003.
    EXPECT_EQ(DateiNameEindeutig(win(), QStringLiteral("a.txt")), QStringLiteral("a.003.txt"));
    EXPECT_EQ(DateiNameEindeutig(win(), QStringLiteral("b.txt")), QStringLiteral("b.txt"));
    // With a start number given, the number is added even though "b.txt" itself is free.
    EXPECT_EQ(DateiNameEindeutig(win(), QStringLiteral("b.txt"), Variant(), Variant(5)), QStringLiteral("b.005.txt"));
    ASSERT_TRUE(VerzeichnisAnlegen(win(QStringLiteral("u\\v\\"))));
    touch(QStringLiteral("u/v/abc.dat"));
    touch(QStringLiteral("u/xabcx"));
    // The filter matches anywhere in the file name, so it finds "abc.dat" and "xabcx" but not
    // "a.txt". The last argument includes the subfolders.
    const Variant list = DateiListe(win(), Variant(QStringLiteral("abc")), Variant(true));
    const auto& a = list.asArray();
    // Element 0 is an unused Null and the entries start at 1, so an upper bound of 2 means two
    // files. Callers have to loop from 1.
    ASSERT_EQ(a.upperBound(), 2);
    EXPECT_TRUE(a.at(0).isNull());
    // Paths are relative to the folder searched, and a folder's own files come before those of its
    // subfolders.
    EXPECT_EQ(a.at(1), Variant(QStringLiteral("u\\xabcx")));
    EXPECT_EQ(a.at(2), Variant(QStringLiteral("u\\v\\abc.dat")));
    EXPECT_EQ(VerzeichnisListe(win(), Variant(), Variant(true)).asArray().at(2), Variant(QStringLiteral("u\\v")));
    // A missing folder gives a list without entries, just element 0, and no error.
    EXPECT_EQ(DateiListe(win(QStringLiteral("fehlt"))).asArray().upperBound(), 0);
}

TEST_F(Folder, EmptiesAndRemovesFolders)
{
    ASSERT_TRUE(VerzeichnisAnlegen(win(QStringLiteral("d\\e"))));
    touch(QStringLiteral("d/1.txt"));
    touch(QStringLiteral("d/e/2.txt"));
    // Emptying removes the files at every depth but keeps the folders: "2.txt" is gone while "d\e"
    // stays.
    EXPECT_TRUE(VerzeichnisLeeren(win(QStringLiteral("d"))));
    EXPECT_TRUE(IstVerzeichnis(win(QStringLiteral("d\\e"))));
    EXPECT_FALSE(DateiVorhanden(win(QStringLiteral("d\\e\\2.txt"))));
    EXPECT_TRUE(VerzeichnisLöschen(win(QStringLiteral("d"))));
    EXPECT_FALSE(IstVerzeichnis(win(QStringLiteral("d"))));
    touch(QStringLiteral("alt.txt"));
    EXPECT_TRUE(DateiUmbenennen(win(QStringLiteral("alt.txt")), win(QStringLiteral("neu\\neu.txt"))));
    EXPECT_TRUE(DateiVorhanden(win(QStringLiteral("neu\\neu.txt"))));
    EXPECT_TRUE(DateiEntfernen(win(QStringLiteral("neu\\neu.txt"))));
    // The second removal finds no file any more and still answers True, so callers may repeat it.
    EXPECT_TRUE(DateiEntfernen(win(QStringLiteral("neu\\neu.txt"))));
}

/// The platform file for the test's lifetime: drive C: mapped to the folder "c" of a temporary
/// folder, in which a file and a folder with a file lie.
class LaufwerkC : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The variable belongs to the whole process, so its old value is kept for TearDown.
        m_alteDatei = qgetenv("TESSARO_PLATFORM_INI");
        m_c = m_dir.filePath(QStringLiteral("c"));
        ASSERT_TRUE(QDir().mkpath(m_c + QStringLiteral("/unter")));
        for (const QString& datei : {QStringLiteral("a.txt"), QStringLiteral("unter/b.txt")}) {
            QFile f(m_c + QLatin1Char('/') + datei);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        QFile ini(m_dir.filePath(QStringLiteral("plattform.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Laufwerke]\nC=" + QFile::encodeName(m_c) + "\n");
        // Closed before the variable points to it, so that the mapping is on disk when it is read.
        ini.close();
        qputenv("TESSARO_PLATFORM_INI", QFile::encodeName(ini.fileName()));
    }
    void TearDown() override
    {
        // An empty old value and one that was not set look the same here; both end with the
        // variable removed.
        if (m_alteDatei.isEmpty())
            qunsetenv("TESSARO_PLATFORM_INI");
        else
            qputenv("TESSARO_PLATFORM_INI", m_alteDatei);
    }
    QTemporaryDir m_dir;
    QString m_c;
    QByteArray m_alteDatei;
};

// The root of a drive is never emptied nor removed, however it is written. The test runs on a
// C: of its own only: where C: would still be the machine's root, it refuses to run.
TEST_F(LaufwerkC, DieWurzelEinesLaufwerksWirdNieGeleert)
{
    // cleanPath takes off the closing slash, so that the result can be compared with m_c.
    const QString wurzel = QDir::cleanPath(platform::os::toLinuxPath(QStringLiteral("C:\\")));
    ASSERT_EQ(wurzel, m_c) << "C: ist nicht der Ordner des Tests";
    // Links are resolved here, so a folder that leads to the real root is refused too. Both checks
    // are ASSERTs because the calls below delete files: a failed EXPECT would let them run.
    ASSERT_NE(QFileInfo(wurzel).canonicalFilePath(), QStringLiteral("/"));
    for (const QString& pfad : {QStringLiteral("C:\\"), QStringLiteral("C:"), QStringLiteral("c:\\")}) {
        SCOPED_TRACE(pfad.toStdString());
        // Both calls answer True although they leave everything in place, so the result does not
        // tell a caller that the root was spared. The files themselves have to be checked.
        EXPECT_TRUE(VerzeichnisLeeren(pfad));
        EXPECT_TRUE(VerzeichnisLöschen(pfad));
        EXPECT_TRUE(QFile::exists(m_c + QStringLiteral("/a.txt")));
        EXPECT_TRUE(QFile::exists(m_c + QStringLiteral("/unter/b.txt")));
    }
    // A folder below the root is emptied as any other.
    EXPECT_TRUE(VerzeichnisLeeren(QStringLiteral("C:\\unter")));
    EXPECT_FALSE(QFile::exists(m_c + QStringLiteral("/unter/b.txt")));
    EXPECT_TRUE(QFile::exists(m_c + QStringLiteral("/a.txt")));
}

TEST_F(Folder, TraceWritesOnlyWhileTheFolderExists)
{
    // Folder and program name decide the target: "StackTrace\prog.app.dbg" below the folder.
    setProgrammVerzeichnis(win(), QStringLiteral("prog"));
    // The StackTrace folder does not exist yet. The line is dropped without an error and the
    // folder is not created.
    TraceSchreiben(QStringLiteral("ohne Ordner"));
    QDir(m_dir.path()).mkdir(QStringLiteral("StackTrace"));
    TraceSchreiben(QStringLiteral("erste Zeile"));
    TraceSchreiben(QStringLiteral("zweite Zeile"));
    // The setting outlives the test while the temporary folder does not, so it is cleared before
    // the result is read.
    setProgrammVerzeichnis({});
    const QString trace = DateiLesen(win(QStringLiteral("StackTrace\\prog.app.dbg")));
    // The file ends in a line break; skipping empty parts drops the empty piece behind it. Two
    // lines remain, so the text written before the folder existed was not kept back.
    const QStringList lines = trace.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // Just the end is compared, as something else stands in front of the message, set off by two
    // blanks.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("  erste Zeile")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("  zweite Zeile")));
}

} // namespace
