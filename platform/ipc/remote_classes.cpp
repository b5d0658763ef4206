// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/remote_classes.h"

#include "platform/automation/class_registry.h"
#include "platform/ipc/kts_proxy.h"
#include "platform/ipc/runtime_folder.h"

#include <QCoreApplication>
#include <QHash>

namespace platform::ipc
{

using automation::ClassRegistry;
using automation::ObjectRef;

Endpoint Endpoint::local(const QString& socketPath)
{
    Endpoint e;
    e.kind = Kind::Local;
    e.path = socketPath;
    return e;
}

Endpoint Endpoint::tlsServer(const QString& host, quint16 port, const TlsOptions& options)
{
    Endpoint e;
    e.kind = Kind::Tls;
    e.host = host;
    e.port = port;
    e.tls = options;
    return e;
}

QString Endpoint::text() const
{
    return kind == Kind::Local ? QStringLiteral("local:") + path
                               : QStringLiteral("tls:") + host + u':' + QString::number(port);
}

namespace
{

QHash<QString, std::shared_ptr<Connection>>& connections()
{
    static auto* map = [] {
        auto* m = new QHash<QString, std::shared_ptr<Connection>>;
        // Close them while the application and its sockets still exist.
        qAddPostRoutine([] { connections().clear(); });
        return m;
    }();
    return *map;
}

} // namespace

std::shared_ptr<Connection> sharedConnection(const Endpoint& endpoint)
{
    const QString key = endpoint.text();
    auto& map = connections();
    if (const auto it = map.constFind(key); it != map.constEnd() && (*it)->isConnected())
        return *it;
    map.remove(key);
    std::shared_ptr<Connection> connection = endpoint.kind == Endpoint::Kind::Local
        ? Connection::connectLocal(endpoint.path)
        : Connection::connectTls(endpoint.host, endpoint.port, endpoint.tls);
    map.insert(key, connection);
    return connection;
}

void dropSharedConnection(const Endpoint& endpoint)
{
    if (std::shared_ptr<Connection> connection = connections().take(endpoint.text()))
        connection->close();
}

void registerRemotePrefix(const QString& prefix, const Endpoint& endpoint)
{
    ClassRegistry::instance().registerPrefix(
        prefix, [endpoint](const QString& className) { return sharedConnection(endpoint)->createObject(className); });
}

void registerRemoteClass(const QString& className, const Endpoint& endpoint)
{
    ClassRegistry::instance().registerClass(
        className, [endpoint, className] { return sharedConnection(endpoint)->createObject(className); });
}

void registerStandardClasses()
{
    ClassRegistry& registry = ClassRegistry::instance();
    // The socket paths are looked up on each creation, so that a program may set the runtime
    // folder after registering.
    auto onServer = [](const QString& className) {
        return sharedConnection(Endpoint::local(serverSocketPath()))->createObject(className);
    };
    auto onWorkstation = [](const QString& className) {
        return sharedConnection(Endpoint::local(workstationSocketPath()))->createObject(className);
    };
    registry.registerPrefix(QStringLiteral("kalVORITesServer."), onServer);
    registry.registerClass(QStringLiteral("kalVORITesClient.LocalSession"),
        [onWorkstation] { return onWorkstation(QStringLiteral("kalVORITesClient.LocalSession")); });
    registry.registerClass(QStringLiteral("Ping"), [onWorkstation] { return onWorkstation(QStringLiteral("Ping")); });
    ktsproxy::registerClasses();
}

} // namespace platform::ipc
