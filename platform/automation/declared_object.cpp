// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/declared_object.h"

#include "platform/automation/automation_error.h"

namespace platform::automation
{

// Describes parameters, stores published members and runs late-bound calls against them. A call
// goes from the member lookup through a vector with one slot per declared parameter into the
// member's thunk, and by-reference values come back out of the same slots.
Param Param::opt(const char* utf8Name)
{
    Param p(utf8Name);
    p.optional = true;
    return p;
}

Param Param::opt(const char* utf8Name, const Variant& defaultValue)
{
    Param p(utf8Name);
    p.optional = true;
    p.defaultValue = defaultValue;
    return p;
}

// The index holds positions, not pointers, because growing the vector can move its members. The
// position is taken before the push, while the size still equals the new member's place.
void MemberTable::add(Member member)
{
    m_index.insert(memberKey(member.name), m_members.size());
    m_members.push_back(std::move(member));
}

// An exact kind wins at once; otherwise a member on the same side, reading or writing, is the
// fallback. The pointer refers into the member vector, so a later add() can invalidate it.
const MemberTable::Member* MemberTable::find(const QString& name, InvokeKind kind) const
{
    const Member* alternative = nullptr;
    const QString key = memberKey(name);
    for (auto it = m_index.constFind(key); it != m_index.cend() && it.key() == key; ++it) {
        const Member& m = m_members[it.value()];
        if (m.kind == kind)
            return &m;
        const bool reads = [](InvokeKind k) { return k == InvokeKind::Method || k == InvokeKind::PropertyGet; }(kind);
        const bool memberReads = m.kind == InvokeKind::Method || m.kind == InvokeKind::PropertyGet;
        if (reads == memberReads)
            alternative = &m;
    }
    return alternative;
}

bool MemberTable::invoke(Object* self, const QString& name, InvokeKind kind, Args& args) const
{
    const Member* member = find(name, kind);
    if (!member)
        return false;
    const size_t arity = member->arity;
    if (args.positional.size() > arity)
        throw AutomationError::runtime(RuntimeError::WrongArgumentCount, self->typeName());

    // Missing marks a slot that nothing has filled. For parameters a, b, c, one positional value
    // and a named c fill slots 0 and 2 and leave slot 1 to the defaults.
    std::vector<Variant> slots(arity, Variant::missing());
    std::vector<int> namedSlot(args.named.size(), -1);
    for (size_t i = 0; i < args.positional.size(); ++i)
        slots[i] = args.positional[i];
    for (size_t n = 0; n < args.named.size(); ++n) {
        const QString key = memberKey(args.named[n].name);
        int found = -1;
        for (size_t p = 0; p < arity; ++p) {
            if (!member->params[p].name.isEmpty() && memberKey(member->params[p].name) == key) {
                found = int(p);
                break;
            }
        }
        if (found < 0)
            throw AutomationError::runtime(RuntimeError::NamedArgumentNotFound, self->typeName());
        slots[size_t(found)] = args.named[n].value;
        namedSlot[n] = found;
    }
    // An argument passed explicitly as Missing counts as left out too and gets the default.
    for (size_t p = 0; p < arity; ++p) {
        if (!slots[p].isMissing())
            continue;
        const Param& param = member->params[p];
        if (param.defaultValue)
            slots[p] = *param.defaultValue;
        else if (!param.optional)
            throw AutomationError::runtime(RuntimeError::ArgumentNotOptional, self->typeName());
    }

    member->thunk(self, slots, args.result);

    // By-reference arguments carry what the member left in its parameter back to the caller.
    for (size_t i = 0; i < args.positional.size(); ++i) {
        if (args.isByRef(i))
            args.positional[i] = slots[i];
    }
    // The slot index is set for each named argument here, since an unknown name has already
    // thrown.
    for (size_t n = 0; n < args.named.size(); ++n) {
        if (args.named[n].byRef)
            args.named[n].value = slots[size_t(namedSlot[n])];
    }
    return true;
}

QStringList MemberTable::names() const
{
    QStringList list;
    for (const Member& m : m_members) {
        // A property with both a getter and a setter has two entries but is listed once.
        if (!list.contains(m.name))
            list << m.name;
    }
    return list;
}

} // namespace platform::automation
