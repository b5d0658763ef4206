// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/automation_error.h"
#include "platform/os/profile_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::automation::AutomationError;
using namespace platform::os;

namespace
{
// Reads and changes ini text while keeping what was not asked to change: other lines, line ends,
// encoding and the file's own name. The tests first work on a ProfileDocument in memory, from
// parse through setValue to serialize, and then on files through readProfileString and
// writeProfileString. The sample gathers the awkward cases: blanks around a key, a semicolon
// inside a value, quotes, a line without an equals sign and a section that occurs twice.
const QByteArray sample = "; Kopfkommentar\r\n"
                          "[Global]\r\n"
                          "  ServerName = srv1 ; Rechner-Name\r\n"
                          "Zitat=\"  mit Blanks  \"\r\n"
                          "kaputte Zeile ohne Gleichheitszeichen\r\n"
                          "\r\n"
                          "[User.kasse1]\r\n"
                          "ServerName=srv2\r\n"
                          "[Global]\r\n"
                          "ServerName=zweiter Abschnitt zählt nicht\r\n";

struct ReadCase
{
    const char* section;
    const char* key;
    const char* expected; ///< nullptr: not found
};

class ProfileRead : public testing::TestWithParam<ReadCase>
{
};

// A null expectation means that the lookup must return an empty optional, which differs from a key
// with an empty value.
TEST_P(ProfileRead, FindsValuesLikeTheProfileApi)
{
    const ProfileDocument doc = ProfileDocument::parse(sample);
    const auto value = doc.value(QString::fromUtf8(GetParam().section), QString::fromUtf8(GetParam().key));
    if (!GetParam().expected) {
        EXPECT_FALSE(value.has_value());
    } else {
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, QString::fromUtf8(GetParam().expected));
    }
}

// Section and key match without regard to case. Blanks around key and value are dropped, but a
// semicolon after a value belongs to it: the result is "srv1 ; Rechner-Name". Quotes are removed
// and protect the blanks inside them. The second [Global] is ignored, and a line without an equals
// sign yields no key.
INSTANTIATE_TEST_SUITE_P(Faelle,
    ProfileRead,
    testing::Values(ReadCase {"Global", "ServerName", "srv1 ; Rechner-Name"},
        ReadCase {"global", "SERVERNAME", "srv1 ; Rechner-Name"},
        ReadCase {"Global", "Zitat", "  mit Blanks  "},
        ReadCase {"User.kasse1", "ServerName", "srv2"},
        ReadCase {"Global", "kaputte Zeile ohne Gleichheitszeichen", nullptr},
        ReadCase {"Fehlt", "ServerName", nullptr},
        ReadCase {"Global", "Fehlt", nullptr}));

TEST(ProfileDocument, WriteKeepsEveryOtherLineAndTheLineEnds)
{
    ProfileDocument doc = ProfileDocument::parse(sample);
    // The key is found without case and keeps the file's spelling, while the line is written anew
    // without its indent and the blanks around the equals sign.
    doc.setValue(QStringLiteral("GLOBAL"), QStringLiteral("servername"), QStringLiteral("neu ; Kommentar"));
    doc.setValue(QStringLiteral("Global"), QStringLiteral("Neu"), QStringLiteral("1"));
    doc.setValue(QStringLiteral("Module"), QStringLiteral("a.exe"), QStringLiteral("20240131235959"));
    const QByteArray out = doc.serialize();
    EXPECT_TRUE(out.startsWith("; Kopfkommentar\r\n[Global]\r\nServerName=neu ; Kommentar\r\n"));
    // A new key goes behind the last non-blank line of its section, so the blank line still
    // separates it from [User.kasse1].
    EXPECT_TRUE(out.contains("kaputte Zeile ohne Gleichheitszeichen\r\nNeu=1\r\n\r\n[User.kasse1]"));
    // A section not yet present is added at the end of the document.
    EXPECT_TRUE(out.endsWith("[Module]\r\na.exe=20240131235959\r\n"));
    // Neither the malformed line nor the ServerName of the second [Global] appears among the keys.
    EXPECT_EQ(ProfileDocument::parse(out).keys(QStringLiteral("Global")),
        QStringList({QStringLiteral("ServerName"), QStringLiteral("Zitat"), QStringLiteral("Neu")}));
}

class ProfileLineEnds : public testing::TestWithParam<const char*>
{
};

TEST_P(ProfileLineEnds, ReadsEachStyleAndWritesItBack)
{
    const QByteArray eol(GetParam());
    const QByteArray text
        = "; Kopf" + eol + "[Global]" + eol + "ServerName=srv" + eol + eol + "[Module]" + eol + "a.exe=1" + eol;
    ProfileDocument doc = ProfileDocument::parse(text);
    // Six, counting the blank line: the final line end closes the last line and does not open a
    // seventh.
    EXPECT_EQ(doc.lines().size(), 6);
    EXPECT_EQ(doc.value(QStringLiteral("Global"), QStringLiteral("ServerName")), QStringLiteral("srv"));
    EXPECT_EQ(doc.value(QStringLiteral("Module"), QStringLiteral("a.exe")), QStringLiteral("1"));
    EXPECT_EQ(doc.serialize(), text);
    doc.setValue(QStringLiteral("Global"), QStringLiteral("UserName"), QStringLiteral("anna"));
    EXPECT_EQ(doc.serialize(),
        "; Kopf" + eol + "[Global]" + eol + "ServerName=srv" + eol + "UserName=anna" + eol + eol + "[Module]" + eol
            + "a.exe=1" + eol);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kalvori.ini"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    // Through the file the added line must take the line end found there, even for a lone carriage
    // return.
    writeProfileString(path, QStringLiteral("Module"), QStringLiteral("b.exe"), QStringLiteral("2"));
    // Opened without the Text flag, so that the line ends are compared byte for byte.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), text + "b.exe=2" + eol);
}

INSTANTIATE_TEST_SUITE_P(Stile, ProfileLineEnds, testing::Values("\r\n", "\n", "\r"));

// The missing line end must not be supplied on writing, or an unchanged document would differ from
// its source.
TEST(ProfileDocument, LastLineWithoutLineEndStaysSo)
{
    const QByteArray text = "[Global]\rServerName=srv";
    ProfileDocument doc = ProfileDocument::parse(text);
    EXPECT_EQ(doc.value(QStringLiteral("Global"), QStringLiteral("ServerName")), QStringLiteral("srv"));
    EXPECT_EQ(doc.serialize(), text);
}

// Each of these would break the line format when read back: a line break in the value, an equals
// sign in the key, a closing bracket in the section name. The last value is one character over the
// limit.
TEST(ProfileDocument, RefusesValuesALineCannotHold)
{
    ProfileDocument doc;
    EXPECT_THROW(doc.setValue(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("a\nb")), AutomationError);
    EXPECT_THROW(doc.setValue(QStringLiteral("A"), QStringLiteral("k=x"), QStringLiteral("v")), AutomationError);
    EXPECT_THROW(doc.setValue(QStringLiteral("A]"), QStringLiteral("k"), QStringLiteral("v")), AutomationError);
    EXPECT_THROW(
        doc.setValue(QStringLiteral("A"), QStringLiteral("k"), QString(ProfileValueLimit + 1, QLatin1Char('x'))),
        AutomationError);
    // A refused value leaves nothing behind, not even the new section header.
    EXPECT_TRUE(doc.lines().isEmpty());
}

TEST(ProfileDocument, KeepsWindows1252BytesThatAreNoUtf8)
{
    // The literal is split before the "e" because it is a hex digit and would otherwise be read as
    // part of the \xDF escape.
    const QByteArray ansi = "[kalVORI]\nName=Gr\xF6\xDF"
                            "e\n";
    ProfileDocument doc = ProfileDocument::parse(ansi);
    EXPECT_EQ(doc.value(QStringLiteral("kalVORI"), QStringLiteral("Name")), QStringLiteral("Größe"));
    EXPECT_EQ(doc.serialize(), ansi);
    doc.setValue(QStringLiteral("kalVORI"), QStringLiteral("Euro"), QStringLiteral("€"));
    // The euro sign is written as the single byte 0x80 of Windows-1252, so the document keeps its
    // encoding when a value is added.
    EXPECT_TRUE(doc.serialize().contains("Euro=\x80"));
    // The arrow does not exist in Windows-1252. Whatever form it is written in, the older value
    // with its umlaut must still read correctly afterwards.
    doc.setValue(QStringLiteral("kalVORI"), QStringLiteral("Pfeil"), QStringLiteral("→"));
    EXPECT_EQ(ProfileDocument::parse(doc.serialize()).value(QStringLiteral("kalVORI"), QStringLiteral("Name")),
        QStringLiteral("Größe"));
}

TEST(ProfileFile, ReadsAndWritesFilesFoundWithoutCase)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("kalVORI.ini"));
    QFile f(real);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("; bleibt\n[Global]\nServerName=srv\n");
    f.close();
    const QString asked = dir.filePath(QStringLiteral("kalvori.ini"));
    EXPECT_EQ(readProfileString(asked, QStringLiteral("Global"), QStringLiteral("ServerName")), QStringLiteral("srv"));
    writeProfileString(asked, QStringLiteral("Global"), QStringLiteral("UserName"), QStringLiteral("anna"));
    // An empty optional as value removes the line of the key.
    writeProfileString(asked, QStringLiteral("Global"), QStringLiteral("ServerName"), std::nullopt);
    EXPECT_FALSE(QFile::exists(asked));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("; bleibt\n[Global]\nUserName=anna\n"));
    // Hidden files are listed too, so that a temporary file left over from writing would be
    // noticed, as would a second ini in the asked spelling.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("kalVORI.ini")});
}

TEST(ProfileFile, MissingFileReadsNothingAndUnwritableFolderRaises)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("fehlt/kalvori.ini"));
    EXPECT_FALSE(readProfileString(missing, QStringLiteral("Global"), QStringLiteral("x")).has_value());
    // Caught by hand because the test also checks the error's number and text; FAIL ends the test
    // if nothing is thrown.
    try {
        writeProfileString(missing, QStringLiteral("Global"), QStringLiteral("x"), QStringLiteral("1"));
        FAIL() << "kein Fehler";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), -90000);
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("Die Konfigurationsdatei"))) << e.what();
    }
}

} // namespace
