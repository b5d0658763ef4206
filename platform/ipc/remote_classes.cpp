// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/remote_classes.h"

#include "platform/automation/class_registry.h"
#include "platform/ipc/connect_ahead.h"
#include "platform/ipc/connection_p.h"
#include "platform/ipc/kts_proxy.h"
#include "platform/ipc/remote_classes_p.h"
#include "platform/ipc/runtime_folder.h"

#include <QCoreApplication>
#include <QHash>
#include <QSocketNotifier>
#include <QThread>

#include <mutex>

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

/// Guards the map: the start's thread connects while the main thread may look.
std::recursive_mutex& connectionsMutex()
{
    static auto* m = new std::recursive_mutex;
    return *m;
}

QHash<QString, std::shared_ptr<Connection>>& connections()
{
    static auto* map = [] {
        auto* m = new QHash<QString, std::shared_ptr<Connection>>;
        // Close them while the application and its sockets still exist.
        qAddPostRoutine([] {
            finishConnectingAhead();
            std::lock_guard lock(connectionsMutex());
            connections().clear();
        });
        return m;
    }();
    return *map;
}

} // namespace

std::shared_ptr<Connection> sharedConnection(const Endpoint& endpoint)
{
    // The connections the start's thread makes are its own until it ends.
    finishConnectingAhead();
    const QString key = endpoint.text();
    std::lock_guard lock(connectionsMutex());
    auto& map = connections();
    if (const auto it = map.constFind(key); it != map.constEnd() && (*it)->isConnected()) {
        // Also a connection made ahead on the start's thread, which knew no timeout.
        if (endpoint.answerTimeoutMs > 0)
            (*it)->setAnswerTimeout(endpoint.answerTimeoutMs);
        return *it;
    }
    map.remove(key);
    std::shared_ptr<Connection> connection = endpoint.kind == Endpoint::Kind::Local
        ? Connection::connectLocal(endpoint.path)
        : Connection::connectTls(endpoint.host, endpoint.port, endpoint.tls);
    connection->setAnswerTimeout(endpoint.answerTimeoutMs);
    map.insert(key, connection);
    return connection;
}

void dropSharedConnection(const Endpoint& endpoint)
{
    finishConnectingAhead();
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lock(connectionsMutex());
        connection = connections().take(endpoint.text());
    }
    if (connection)
        connection->close();
}

void handOverSharedConnections(QThread* target)
{
    std::lock_guard lock(connectionsMutex());
    for (const std::shared_ptr<Connection>& connection : std::as_const(connections()))
        if (connection->d_func()->thread() == QThread::currentThread())
            connection->d_func()->moveToThread(target);
}

void takeOverSharedConnections()
{
    std::lock_guard lock(connectionsMutex());
    for (const std::shared_ptr<Connection>& connection : std::as_const(connections())) {
        QObject* d = connection->d_func();
        if (d->thread() != QThread::currentThread())
            continue;
        // Events moved with an object do not wake the thread they moved to.
        QCoreApplication::sendPostedEvents(d, 0);
        for (QObject* kind : d->findChildren<QObject*>())
            QCoreApplication::sendPostedEvents(kind, 0);
        // The socket's read notifier is registered with this thread's event loop anew: moved
        // before the application had made that loop, it was not, and a wait for an answer in
        // the loop never woke.
        for (QSocketNotifier* melder : d->findChildren<QSocketNotifier*>()) {
            if (melder->type() != QSocketNotifier::Read)
                continue;
            melder->setEnabled(false);
            melder->setEnabled(true);
        }
    }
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
        Endpoint server = Endpoint::local(serverSocketPath());
        server.answerTimeoutMs = kServerAnswerTimeoutMs;
        return sharedConnection(server)->createObject(className);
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
