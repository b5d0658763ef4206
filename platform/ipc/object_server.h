// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"
#include "platform/ipc/ipc_export.h"

#include <QString>

#include <functional>
#include <memory>

namespace platform::ipc
{

class ObjectServerPrivate;

/// What a server lets its peers make it hold. A connection that would go beyond them is closed,
/// or, when its peer has logged in, gets an error for the call that does.
struct ServerLimits
{
    /// Bytes of requests a TLS peer may have on the way before it has logged in (a login
    /// needs a few hundred).
    qint64 beforeLogin = 16 * 1024;
    /// Bytes of requests all connections together may have on the way.
    qint64 total = 256 * 1024 * 1024;
    /// A TLS connection that sends nothing for this long before it has logged in is closed;
    /// 0 for never.
    int idleBeforeLoginMs = 5 * 60 * 1000;
    /// Objects one connection may keep alive (NoDestroy) at a time.
    int keptPerConnection = 1000;
};

/// Serves component classes to other processes: on a local socket (peers of our own uid only)
/// and, optionally, over TCP with TLS. Calls are dispatched on the GUI thread one at a time; a
/// call that waits in an event loop lets the calls of other peers in. A server may hand the
/// method calls to worker threads instead (setExecutor), let a connection's reads run there side
/// by side (setSideBySide), and hand its connections to I/O threads (setIoThreads).
///
///     ObjectServer server;
///     server.registerClass("kalVORITesServer.Session", [] { return std::make_shared<Session>(); });
///     server.listenLocal(serverSocketPath());
///     server.listenTls(4711, "server.crt", "server.key");
class TESSARO_IPC_EXPORT ObjectServer
{
public:
    using Factory = std::function<automation::ObjectRef()>;

    /// The first server of a process makes its heap keep its top between requests, so that the
    /// next request finds the pages the last one faulted in; a large request's memory goes back
    /// a moment after it.
    ObjectServer();
    ~ObjectServer();
    ObjectServer(const ObjectServer&) = delete;
    ObjectServer& operator=(const ObjectServer&) = delete;

    /// Serves a class by name (compared without case); each creation calls the factory.
    void registerClass(const QString& className, Factory factory);
    /// Serves every class whose name begins with prefix (without case), longest prefix first;
    /// the resolver answers null for a name it does not serve.
    void registerPrefix(const QString& prefix, std::function<automation::ObjectRef(const QString&)> resolver);

    /// Listens on a Unix socket; a stale socket file is replaced, its folder must be ours and
    /// closed to others (mode 0700). False with a German reason in *error.
    bool listenLocal(const QString& socketPath, QString* error = nullptr);
    /// Listens for TLS on port (0 picks a free one, see tlsPort()) with a PEM certificate and
    /// key; address empty for every interface. A key file open to its group or others is
    /// refused, as ssh refuses one.
    bool listenTls(quint16 port,
        const QString& certificateFile,
        const QString& keyFile,
        QString* error = nullptr,
        const QString& address = {});
    quint16 tlsPort() const;
    QString localPath() const;
    /// Runs the served method and property calls on other threads: run() is handed each call's
    /// work and calls it once on a thread of its choice. The calls of one connection are still
    /// answered in order, one at a time unless setSideBySide lets reads run side by side; everything else (creation,
    /// release, references) stays on the GUI thread. Without an executor every call runs on the GUI thread. Set it
    /// before listening.
    void setExecutor(std::function<void(std::function<void()> work)> run);
    /// With an executor: the method calls of a connection that may run beside each other
    /// (reads that change nothing, not even the object called). A connection hands on such a
    /// call while the ones before it still run, if they are such calls too; any other request
    /// waits until every call before it is answered and runs alone. The answers still go out in
    /// the order of the requests. Without it each call runs alone. Called on the connection's
    /// thread; set it before listening.
    void setSideBySide(
        std::function<bool(const automation::ObjectRef& target, const QString& member, automation::InvokeKind kind)>
            isRead);
    /// With an executor: reads, decodes and answers the local connections on count threads of
    /// their own instead of the GUI thread, each connection on one of them (its calls still
    /// answered in order); creation, release and references of its objects then run there too.
    /// TLS connections stay on the GUI thread. 0 (the default) keeps everything on the GUI
    /// thread. Set it before listening.
    void setIoThreads(int count);
    /// Called on the GUI thread when a served connection has ended, with its number
    /// (PeerInfo::connection).
    void setConnectionClosedHandler(std::function<void(quint64 connection)> handler);
    /// Peers connected now.
    int connectionCount() const;
    /// Stops listening and drops every connection.
    void close();

    /// Sets the limits; they hold for the connections there are and for later ones.
    void setLimits(const ServerLimits& limits);
    /// Names the session groups whose session has logged in (see setSessionGroup()). With it
    /// set, a TLS peer counts as logged in once it called an object of such a group, and is held
    /// to the limits before a login until then (local peers, whom the kernel vouches for, are
    /// not); and NoDestroy is refused for objects outside such groups.
    void setLoginCheck(std::function<bool(const QString& group)> check);

private:
    std::unique_ptr<ObjectServerPrivate> d;
};

/// Postpones the answer to the call being served by ms milliseconds without holding a thread
/// (the connection's later calls wait behind it, other connections go on): for a server that
/// slows down repeated failures. False outside a call served through an executor.
TESSARO_IPC_EXPORT bool delayCurrentReply(int ms);

/// Puts a served object into a session group (the server session it belongs to). Objects handed
/// out by a call on a grouped object join its group. An object kept by NoDestroy outlives the
/// connections that held it until its group ends; one that never joined a group stays until
/// the process ends, so a server groups what it hands out (its session object at login).
TESSARO_IPC_EXPORT void setSessionGroup(const automation::ObjectRef& object, const QString& group);
/// Ends a session group: objects kept by NoDestroy in it are released now (those still held by a
/// connection live on until released).
TESSARO_IPC_EXPORT void endSessionGroup(const QString& group);

} // namespace platform::ipc
