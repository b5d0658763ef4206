// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_export.h"
#include "platform/automation/variant.h"

#include <QString>

#include <memory>
#include <vector>

namespace platform::automation
{

/// How a member is called: as a method, or as a property that is read, assigned a value (Let)
/// or assigned an object reference (Set).
enum class InvokeKind : quint8 { Method = 1, PropertyGet = 2, PropertyLet = 4, PropertySet = 8 };

/// A named argument of a late-bound call.
struct NamedArgument
{
    QString name;
    Variant value;
    bool byRef = false;
};

/// The arguments and the result of one late-bound call.
///
/// Positional slots come in the caller's order; a left-out argument is Missing. A slot marked by
/// reference is written back after the call. For PropertyLet and PropertySet the assigned value
/// is the last positional slot, after the property's own arguments (`Item(key) = value`).
struct TESSARO_AUTOMATION_EXPORT Args
{
    std::vector<Variant> positional;
    std::vector<bool> byRef; ///< same length as positional, or empty for "all by value"
    std::vector<NamedArgument> named;
    Variant result;

    Args() = default;
    Args(std::initializer_list<Variant> values)
        : positional(values)
    { }
    explicit Args(std::vector<Variant> values)
        : positional(std::move(values))
    { }

    bool isByRef(size_t index) const { return index < byRef.size() && byRef[index]; }
    /// Marks positional slot `index` as passed by reference.
    void markByRef(size_t index);
    /// Adds a named argument.
    Args& name(const QString& argumentName, const Variant& value, bool byReference = false);
};

/// The late-bound interface every component class implements.
///
/// Member names match without case (Unicode case folding, so "ObjektÖffnen" is "objektöffnen").
/// An unknown member raises error 438 "Objekt unterstützt diese Eigenschaft oder Methode nicht".
class TESSARO_AUTOMATION_EXPORT Object : public std::enable_shared_from_this<Object>
{
public:
    virtual ~Object();
    /// The class name the platform's `TypeName` answers for the object.
    virtual QString typeName() const = 0;
    virtual void invoke(const QString& member, InvokeKind kind, Args& args) = 0;
};

/// The key under which member names are compared.
TESSARO_AUTOMATION_EXPORT QString memberKey(const QString& name);

/// Convenience calls on an object reference; Nothing raises error 91.
TESSARO_AUTOMATION_EXPORT Variant callMethod(
    const ObjectRef& object, const QString& member, std::vector<Variant> arguments = {});
TESSARO_AUTOMATION_EXPORT Variant getProperty(
    const ObjectRef& object, const QString& member, std::vector<Variant> arguments = {});
TESSARO_AUTOMATION_EXPORT void letProperty(
    const ObjectRef& object, const QString& member, const Variant& value, std::vector<Variant> arguments = {});
TESSARO_AUTOMATION_EXPORT void setProperty(
    const ObjectRef& object, const QString& member, const Variant& value, std::vector<Variant> arguments = {});
/// The call with full control over the arguments; answers args.result.
TESSARO_AUTOMATION_EXPORT Variant invoke(const ObjectRef& object, const QString& member, InvokeKind kind, Args& args);

/// The object a value refers to; error 91 for Nothing and 424 for a value that is no object.
TESSARO_AUTOMATION_EXPORT const ObjectRef& objectOf(const Variant& value);

} // namespace platform::automation
