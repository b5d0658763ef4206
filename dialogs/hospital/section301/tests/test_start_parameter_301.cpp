// SPDX-License-Identifier: GPL-3.0-or-later
// The IK and case numbers the dialogs take from their start parameters.
#include "dialogs/hospital/section301/start_parameter_301.h"

#include <gtest/gtest.h>

namespace
{

// Checks how values are cut out of a start parameter string by their marker. An IK is the nine
// characters after the marker, fewer at the end of the string, and is not checked for digits:
// "IKKH12345 -FKK17" gives "12345 -FK". A missing marker gives an empty string.
TEST(StartParameter301, IKSindDieNeunZeichenNachDerMarke)
{
    struct Fall
    {
        const char* parameter;
        const char* ik;
    };
    for (const Fall& f : {Fall {"-P:-N0 -IKKH260100046 -IKKK109999999", "260100046"},
             Fall {"-IKKH26010004", "26010004"},
             Fall {"-IKKH26010004x", "26010004x"},
             Fall {"IKKH12345 -FKK17 ", "12345 -FK"},
             Fall {"-FKH1", ""}}) {
        EXPECT_EQ(section301::StartIK(QString::fromUtf8(f.parameter), QStringLiteral("IKKH")), QString::fromUtf8(f.ik))
            << f.parameter;
    }
    EXPECT_EQ(section301::StartIK(QStringLiteral("-IKKH260100046 -IKKK109999999"), QStringLiteral("IKKK")),
        QStringLiteral("109999999"));
}

// Reading stops at the first character that is not a digit, so "-FKH12-IKKH1" gives 12. A missing
// marker and a marker without digits both give 0, so a caller cannot tell them apart.
TEST(StartParameter301, ZiffernNachDerMarke)
{
    struct Fall
    {
        const char* parameter;
        qint32 zahl;
    };
    for (const Fall& f : {Fall {"-P:-N0 -FKK17 -FKH4711", 4711},
             Fall {"-FKH12-IKKH1", 12},
             Fall {"-FKH", 0},
             Fall {"-FKHx", 0},
             Fall {"-FKK17", 0}}) {
        EXPECT_EQ(section301::StartZiffern(QString::fromUtf8(f.parameter), QStringLiteral("-FKH")), f.zahl)
            << f.parameter;
    }
}

} // namespace
