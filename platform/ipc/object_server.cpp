// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/object_server.h"

#include "platform/ipc/connection_p.h"
#include "platform/ipc/export_table.h"
#include "platform/ipc/io_threads.h"
#include "platform/ipc/runtime_folder.h"
#include "platform/ipc/tls_module.h"
#include "platform/os/unix_server.h"
#include "platform/os/unix_socket.h"

#include <QFileInfo>
#include <QThread>

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <mutex>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::ipc
{

using automation::ObjectRef;

class ObjectServerPrivate : public QObject
{
public:
    std::shared_ptr<ClassTable> classes = std::make_shared<ClassTable>();
    std::shared_ptr<ServerContext> context = std::make_shared<ServerContext>();
    os::UnixServer* local = nullptr;
    std::unique_ptr<TlsListener> tls;
    /// Changed on the GUI thread; counted also by calls on worker threads.
    mutable std::mutex connectionsMutex;
    std::vector<std::shared_ptr<Connection>> connections;
    std::function<void(std::function<void()>)> executor;
    std::function<bool(const ObjectRef&, const QString&, automation::InvokeKind)> sideBySide;
    std::function<void(quint64)> closedHandler;
    int ioThreadCount = 0;
    std::unique_ptr<IoThreads> io;

    /// The object on whose thread a new connection runs; null for this (the GUI) thread.
    QObject* nextHome()
    {
        if (ioThreadCount <= 0 || !executor)
            return nullptr;
        if (!io)
            io = std::make_unique<IoThreads>(ioThreadCount);
        return io->next();
    }

    void adopt(os::StreamSocket* socket, PeerInfo peer)
    {
        // The server made the socket its child; the connection takes it over, with its thread.
        socket->setParent(nullptr);
        auto connection = std::shared_ptr<Connection>(
            new Connection(std::make_unique<ConnectionPrivate>(socket, std::move(peer), classes)), &deleteOnItsThread);
        ConnectionPrivate* cd = connection->d_func();
        cd->q = connection;
        cd->executor = executor;
        cd->sideBySide = sideBySide;
        const quint64 connectionId = cd->id;
        cd->onClosed = [this, connectionId] {
            // Dropped from the event loop: the connection may be inside one of its own calls.
            QMetaObject::invokeMethod(
                this,
                [this, connectionId] {
                    std::shared_ptr<Connection> ended; // goes after the lock
                    {
                        const std::lock_guard lock(connectionsMutex);
                        const auto it = std::find_if(connections.begin(),
                            connections.end(),
                            [connectionId](const auto& c) { return c->d_func()->id == connectionId; });
                        if (it != connections.end()) {
                            ended = std::move(*it);
                            connections.erase(it);
                        }
                    }
                    if (closedHandler)
                        closedHandler(connectionId);
                },
                Qt::QueuedConnection);
        };
        {
            const std::lock_guard lock(connectionsMutex);
            connections.push_back(connection);
        }
        // A TLS socket stays on this thread: the object that encrypts it lives here and does
        // not move with it (it would write to the socket from here).
        cd->home = cd->peer.transport == PeerInfo::Transport::Local ? nextHome() : nullptr;
        if (!cd->home) {
            cd->joinServer(context);
            cd->start();
            return;
        }
        cd->moveToThread(cd->home->thread());
        QMetaObject::invokeMethod(
            cd,
            [cd, context = context] {
                cd->joinServer(context);
                cd->start();
            },
            Qt::QueuedConnection);
    }

    /// A connection on an I/O thread ends there: its socket and timers belong to that thread.
    static void deleteOnItsThread(Connection* connection)
    {
        QObject* home = connection->d_func()->home;
        if (!home || connection->d_func()->thread() == QThread::currentThread()) {
            delete connection;
            return;
        }
        QMetaObject::invokeMethod(
            home, [connection] { delete connection; }, Qt::QueuedConnection);
    }

    void acceptLocal()
    {
        while (os::UnixSocket* socket = local->nextPendingConnection()) {
            ucred credentials {};
            socklen_t length = sizeof credentials;
            if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0
                || credentials.uid != getuid()) {
                qCWarning(lcIpc).noquote() << "Verbindung eines anderen Benutzers abgewiesen: uid" << credentials.uid
                                           << "pid" << credentials.pid;
                socket->abort();
                socket->deleteLater();
                continue;
            }
            PeerInfo peer;
            peer.transport = PeerInfo::Transport::Local;
            peer.pid = credentials.pid;
            peer.uid = credentials.uid;
            peer.address = local->fullServerName() + QStringLiteral(" pid ") + QString::number(credentials.pid);
            adopt(socket, std::move(peer));
        }
    }

    void acceptTls(os::StreamSocket* socket, const QString& address)
    {
        PeerInfo peer;
        peer.transport = PeerInfo::Transport::Tls;
        peer.address = address;
        adopt(socket, std::move(peer));
    }
};

namespace
{

/// A process that serves keeps the top of its heap between requests. With the system's default
/// the top goes back after every request that grew it, and the next one faults it in page by
/// page (650 page faults for a call carrying a 10,000-row array, two thirds of the serving
/// side's time), and each give-back flushes the TLB on every core the process's threads ran on
/// (a quarter of the server's main thread under 32 clients). Blocks up to 256 KiB come from the
/// heap and are kept for the next request; larger ones (a large request's frame, its text, a
/// file's bytes) are mapped and go back when freed, also from the heaps of worker threads, which
/// keep their tops for good otherwise. What a large request left goes back a moment after it
/// (ConnectionPrivate::afterLargeRequest).
void keepsHeapForRequests()
{
#if defined(__GLIBC__)
    static const bool set = [] {
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        mallopt(M_TOP_PAD, 4 * 1024 * 1024);
        // Setting the trim threshold fixes the mapping threshold at 128 KiB unless set too.
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
        return true;
    }();
    Q_UNUSED(set);
#endif
}

} // namespace

ObjectServer::ObjectServer()
    : d(std::make_unique<ObjectServerPrivate>())
{
    keepsHeapForRequests();
}

ObjectServer::~ObjectServer()
{
    close();
}

void ObjectServer::registerClass(const QString& className, Factory factory)
{
    d->classes->classes.insert(automation::memberKey(className), std::move(factory));
}

void ObjectServer::registerPrefix(const QString& prefix, std::function<ObjectRef(const QString&)> resolver)
{
    auto& prefixes = d->classes->prefixes;
    const QString key = automation::memberKey(prefix);
    std::erase_if(prefixes, [&](const auto& p) { return p.first == key; });
    prefixes.emplace_back(key, std::move(resolver));
    std::stable_sort(
        prefixes.begin(), prefixes.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

bool ObjectServer::listenLocal(const QString& socketPath, QString* error)
{
    QString reason;
    if (!ensurePrivateFolder(QFileInfo(socketPath).absolutePath(), &reason)) {
        if (error)
            *error = reason;
        return false;
    }
    // A socket file whose server still answers belongs to a running instance: leave it alone.
    {
        os::UnixSocket probe;
        if (probe.connectTo(socketPath, 1000)) {
            if (error)
                *error = QStringLiteral("Unter %1 läuft bereits ein Server.").arg(socketPath);
            return false;
        }
    }
    os::UnixServer::removeServer(socketPath);
    if (!d->local) {
        d->local = new os::UnixServer(d.get());
        QObject::connect(d->local, &os::UnixServer::newConnection, d.get(), [this] { d->acceptLocal(); });
    }
    if (!d->local->listen(socketPath)) {
        if (error)
            *error = QStringLiteral("Der Server kann nicht unter %1 lauschen: %2")
                         .arg(socketPath, d->local->errorString());
        return false;
    }
    return true;
}

bool ObjectServer::listenTls(
    quint16 port, const QString& certificateFile, const QString& keyFile, QString* error, const QString& address)
{
    QString reason;
    if (!d->tls) {
        const TlsModule* module = tlsModule(&reason);
        if (!module) {
            if (error)
                *error = reason;
            return false;
        }
        d->tls = module->listener(
            d.get(), [this](os::StreamSocket* socket, const QString& peer) { d->acceptTls(socket, peer); });
    }
    if (!d->tls->listen(port, certificateFile, keyFile, address, &reason)) {
        if (error)
            *error = reason;
        return false;
    }
    return true;
}

quint16 ObjectServer::tlsPort() const
{
    return d->tls ? d->tls->port() : 0;
}

QString ObjectServer::localPath() const
{
    return d->local && d->local->isListening() ? d->local->fullServerName() : QString();
}

void ObjectServer::setExecutor(std::function<void(std::function<void()>)> run)
{
    d->executor = std::move(run);
}

void ObjectServer::setSideBySide(
    std::function<bool(const ObjectRef& target, const QString& member, automation::InvokeKind kind)> isRead)
{
    d->sideBySide = std::move(isRead);
}

void ObjectServer::setIoThreads(int count)
{
    d->ioThreadCount = count;
}

void ObjectServer::setConnectionClosedHandler(std::function<void(quint64)> handler)
{
    d->closedHandler = std::move(handler);
}

int ObjectServer::connectionCount() const
{
    const std::lock_guard lock(d->connectionsMutex);
    return int(
        std::count_if(d->connections.begin(), d->connections.end(), [](const auto& c) { return c->isConnected(); }));
}

void ObjectServer::close()
{
    if (d->local)
        d->local->close();
    if (d->tls)
        d->tls->close();
    std::vector<std::shared_ptr<Connection>> connections;
    {
        const std::lock_guard lock(d->connectionsMutex);
        connections.swap(d->connections);
    }
    for (const auto& c : connections) {
        ConnectionPrivate* cd = c->d_func();
        auto end = [cd] {
            cd->onClosed = nullptr;
            cd->close(QStringLiteral("Verbindung beendet"));
        };
        if (cd->thread() == QThread::currentThread())
            end();
        else
            QMetaObject::invokeMethod(cd, end, Qt::BlockingQueuedConnection);
    }
    // The connections on I/O threads are deleted there; the threads end once they are.
    connections.clear();
    if (d->io)
        d->io->stop();
}

void ObjectServer::setLimits(const ServerLimits& limits)
{
    d->context->limits = limits;
}

void ObjectServer::setLoginCheck(std::function<bool(const QString& group)> check)
{
    d->context->loginCheck = std::move(check);
}

void setSessionGroup(const ObjectRef& object, const QString& group)
{
    ExportTable::instance().setGroup(object, group);
}

void endSessionGroup(const QString& group)
{
    ExportTable::instance().endGroup(group);
}

} // namespace platform::ipc
