// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace platform::automation
{

/// The platform's variant subtype numbers, kept exactly: programs and stored data compare them.
enum class VarType : quint16 {
    Empty = 0,
    Null = 1,
    Integer = 2, ///< 16-bit integer
    Long = 3, ///< 32-bit integer
    Single = 4,
    Double = 5,
    Currency = 6, ///< 64-bit integer scaled by 10,000
    Date = 7, ///< days since 30 Dec 1899 as a double
    String = 8,
    Object = 9,
    Error = 10,
    Boolean = 11,
    Variant = 12, ///< only as the element type of an array
    Unknown = 13, ///< an object reference without a dispatch interface
    Byte = 17,
    LongLong = 20,
};

/// Added to the element type in the code `VarType()` answers for an array (8204 = array of Variant).
constexpr quint16 ArrayFlag = 0x2000;

/// Whether the number names a subtype a value or an array element can have.
constexpr bool isKnownVarType(quint16 code)
{
    switch (code) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 17:
    case 20:
        return true;
    default:
        return false;
    }
}

/// The platform's error value for a left-out optional argument (DISP_E_PARAMNOTFOUND's short form).
constexpr qint32 MissingErrorNumber = 448;

} // namespace platform::automation
