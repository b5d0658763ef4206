// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/answers_ahead.h"

#include "platform/automation/automation_error.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform::automation::answersahead
{

namespace
{

// The calls' own log: a call answered here is listed among those sent.
Q_LOGGING_CATEGORY(lcAhead, "tessaro.ipc.calls", QtInfoMsg)

struct Answer
{
    std::weak_ptr<Object> object;
    const Object* identity = nullptr;
    QString member; ///< memberKey
    InvokeKind kind = InvokeKind::Method; ///< a method call or a property get
    std::vector<Variant> arguments; ///< as asked
    std::vector<NamedArgument> named; ///< as asked, in the caller's order
    Args answered; ///< result and by-reference arguments after the call
    std::optional<AutomationError> error;
    quint64 folge = 0; ///< the sequence it is a link of (0: none)
    int glied = 0; ///< its place in the sequence
};

/// A sequence's progress: the links kept and the next to be handed.
struct Folge
{
    const Object* objekt = nullptr;
    quint64 generation = 0;
    int gefragt = 0;
    int nächstes = 0;
    bool beendet = false;
    bool läuft = false; ///< a link is being asked
};

struct Store
{
    std::mutex mutex;
    /// Whether answers are kept: the calls of a program that asks nothing ahead pay no lock.
    std::atomic<bool> active {false};
    /// Counts the drops, so that an answer asked across a drop is not kept.
    quint64 generation = 0;
    int answered = 0;
    QSet<QString> harmless;
    QStringList harmlessPrefixes;
    QSet<QString> ownObject;
    std::vector<Answer> answers;
    quint64 letzteFolge = 0;
    QHash<quint64, Folge> folgen;
    /// Told when a sequence's link has been asked.
    std::condition_variable gefragt;
};

Store& store()
{
    // Never destroyed: a call at the program's end may still look.
    static auto* s = new Store;
    return *s;
}

bool sameCall(const Answer& a, const Object* object, const QString& key, InvokeKind kind, const Args& args)
{
    if (a.identity != object || a.object.expired() || a.member != key || a.kind != kind
        || a.named.size() != args.named.size() || a.arguments.size() != args.positional.size()
        || a.answered.byRef != args.byRef)
        return false;
    for (std::size_t i = 0; i < a.arguments.size(); ++i)
        if (!a.arguments[i].identical(args.positional[i]))
            return false;
    // Named arguments in the same order under the same names: the callee may read them in order.
    for (std::size_t i = 0; i < a.named.size(); ++i) {
        const NamedArgument& gefragt = a.named[i];
        const NamedArgument& jetzt = args.named[i];
        if (gefragt.byRef != jetzt.byRef || gefragt.name != jetzt.name || !gefragt.value.identical(jetzt.value))
            return false;
    }
    return true;
}

bool isHarmless(const Store& s, const QString& key)
{
    if (s.harmless.contains(key))
        return true;
    for (const QString& prefix : s.harmlessPrefixes)
        if (key.startsWith(prefix))
            return true;
    return false;
}

/// Drops the answers; the caller holds the lock. Their values are released outside it.
std::vector<Answer> dropLocked(Store& s)
{
    ++s.generation;
    for (Folge& f : s.folgen)
        f.beendet = true;
    return std::exchange(s.answers, {});
}

/// Drops the answers kept for `object`; the caller holds the lock. Their values are released
/// outside it.
std::vector<Answer> dropObjectLocked(Store& s, const Object* object)
{
    std::vector<Answer> alt;
    for (auto it = s.answers.begin(); it != s.answers.end();) {
        if (it->identity == object) {
            alt.push_back(std::move(*it));
            it = s.answers.erase(it);
        } else {
            ++it;
        }
    }
    return alt;
}

/// A call on `object` that no link answered in order: the sequences on it end, and their links
/// kept go; the caller holds the lock. Their values are released outside it.
void folgenBrechenLocked(Store& s, const Object* object, std::vector<Answer>& alt)
{
    QSet<quint64> gebrochen;
    for (auto f = s.folgen.begin(); f != s.folgen.end(); ++f)
        if (f->objekt == object && !f->beendet) {
            f->beendet = true;
            gebrochen.insert(f.key());
        }
    if (gebrochen.isEmpty())
        return;
    for (auto it = s.answers.begin(); it != s.answers.end();) {
        if (it->folge != 0 && gebrochen.contains(it->folge)) {
            alt.push_back(std::move(*it));
            it = s.answers.erase(it);
        } else {
            ++it;
        }
    }
}

/// Whether a link of a sequence on `object` is being asked; the caller holds the lock.
bool folgeLäuftLocked(const Store& s, const Object* object)
{
    for (const Folge& f : s.folgen)
        if (f.objekt == object && f.läuft)
            return true;
    return false;
}

} // namespace

void begin(const QStringList& harmless, const QStringList& ownObject)
{
    Store& s = store();
    std::vector<Answer> alt;
    {
        std::lock_guard lock(s.mutex);
        alt = dropLocked(s);
        s.answered = 0;
        s.harmless.clear();
        s.harmlessPrefixes.clear();
        s.ownObject.clear();
        for (const QString& m : ownObject)
            s.ownObject.insert(memberKey(m));
        for (const QString& m : harmless) {
            if (m.endsWith(u'*'))
                s.harmlessPrefixes.append(memberKey(m.chopped(1)));
            else
                s.harmless.insert(memberKey(m));
        }
        s.active = true;
    }
}

quint64 folgeBeginnen(const ObjectRef& object)
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    if (!s.active || !object)
        return 0;
    const quint64 f = ++s.letzteFolge;
    s.folgen.insert(f, Folge {object.get(), s.generation});
    return f;
}

Variant ask(
    const ObjectRef& object, const QString& member, Args arguments, InvokeKind kind, Args* beantwortet, quint64 folge)
{
    if (!object || (kind != InvokeKind::Method && kind != InvokeKind::PropertyGet))
        return {};
    Store& s = store();
    quint64 generation = 0;
    {
        std::lock_guard lock(s.mutex);
        if (!s.active)
            return {};
        if (folge != 0) {
            // A link is asked only while its sequence holds: once the object's caller has gone
            // another way, the call would change what that caller works on.
            const auto f = s.folgen.find(folge);
            if (f == s.folgen.end() || f->beendet || f->objekt != object.get())
                return {};
            f->läuft = true;
        }
        generation = s.generation;
        // A member asked ahead is a read: its own call (also nested in another object's) keeps the answers.
        s.harmless.insert(memberKey(member));
    }
    Answer a;
    a.object = object;
    a.identity = object.get();
    a.member = memberKey(member);
    a.kind = kind;
    a.arguments = arguments.positional;
    a.named = arguments.named;
    a.answered = std::move(arguments);
    try {
        object->invoke(member, kind, a.answered);
    } catch (const AutomationError& e) {
        a.error = e;
    }
    Variant ergebnis = a.error ? Variant() : a.answered.result;
    if (beantwortet && !a.error)
        *beantwortet = a.answered;
    std::unique_lock lock(s.mutex);
    if (folge != 0) {
        const auto f = s.folgen.find(folge);
        if (f != s.folgen.end())
            f->läuft = false;
        s.gefragt.notify_all();
        if (f == s.folgen.end() || f->beendet || f->generation != generation || !s.active
            || s.generation != generation) {
            // A link not kept ends its sequence: the later ones would be handed out of order.
            if (f != s.folgen.end())
                f->beendet = true;
            lock.unlock();
            return ergebnis;
        }
        a.folge = folge;
        a.glied = f->gefragt++;
    }
    if (s.active && s.generation == generation)
        s.answers.push_back(std::move(a));
    return ergebnis;
}

void end()
{
    Store& s = store();
    std::vector<Answer> alt;
    std::lock_guard lock(s.mutex);
    alt = dropLocked(s);
    s.active = false;
}

void drop()
{
    Store& s = store();
    if (!s.active.load(std::memory_order_relaxed))
        return;
    std::vector<Answer> alt;
    std::lock_guard lock(s.mutex);
    alt = dropLocked(s);
}

int kept()
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return int(s.answers.size());
}

int answered()
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return s.answered;
}

bool answer(Object* object, const QString& member, InvokeKind kind, Args& args)
{
    Store& s = store();
    if (!s.active.load(std::memory_order_relaxed))
        return false;
    std::optional<Answer> gefunden;
    std::vector<Answer> alt;
    {
        std::unique_lock lock(s.mutex);
        // A link of a sequence on this object being asked answers (or breaks on) this call.
        s.gefragt.wait(lock, [&] { return !folgeLäuftLocked(s, object); });
        const QString key = memberKey(member);
        if (kind == InvokeKind::Method || kind == InvokeKind::PropertyGet) {
            for (auto it = s.answers.begin(); it != s.answers.end(); ++it) {
                if (!sameCall(*it, object, key, kind, args))
                    continue;
                if (it->folge != 0) {
                    // Only the next link of its sequence.
                    const auto f = s.folgen.find(it->folge);
                    if (f == s.folgen.end() || f->beendet || f->nächstes != it->glied)
                        continue;
                    ++f->nächstes;
                }
                gefunden = std::move(*it);
                s.answers.erase(it);
                ++s.answered;
                break;
            }
        }
        if (!gefunden)
            folgenBrechenLocked(s, object, alt);
        if (!gefunden && kind != InvokeKind::PropertyGet && !isHarmless(s, key)) {
            std::vector<Answer> weg = s.ownObject.contains(key) ? dropObjectLocked(s, object) : dropLocked(s);
            std::move(weg.begin(), weg.end(), std::back_inserter(alt));
        }
    }
    if (!gefunden)
        return false;
    qCDebug(lcAhead).noquote() << "call" << member << "asked ahead";
    if (gefunden->error)
        throw *gefunden->error;
    args.result = std::move(gefunden->answered.result);
    for (std::size_t i = 0; i < args.byRef.size() && i < args.positional.size(); ++i)
        if (args.byRef[i])
            args.positional[i] = std::move(gefunden->answered.positional[i]);
    for (std::size_t i = 0; i < args.named.size() && i < gefunden->answered.named.size(); ++i)
        if (args.named[i].byRef)
            args.named[i].value = std::move(gefunden->answered.named[i].value);
    return true;
}

void noteCall(const QString& member, InvokeKind kind)
{
    Store& s = store();
    if (!s.active.load(std::memory_order_relaxed) || kind == InvokeKind::PropertyGet)
        return;
    std::vector<Answer> alt;
    std::lock_guard lock(s.mutex);
    if (!isHarmless(s, memberKey(member)))
        alt = dropLocked(s);
}

} // namespace platform::automation::answersahead
