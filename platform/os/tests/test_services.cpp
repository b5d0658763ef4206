// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/card_reader.h"
#include "platform/os/event_log.h"
#include "platform/os/file_version.h"
#include "platform/os/locale_info.h"
#include "platform/os/registry.h"
#include "platform/os/shell_folders.h"
#include "platform/os/text_viewer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::os;

namespace
{
class PlatformFile : public testing::Test
{
protected:
    void SetUp() override { qputenv("TESSARO_PLATFORM_INI", QFile::encodeName(ini())); }
    void TearDown() override { qunsetenv("TESSARO_PLATFORM_INI"); }
    QString ini() const { return m_dir.filePath(QStringLiteral("plattform.ini")); }
    // Replaces the whole content, and the file is closed on return, so the next read sees the new
    // data. A failed open ends only this helper, not the calling test.
    void write(const QString& path, const QByteArray& data)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QTemporaryDir m_dir;
};

TEST_F(PlatformFile, CardReaderStandInReadsRecordOrStatus)
{
    QByteArray record;
    int status = 0;
    // No ini has been written yet, so no card file is configured; this is reported as status 3.
    EXPECT_EQ(cardReader().readCard(1, 60, 60, record, status), -1);
    EXPECT_EQ(status, 3);

    const QString card = m_dir.filePath(QStringLiteral("karte.dat"));
    write(ini(), "[Kartenleser]\nDatei=" + QFile::encodeName(card) + "\n");
    write(card, QByteArray(CardRecordLength, 'x'));
    EXPECT_EQ(cardReader().readCard(1, 60, 60, record, status), 0);
    EXPECT_EQ(record.size(), CardRecordLength);
    // A file holding just a number makes the reader fail with that number as status, here 8.
    write(card, "8\n");
    EXPECT_EQ(cardReader().readCard(1, 60, 60, record, status), -1);
    EXPECT_EQ(status, 8);
    // Neither a record of the right length nor a number: status 7.
    write(card, QByteArray(217, 'x'));
    EXPECT_EQ(cardReader().readCard(1, 60, 60, record, status), -1);
    EXPECT_EQ(status, 7);
}

TEST_F(PlatformFile, RegistryValuesComeFromTheTable)
{
    // The section name is the hive and the key path joined by a backslash. The value name matches
    // without case, but the same path under another hive finds nothing.
    write(ini(), "[HKEY_CURRENT_USER\\SOFTWARE\\7-Zip]\nPath=/usr/lib/p7zip\n");
    EXPECT_EQ(readRegistryValue(RegistryHive::CurrentUser, QStringLiteral("SOFTWARE\\7-Zip"), QStringLiteral("path")),
        QStringLiteral("/usr/lib/p7zip"));
    EXPECT_FALSE(
        readRegistryValue(RegistryHive::LocalMachine, QStringLiteral("SOFTWARE\\7-Zip"), QStringLiteral("Path"))
            .has_value());
}

TEST_F(PlatformFile, FileVersionFromTheMarker)
{
    const QString file = m_dir.filePath(QStringLiteral("prog"));
    QByteArray program("\x7f"
                       "ELF....TESSARO_FILE_");
    program += "VERSION=";
    // Appended as a single character, since a zero byte within a literal would end the string.
    // This first marker has no version behind it and must be passed over in favour of the second.
    program += '\0';
    program += "xx...TESSARO_FILE_VERSION=3.0.12";
    program += '\0';
    write(file, program);
    // The version ends at the zero byte and is filled up to four parts.
    EXPECT_EQ(fileVersion(file), QStringLiteral("3.0.12.0"));
    write(file, "kein Marker");
    EXPECT_EQ(fileVersion(file), QStringLiteral("0.0.0.0"));
    // A missing file gives an empty string, which sets it apart from a file without a marker.
    EXPECT_EQ(fileVersion(m_dir.filePath(QStringLiteral("fehlt"))), QString());
}

TEST(TextViewer, HandsTheTextToTheInstalledViewer)
{
    QString title, text;
    setTextViewer([&](const QString& t, const QString& x) {
        title = t;
        text = x;
    });
    EXPECT_TRUE(TextAnzeigen(QStringLiteral("XMLValidierung"), QStringLiteral("Zeile 1\r\nZeile 2")));
    // The callback refers to local variables of this test and must not stay installed after it.
    setTextViewer({});
    EXPECT_EQ(title, QStringLiteral("XMLValidierung"));
    EXPECT_EQ(text, QStringLiteral("Zeile 1\r\nZeile 2"));
}

TEST(EventLog, EntriesCarryIdAndSource)
{
    QString source, text;
    int id = 0;
    setEventLogSink([&](const QString& s, int i, const QString& t) {
        source = s;
        id = i;
        text = t;
    });
    writeEventLog(QStringLiteral("Dialogarbeitsplatz"), QStringLiteral("Übertragung fehlgeschlagen"));
    setEventLogSink({});
    EXPECT_EQ(source, QStringLiteral("Dialogarbeitsplatz"));
    // The call passes no id; 1001 is what writeEventLog supplies.
    EXPECT_EQ(id, 1001);
    EXPECT_EQ(text, QStringLiteral("Übertragung fehlgeschlagen"));
}

TEST(LocaleInfo, KnowsTheProgramsLocales)
{
    EXPECT_EQ(localeInfo(LocaleId::Invariant)->decimalSeparator, QLatin1Char('.'));
    const auto german = localeInfo(LocaleId::German);
    ASSERT_TRUE(german.has_value());
    EXPECT_EQ(german->decimalSeparator, QLatin1Char(','));
    EXPECT_EQ(german->dateOrder, LocaleInfo::DateOrder::DayMonthYear);
    EXPECT_TRUE(german->german);
    EXPECT_EQ(localeInfo(LocaleId::EnglishUS)->dateOrder, LocaleInfo::DateOrder::MonthDayYear);
    // An unknown locale gives an empty optional, not some default locale.
    EXPECT_FALSE(localeInfo(4711).has_value());
}

// Folders and names depend on the machine and the user, so only their presence is checked; an
// unknown folder number gives an empty string.
TEST(SpecialFolders, AnswerXdgFoldersAndTheLoginName)
{
    EXPECT_FALSE(specialFolder(ShellFolder::LocalAppData).isEmpty());
    EXPECT_FALSE(specialFolder(ShellFolder::Personal).isEmpty());
    EXPECT_TRUE(specialFolder(99).isEmpty());
    EXPECT_FALSE(loginName().isEmpty());
    EXPECT_FALSE(programName().isEmpty());
}

} // namespace
