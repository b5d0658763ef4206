// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace tessaro::bench
{

/// One call of a form on an object of the stand-in or the local session.
struct Aufruf
{
    platform::automation::ObjectRef ziel;
    QString member;
    platform::automation::InvokeKind art;
    platform::automation::Args argumente;
};

/// Passes every call on to its object and records it while `aufzeichnen` is set; objects handed
/// back are wrapped too, so that the calls a form makes can be replayed alone on the same
/// server objects beside the form (the reference of the dialog benchmarks).
class Aufzeichner final : public platform::automation::Object
{
public:
    Aufzeichner(platform::automation::ObjectRef ziel, std::vector<Aufruf>* protokoll)
        : m_ziel(std::move(ziel))
        , m_protokoll(protokoll)
    { }
    QString typeName() const override { return m_ziel->typeName(); }
    void invoke(const QString& member, platform::automation::InvokeKind art, platform::automation::Args& args) override
    {
        Aufruf a {m_ziel, member, art, args};
        m_ziel->invoke(member, art, args);
        if (aufzeichnen)
            m_protokoll->push_back(std::move(a));
        umhüllen(args.result);
        for (platform::automation::Variant& v : args.positional)
            umhüllen(v);
        for (platform::automation::NamedArgument& n : args.named)
            umhüllen(n.value);
    }
    static inline bool aufzeichnen = false;

    /// Replays the calls on their objects; a call that failed for the form fails here as well.
    static void abspielen(const std::vector<Aufruf>& aufrufe)
    {
        for (const Aufruf& r : aufrufe) {
            platform::automation::Args args = r.argumente;
            try {
                r.ziel->invoke(r.member, r.art, args);
            } catch (const std::exception&) {
                // Failed for the form as well.
            }
        }
    }

private:
    void umhüllen(platform::automation::Variant& v)
    {
        if (v.isObject() && !v.isNothing() && !dynamic_cast<Aufzeichner*>(v.asObject().get()))
            v = platform::automation::Variant(
                platform::automation::ObjectRef(std::make_shared<Aufzeichner>(v.asObject(), m_protokoll)));
    }
    platform::automation::ObjectRef m_ziel;
    std::vector<Aufruf>* m_protokoll;
};

/// Records into `protokoll` (emptied first) the calls that `handlung` makes.
template <class Handlung> void aufrufeAufzeichnen(std::vector<Aufruf>& protokoll, Handlung&& handlung)
{
    protokoll.clear();
    Aufzeichner::aufzeichnen = true;
    handlung();
    Aufzeichner::aufzeichnen = false;
}

/// The reference of the dialog benchmarks: the calls in `protokoll` replayed alone on their
/// objects, recorded first by `handlung` where none are yet, their number in the counter "Aufrufe".
template <class Handlung>
void aufrufeAbspielen(benchmark::State& state, std::vector<Aufruf>& protokoll, Handlung&& handlung)
{
    if (protokoll.empty())
        aufrufeAufzeichnen(protokoll, handlung);
    const std::vector<Aufruf> aufrufe = protokoll;
    for (auto _ : state)
        Aufzeichner::abspielen(aufrufe);
    state.counters["Aufrufe"] = double(aufrufe.size());
}

} // namespace tessaro::bench
