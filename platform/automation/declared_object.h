// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_error.h"
#include "platform/automation/automation_export.h"
#include "platform/automation/object.h"

#include <QMultiHash>
#include <QStringList>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace platform::automation
{

/// A parameter of a published member: its name (for named arguments), whether it may be left
/// out, and the default that a left-out argument gets. An optional parameter without a default
/// receives Missing, as the platform passes it.
struct TESSARO_AUTOMATION_EXPORT Param
{
    QString name;
    bool optional = false;
    std::optional<Variant> defaultValue;

    Param(const char* utf8Name)
        : name(QString::fromUtf8(utf8Name))
    { }
    static Param opt(const char* utf8Name);
    static Param opt(const char* utf8Name, const Variant& defaultValue);
};

/// The published members of one class, built once per class.
class TESSARO_AUTOMATION_EXPORT MemberTable
{
public:
    using Thunk = std::function<void(Object* self, std::vector<Variant>& slots, Variant& result)>;
    struct Member
    {
        QString name;
        InvokeKind kind;
        std::vector<Param> params;
        size_t arity;
        Thunk thunk;
    };

    void add(Member member);
    /// Finds a member; a method also answers a property read and the other way round, and Let
    /// and Set stand in for each other, as late binding calls them either way.
    const Member* find(const QString& name, InvokeKind kind) const;
    /// Calls the member; false when the class has no such member.
    bool invoke(Object* self, const QString& name, InvokeKind kind, Args& args) const;
    /// Every published name, in declaration order.
    QStringList names() const;

private:
    std::vector<Member> m_members;
    QMultiHash<QString, size_t> m_index;
};

namespace detail
{

template <class P> constexpr bool isVariantParam = std::is_same_v<std::decay_t<P>, Variant>;

template <class C, class F, class R, class... P, size_t... I>
void callWith(C* self, F fn, std::vector<Variant>& slots, Variant& result, std::index_sequence<I...>)
{
    if constexpr (std::is_void_v<R>) {
        (self->*fn)(slots[I]...);
        result = Variant();
    } else {
        result = Variant((self->*fn)(slots[I]...));
    }
}

} // namespace detail

/// Declares the members of class C. Every parameter is `Variant`, `const Variant&` or, for a
/// by-reference parameter, `Variant&`; the result is void or anything a Variant is built from.
template <class C> class Members
{
public:
    explicit Members(MemberTable& table)
        : m_table(table)
    { }

    template <class R, class... P> Members& method(const char* name, R (C::*fn)(P...), std::vector<Param> params = {})
    {
        return add<R, P...>(name, InvokeKind::Method, fn, std::move(params));
    }
    template <class R, class... P>
    Members& method(const char* name, R (C::*fn)(P...) const, std::vector<Param> params = {})
    {
        return add<R, P...>(name, InvokeKind::Method, fn, std::move(params));
    }
    template <class R, class... P> Members& get(const char* name, R (C::*fn)(P...), std::vector<Param> params = {})
    {
        return add<R, P...>(name, InvokeKind::PropertyGet, fn, std::move(params));
    }
    template <class R, class... P>
    Members& get(const char* name, R (C::*fn)(P...) const, std::vector<Param> params = {})
    {
        return add<R, P...>(name, InvokeKind::PropertyGet, fn, std::move(params));
    }
    /// A property assignment: the last parameter receives the assigned value.
    template <class... P> Members& let(const char* name, void (C::*fn)(P...), std::vector<Param> params = {})
    {
        return add<void, P...>(name, InvokeKind::PropertyLet, fn, std::move(params));
    }
    template <class... P> Members& set(const char* name, void (C::*fn)(P...), std::vector<Param> params = {})
    {
        return add<void, P...>(name, InvokeKind::PropertySet, fn, std::move(params));
    }

private:
    template <class R, class... P, class F>
    Members& add(const char* name, InvokeKind kind, F fn, std::vector<Param> params)
    {
        static_assert(
            (detail::isVariantParam<P> && ...), "published parameters are Variant, const Variant& or Variant&");
        constexpr size_t arity = sizeof...(P);
        while (params.size() < arity)
            params.emplace_back("");
        params.resize(arity, Param(""));
        MemberTable::Member member {QString::fromUtf8(name),
            kind,
            std::move(params),
            arity,
            [fn](Object* self, std::vector<Variant>& slots, Variant& result) {
                detail::callWith<C, F, R, P...>(
                    static_cast<C*>(self), fn, slots, result, std::index_sequence_for<P...> {});
            }};
        m_table.add(std::move(member));
        return *this;
    }

    MemberTable& m_table;
};

/// Base of classes that publish plain C++ methods. C provides
/// `static void declareMembers(Members<C>&)` and `QString typeName() const`.
/// Members that are not declared go to `invokeOther`, for classes with generic members.
template <class C> class DeclaredObject : public Object
{
public:
    void invoke(const QString& member, InvokeKind kind, Args& args) override
    {
        if (memberTable().invoke(this, member, kind, args))
            return;
        if (invokeOther(member, kind, args))
            return;
        throw AutomationError::runtime(RuntimeError::MemberNotFound, typeName());
    }

    static const MemberTable& memberTable()
    {
        static const MemberTable table = [] {
            MemberTable t;
            Members<C> members(t);
            C::declareMembers(members);
            return t;
        }();
        return table;
    }

protected:
    /// Members the table does not know; answer false to raise 438.
    virtual bool invokeOther(const QString& member, InvokeKind kind, Args& args) { return false; }
};

} // namespace platform::automation
