// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/schema.h"

/// Short forms for the class declarations of the schema files: a column of a type by its name,
/// and the name of a right.
namespace platform::server::spalten
{

inline Spalte S(const char* n)
{
    return {QString::fromUtf8(n), Spaltentyp::String};
}
inline Spalte L(const char* n)
{
    return {QString::fromUtf8(n), Spaltentyp::Long};
}
inline Spalte B(const char* n)
{
    return {QString::fromUtf8(n), Spaltentyp::Boolean};
}
inline Spalte D(const char* n)
{
    return {QString::fromUtf8(n), Spaltentyp::Date};
}
inline Spalte A(const char* n)
{
    return {QString::fromUtf8(n), Spaltentyp::Array};
}
inline Spalte Bin(const char* n)
{
    return {QString::fromUtf8(n), Spaltentyp::Binary};
}
/// "Berechtigung" + the right's stem ("NachrichtÄndern").
inline QString R(const char* recht)
{
    return QStringLiteral("Berechtigung") + QString::fromUtf8(recht);
}

} // namespace platform::server::spalten
