// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/schema.h"

#include <initializer_list>
#include <vector>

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
/// A column of a type with other names the clients use for it.
inline Spalte mitAliasen(Spalte s, std::initializer_list<const char*> aliase)
{
    for (const char* a : aliase)
        s.aliase << QString::fromUtf8(a);
    return s;
}
/// A flag column whose NULL counts as False in conditions and field lists.
inline Spalte nullAlsFalsch(Spalte s)
{
    s.nullIstFalsch = true;
    return s;
}
/// The declaration of a class by name (without case), null when there is none.
inline Klasse* klasseFinden(std::vector<Klasse>& klassen, const char* name)
{
    for (Klasse& k : klassen)
        if (Schema::schlüssel(k.name) == Schema::schlüssel(QString::fromUtf8(name)))
            return &k;
    return nullptr;
}
/// Adds the columns the class does not have yet; columns it has keep their declaration.
inline void spaltenErgänzen(Klasse& k, std::vector<Spalte> spalten)
{
    for (Spalte& s : spalten)
        if (!k.spalte(s.name))
            k.spalten.push_back(std::move(s));
}
/// "Berechtigung" + the right's stem ("NachrichtÄndern").
inline QString R(const char* recht)
{
    return QStringLiteral("Berechtigung") + QString::fromUtf8(recht);
}

} // namespace platform::server::spalten
