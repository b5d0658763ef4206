// SPDX-License-Identifier: GPL-3.0-or-later
// The file routines and the small helpers as tables.
#include "dialogs/partners/common/directory.h"
#include "dialogs/partners/common/little_helpers.h"
#include "platform/automation/safe_array.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::automation::SafeArray;
using platform::automation::Variant;

// Each helper is checked against fixed inputs, and the edges of the accepted ranges stand next to
// the first value beyond them.
TEST(LittleHelpers, TextUndZahltests)
{
    // The numbers sit at the type limits: 32767 is the last 16-bit value, so 32768 passes
    // `IstLong` alone, and 2147483648 is one past the signed 32-bit range and fails both. Empty
    // text is no number.
    const struct
    {
        const char* text;
        bool integer;
        bool lang;
    } zahlen[] = {{"0", true, true},
        {"32767", true, true},
        {"32768", false, true},
        {"2147483647", false, true},
        {"2147483648", false, false},
        {"-5", true, true},
        {"abc", false, false},
        {"", false, false}};
    for (const auto& z : zahlen) {
        EXPECT_EQ(littleHelpers::IstInteger(QString::fromUtf8(z.text)), z.integer) << z.text;
        EXPECT_EQ(littleHelpers::IstLong(QString::fromUtf8(z.text)), z.lang) << z.text;
    }
    // A host name is as good as an address, but host and port must both be there, the port must be
    // digits and a group of an address ends at 255. "server:40:00" passes because its port is read
    // as 4000.
    const struct
    {
        const char* text;
        bool gültig;
    } adressen[] = {{"10.0.0.1:4000", true},
        {"server:4000", true},
        {"10.0.0.256:4000", false},
        {"10.0.0.1:", false},
        {":4000", false},
        {"server:40a0", false},
        // Every further separator is dropped from the port.
        {"server:40:00", true}};
    for (const auto& a : adressen)
        EXPECT_EQ(littleHelpers::IPAdresseUndPortGültig(QString::fromUtf8(a.text), QStringLiteral(":")), a.gültig)
            << a.text;
    EXPECT_TRUE(littleHelpers::IPAdresseGültig(QStringLiteral("10..0.1")));
    EXPECT_FALSE(littleHelpers::IPAdresseGültig(QStringLiteral("10.-1.0.1")));
    // Blanks around the path are cut and exactly one backslash ends it. Blank input stays empty,
    // so that it does not turn into the root "\".
    EXPECT_EQ(littleHelpers::MitBackslash(QStringLiteral(" C:\\a ")), QStringLiteral("C:\\a\\"));
    EXPECT_EQ(littleHelpers::MitBackslash(QStringLiteral("C:\\a\\")), QStringLiteral("C:\\a\\"));
    EXPECT_EQ(littleHelpers::MitBackslash(QStringLiteral("  ")), QString());
    // A value that is no array counts 0 elements instead of raising an error.
    EXPECT_EQ(littleHelpers::AnzahlElemente(Variant(SafeArray::of({Variant(1), Variant(2)}))), 2);
    EXPECT_EQ(littleHelpers::AnzahlElemente(Variant(QStringLiteral("x"))), 0);
    // The stamp comes from the running clock, so only its shape can be tested: at least nine
    // digits with `true`, at least five without.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{8}\\d+$")).match(littleHelpers::Zeitstempel(true)).hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}\\d+$")).match(littleHelpers::Zeitstempel()).hasMatch());
}

TEST(Directory, DateienUndOrdner)
{
    QTemporaryDir tmp;
    const QString ordner = tmp.path() + QStringLiteral("/sub");
    EXPECT_EQ(Directory::OrdnerAnlegen(ordner), 0);
    // The parent "fehlt" does not exist, and the call fails instead of creating both levels.
    EXPECT_NE(Directory::OrdnerAnlegen(tmp.path() + QStringLiteral("/fehlt/sub")), 0);
    const QString datei = ordner + QStringLiteral("/a.bin");
    // A missing file reads as one zero byte, and so do the empty file and the blank path below. A
    // caller cannot tell these from a file that holds a single zero byte.
    EXPECT_EQ(Directory::BytesLesen(datei), QByteArray(1, '\0'));
    // The length 3 is given because the data ends in a zero byte, which a constructor that looks
    // for the terminator would drop.
    Directory::BytesSchreiben(datei, QByteArray("\x01\x02\x00", 3));
    EXPECT_EQ(Directory::BytesLesen(datei), QByteArray("\x01\x02\x00", 3));
    // The temporary `QFile` closes at the end of the statement and leaves a file of length 0.
    QFile(ordner + QStringLiteral("/leer.bin")).open(QIODevice::WriteOnly);
    EXPECT_EQ(Directory::BytesLesen(ordner + QStringLiteral("/leer.bin")), QByteArray(1, '\0'));
    EXPECT_EQ(Directory::BytesLesen(QStringLiteral("  ")), QByteArray(1, '\0'));
    const SafeArray namen = Directory::Dateinamen(ordner + QStringLiteral("/*.bin")).asArray();
    // Names start at element 1, so an upper bound of 2 means a.bin and leer.bin, and 0 means no
    // match.
    ASSERT_EQ(namen.upperBound(), 2);
    EXPECT_EQ(namen.at(1).asString(), QStringLiteral("a.bin"));
    EXPECT_EQ(Directory::Dateinamen(ordner + QStringLiteral("/*.txt")).asArray().upperBound(), 0);
    EXPECT_EQ(Directory::Umbenennen(datei, ordner + QStringLiteral("/b.bin")), 0);
    EXPECT_EQ(Directory::DateiLöschen(ordner + QStringLiteral("/b.bin")), 0);
    EXPECT_NE(Directory::OrdnerLöschen(ordner), 0); // still holds leer.bin
    littleHelpers::OrdnerLeerenUndLöschen(ordner);
    EXPECT_FALSE(QDir(ordner).exists());
}
