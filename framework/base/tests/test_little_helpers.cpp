// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/little_helpers.h"

#include <gtest/gtest.h>

namespace
{

using framework::base::littleHelpers::IPAdresseGültig;
using framework::base::littleHelpers::IPAdresseUndPortGültig;
using framework::base::littleHelpers::NurZiffern;

// Checks the helpers that test a text for plain digits and an address, with or without port, for
// validity. Address rows pair a text with the expected verdict and run in one loop, which prints
// the text on failure.
struct Adresse
{
    const char* text;
    bool gültig;
};

TEST(LittleHelpers, NurZiffernSindEineOderMehrZiffernOhneAnderes)
{
    EXPECT_TRUE(NurZiffern(u"0"));
    EXPECT_TRUE(NurZiffern(u"260100046"));
    // U+0661 is a digit in Unicode but not in ASCII, so a general Unicode digit test would wrongly
    // accept it.
    for (const char16_t* text : {u"", u" 1", u"1 ", u"-1", u"+1", u"1,5", u"1e3", u"\u0661", u"12a"})
        EXPECT_FALSE(NurZiffern(text)) << QString::fromUtf16(text).toStdString();
}

TEST(LittleHelpers, AdresseUndPortNehmenHostnamenUndPunktadressen)
{
    // Blanks around either part are tolerated. Port 2147483648 is one more than a signed 32-bit
    // number holds.
    const Adresse fälle[] = {
        {"10.0.0.1:4000", true},
        {" 10.0.0.1 : 4000 ", true},
        {"proxy:4000", true},
        {"proxy.example.org:4000", true},
        {"10.0.0.256:4000", false},
        {"10.0.0.1:", false},
        {":4000", false},
        {"proxy:40a0", false},
        {"proxy:-1", false},
        {"proxy:2147483648", false},
        {"proxy 4000", false},
    };
    for (const Adresse& f : fälle)
        EXPECT_EQ(IPAdresseUndPortGültig(QString::fromUtf8(f.text), QStringLiteral(":")), f.gültig) << f.text;
    // An empty separator gives false, even for a good address.
    EXPECT_FALSE(IPAdresseUndPortGültig(QStringLiteral("proxy:4000"), QString()));
}

TEST(LittleHelpers, NurVierBelegtePunktteileSindEineZahlenadresse)
{
    // Two dots in a row leave three parts: a host name.
    EXPECT_TRUE(IPAdresseGültig(QStringLiteral("10..0.1")));
    // Four filled parts make it numeric, so each must be a number from 0 to 255.
    EXPECT_FALSE(IPAdresseGültig(QStringLiteral("10.-1.0.1")));
    EXPECT_FALSE(IPAdresseGültig(QStringLiteral("10.x.0.1")));
    EXPECT_TRUE(IPAdresseGültig(QStringLiteral("255.255.255.255")));
}

} // namespace
