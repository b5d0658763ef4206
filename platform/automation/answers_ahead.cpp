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
#include <thread>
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
    /// The answer's number (0: none asked after it), and the number of the answer that must have
    /// been handed right before it on the same object (0: none).
    quint64 id = 0;
    quint64 after = 0;
};

/// The calls of one object asked ahead one after another (askThen, askAfter), each bound to the
/// one before.
struct Kette
{
    quint64 letztes = 0; ///< the number of the last link kept (0: none yet)
    /// A call of the object went out unanswered (or a link was not kept): no further link is asked.
    bool gebrochen = false;
    bool läuft = false; ///< a link is being asked, by `fragender`
    std::thread::id fragender;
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
    /// The numbered answer handed last per object, while no method call of it went out since.
    QHash<const Object*, quint64> lastHanded;
    quint64 nextId = 0;
    /// The objects a method call went out to since begin(), and whether calls sent together did.
    QSet<const Object*> wentOut;
    bool wentOutTogether = false;
    QHash<const Object*, Kette> ketten;
    /// Told when a link has been asked.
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
    s.lastHanded.clear();
    for (Kette& k : s.ketten)
        k.gebrochen = true;
    return std::exchange(s.answers, {});
}

/// A method call of `object` (nullptr: of an object not known, a call sent together) went out: the answers that held
/// only after its last numbered answer are dropped. The caller holds the lock.
void wentOutLocked(Store& s, const Object* object, std::vector<Answer>& alt)
{
    if (object) {
        s.lastHanded.remove(object);
        s.wentOut.insert(object);
        if (const auto k = s.ketten.find(object); k != s.ketten.end())
            k->gebrochen = true;
    } else {
        s.lastHanded.clear();
        s.wentOutTogether = true;
        for (Kette& k : s.ketten)
            k.gebrochen = true;
    }
    for (auto it = s.answers.begin(); it != s.answers.end();) {
        if ((!object || it->identity == object) && it->after != 0) {
            alt.push_back(std::move(*it));
            it = s.answers.erase(it);
        } else {
            ++it;
        }
    }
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
        s.wentOut.clear();
        s.wentOutTogether = false;
        s.ketten.clear();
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

namespace
{

/// ask(), the answer numbered with `id` (0: unnumbered) and bound to the answer `after` (0: none).
Variant askBound(const ObjectRef& object,
    const QString& member,
    Args arguments,
    InvokeKind kind,
    Args* beantwortet,
    quint64 id,
    quint64 after,
    bool* kept = nullptr)
{
    if (kept)
        *kept = false;
    if (!object || (kind != InvokeKind::Method && kind != InvokeKind::PropertyGet))
        return {};
    Store& s = store();
    quint64 generation = 0;
    {
        std::lock_guard lock(s.mutex);
        if (!s.active)
            return {};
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
    a.id = id;
    a.after = after;
    const bool fehler = a.error.has_value();
    std::lock_guard lock(s.mutex);
    if (s.active && s.generation == generation) {
        s.answers.push_back(std::move(a));
        if (kept)
            *kept = !fehler;
    }
    return ergebnis;
}

} // namespace

Variant ask(const ObjectRef& object, const QString& member, Args arguments, InvokeKind kind, Args* beantwortet)
{
    return askBound(object, member, std::move(arguments), kind, beantwortet, 0, 0);
}

namespace
{

/// A link of the object's chain, bound to the link kept last (`after`; 0 for the chain's first):
/// asked only while the chain holds, and kept as its last link.
Variant askLink(const ObjectRef& object,
    const QString& member,
    Args arguments,
    InvokeKind kind,
    quint64 after,
    Args* beantwortet = nullptr)
{
    Store& s = store();
    const Object* identity = object.get();
    quint64 id = 0;
    quint64 generation = 0;
    {
        std::lock_guard lock(s.mutex);
        const auto k = s.ketten.find(identity);
        if (!s.active || k == s.ketten.end() || k->gebrochen || k->läuft || k->letztes != after)
            return {};
        k->läuft = true;
        k->fragender = std::this_thread::get_id();
        id = ++s.nextId;
        generation = s.generation;
    }
    bool kept = false;
    Variant ergebnis = askBound(object, member, std::move(arguments), kind, beantwortet, id, after, &kept);
    std::vector<Answer> alt;
    {
        std::lock_guard lock(s.mutex);
        const auto k = s.ketten.find(identity);
        if (k == s.ketten.end() || !kept || k->gebrochen || s.generation != generation) {
            // A link not kept ends the chain: a later one would follow an answer nobody gets.
            // One kept while the chain broke (calls sent together went out meanwhile) goes.
            if (k != s.ketten.end())
                k->gebrochen = true;
            if (kept)
                for (auto it = s.answers.begin(); it != s.answers.end(); ++it)
                    if (it->id == id) {
                        alt.push_back(std::move(*it));
                        s.answers.erase(it);
                        break;
                    }
            kept = false;
        } else {
            k->letztes = id;
        }
        if (k != s.ketten.end())
            k->läuft = false;
    }
    s.gefragt.notify_all();
    return kept ? ergebnis : Variant();
}

} // namespace

Variant askThen(const ObjectRef& object,
    const QString& first,
    Args firstArguments,
    const QString& then,
    Args thenArguments,
    InvokeKind thenKind)
{
    if (!object)
        return {};
    {
        Store& s = store();
        std::lock_guard lock(s.mutex);
        // Once the program itself has called the object, its state is the program's.
        if (!s.active || s.wentOut.contains(object.get()) || s.wentOutTogether)
            return {};
        const auto k = s.ketten.constFind(object.get());
        if (k != s.ketten.constEnd() && k->läuft)
            return {};
        s.ketten.insert(object.get(), Kette {});
    }
    askLink(object, first, std::move(firstArguments), InvokeKind::Method, 0);
    quint64 erstes = 0;
    {
        Store& s = store();
        std::lock_guard lock(s.mutex);
        const auto k = s.ketten.constFind(object.get());
        if (k == s.ketten.constEnd() || k->gebrochen || k->letztes == 0)
            return {};
        erstes = k->letztes;
    }
    return askLink(object, then, std::move(thenArguments), thenKind, erstes);
}

Variant askAfter(const ObjectRef& object, const QString& member, Args arguments, InvokeKind kind, Args* beantwortet)
{
    if (!object || (kind != InvokeKind::Method && kind != InvokeKind::PropertyGet))
        return {};
    quint64 letztes = 0;
    {
        Store& s = store();
        std::lock_guard lock(s.mutex);
        const auto k = s.ketten.constFind(object.get());
        if (!s.active || k == s.ketten.constEnd() || k->gebrochen || k->letztes == 0)
            return {};
        letztes = k->letztes;
    }
    return askLink(object, member, std::move(arguments), kind, letztes, beantwortet);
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
        // A link of the object's chain on its way answers this call or is followed by it.
        s.gefragt.wait(lock, [&s, object] {
            const auto k = s.ketten.constFind(object);
            return k == s.ketten.constEnd() || !k->läuft || k->fragender == std::this_thread::get_id();
        });
        const QString key = memberKey(member);
        if (kind == InvokeKind::Method || kind == InvokeKind::PropertyGet) {
            for (auto it = s.answers.begin(); it != s.answers.end(); ++it) {
                if (sameCall(*it, object, key, kind, args)) {
                    // An answer bound to another holds only right after that one was handed.
                    if (it->after != 0 && s.lastHanded.value(object) != it->after)
                        continue;
                    gefunden = std::move(*it);
                    s.answers.erase(it);
                    ++s.answered;
                    break;
                }
            }
        }
        if (gefunden && gefunden->id != 0)
            s.lastHanded.insert(object, gefunden->id);
        // The object's caller went another way: its chain asks nothing more. A read keeps the
        // links kept (it changes nothing they answer).
        if (const auto k = s.ketten.find(object); !gefunden && k != s.ketten.end())
            k->gebrochen = true;
        if (!gefunden && kind != InvokeKind::PropertyGet) {
            wentOutLocked(s, object, alt);
            // A harmless member is a read as a method; assigned, a property is written.
            if (kind != InvokeKind::Method || !isHarmless(s, key)) {
                std::vector<Answer> weitere = s.ownObject.contains(key) ? dropObjectLocked(s, object) : dropLocked(s);
                std::move(weitere.begin(), weitere.end(), std::back_inserter(alt));
            }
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
    wentOutLocked(s, nullptr, alt);
    if (kind != InvokeKind::Method || !isHarmless(s, memberKey(member))) {
        std::vector<Answer> weitere = dropLocked(s);
        std::move(weitere.begin(), weitere.end(), std::back_inserter(alt));
    }
}

} // namespace platform::automation::answersahead
