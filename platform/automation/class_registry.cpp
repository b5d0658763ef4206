// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/class_registry.h"

#include "platform/automation/automation_error.h"

#include <algorithm>

namespace platform::automation
{

namespace
{
// Maps class names to factories and name prefixes to resolvers, and creates objects from them.
// Names pass through classKey() on registration and on lookup, so both sides compare the same
// folded form. One recursive mutex guards both containers, and createObject() holds it only while
// it copies the candidates.
QString classKey(const QString& name)
{
    return name.trimmed().toCaseFolded();
}
} // namespace

ClassRegistry& ClassRegistry::instance()
{
    // Built on first use; the language makes this initialisation safe across threads.
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::registerClass(const QString& className, Factory factory)
{
    std::lock_guard lock(m_mutex);
    // A second registration under the same name replaces the first.
    m_classes[classKey(className)] = std::move(factory);
}

void ClassRegistry::unregisterClass(const QString& className)
{
    std::lock_guard lock(m_mutex);
    m_classes.remove(classKey(className));
}

void ClassRegistry::registerPrefix(const QString& prefix, Resolver resolver)
{
    std::lock_guard lock(m_mutex);
    const QString key = classKey(prefix);
    // Removing the prefix first keeps it unique in the list. The call locks the mutex again, which
    // works only because it is recursive.
    unregisterPrefix(prefix);
    m_prefixes.emplace_back(key, std::move(resolver));
    // Keeps the longest prefix in front, so createObject() meets the most specific resolver first.
    std::stable_sort(m_prefixes.begin(), m_prefixes.end(), [](const auto& a, const auto& b) {
        return a.first.size() > b.first.size();
    });
}

void ClassRegistry::unregisterPrefix(const QString& prefix)
{
    std::lock_guard lock(m_mutex);
    const QString key = classKey(prefix);
    m_prefixes.erase(
        std::remove_if(m_prefixes.begin(), m_prefixes.end(), [&](const auto& p) { return p.first == key; }),
        m_prefixes.end());
}

bool ClassRegistry::isRegistered(const QString& className) const
{
    std::lock_guard lock(m_mutex);
    const QString key = classKey(className);
    if (m_classes.contains(key))
        return true;
    return std::any_of(m_prefixes.begin(), m_prefixes.end(), [&](const auto& p) { return key.startsWith(p.first); });
}

ClassRegistry::Factory ClassRegistry::factory(const QString& className) const
{
    std::lock_guard lock(m_mutex);
    return m_classes.value(classKey(className));
}

ObjectRef ClassRegistry::createObject(const QString& className) const
{
    // Copies are taken, so a class unregistered during creation does not pull the function away
    // while it runs.
    Factory factory;
    std::vector<Resolver> resolvers;
    {
        std::lock_guard lock(m_mutex);
        const QString key = classKey(className);
        if (auto it = m_classes.constFind(key); it != m_classes.cend())
            factory = it.value();
        for (const auto& [prefix, resolver] : m_prefixes) {
            if (key.startsWith(prefix))
                resolvers.push_back(resolver);
        }
    }
    // Factories run outside the lock: a remote creation waits and serves the event loop.
    if (factory) {
        // A factory that answers null does not end the search; the matching resolvers are still
        // asked.
        if (ObjectRef object = factory())
            return object;
    }
    for (const Resolver& resolver : resolvers) {
        // The resolver gets the name in the caller's spelling, only trimmed, not the folded key.
        if (ObjectRef object = resolver(className.trimmed()))
            return object;
    }
    // The class name becomes the error's source, so the message can be traced to what was asked
    // for.
    throw AutomationError::runtime(RuntimeError::CannotCreateObject, className);
}

ObjectRef createObject(const QString& className)
{
    return ClassRegistry::instance().createObject(className);
}

} // namespace platform::automation
