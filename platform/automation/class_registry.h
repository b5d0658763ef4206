// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_export.h"
#include "platform/automation/object.h"

#include <QHash>
#include <QString>

#include <functional>
#include <mutex>
#include <vector>

namespace platform::automation
{

/// Creates component objects by class name ("kalVORITesServer.Nachricht"). Names compare
/// without case. Exact registrations come first; then prefix resolvers, longest prefix first,
/// which the inter-process layer uses for the classes another process serves.
class TESSARO_AUTOMATION_EXPORT ClassRegistry
{
public:
    using Factory = std::function<ObjectRef()>;
    /// Answers the object for a full class name, or null when it does not serve that name.
    using Resolver = std::function<ObjectRef(const QString& className)>;

    static ClassRegistry& instance();

    void registerClass(const QString& className, Factory factory);
    void unregisterClass(const QString& className);
    void registerPrefix(const QString& prefix, Resolver resolver);
    void unregisterPrefix(const QString& prefix);
    bool isRegistered(const QString& className) const;
    /// The factory registered for exactly that name (prefixes aside), or an empty one.
    Factory factory(const QString& className) const;

    /// The new object; error 429 "Objekterstellung durch ActiveX-Komponente nicht möglich" when
    /// no factory serves the name. Errors of the factory itself pass unchanged.
    ObjectRef createObject(const QString& className) const;

private:
    mutable std::recursive_mutex m_mutex;
    QHash<QString, Factory> m_classes;
    std::vector<std::pair<QString, Resolver>> m_prefixes; // longest first
};

/// Shorthand for ClassRegistry::instance().createObject().
TESSARO_AUTOMATION_EXPORT ObjectRef createObject(const QString& className);

} // namespace platform::automation
