// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/kts_proxy.h"

#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/declared_object.h"
#include "platform/ipc/remote_classes.h"
#include "platform/ipc/transport.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace platform::ipc::ktsproxy
{

using automation::Args;
using automation::AutomationError;
using automation::InvokeKind;
using automation::ObjectRef;
using automation::Variant;

namespace
{

// Answers class names under "KTSProxy." with local objects that pass member calls on to a server
// over a shared TLS connection. configure() stores one endpoint for the process, and
// proxyEndpoint() reads it, or the environment, only when a proxy needs its remote object. A
// ProxyObject then holds that object for its later calls, so a new endpoint affects only what is
// created or bound after it.
const QString kSource = QStringLiteral("KTSProxy");

// Returned by reference, so configure() writes the same value the readers see; empty until
// configure() first succeeds.
std::optional<Endpoint>& configuredEndpoint()
{
    static std::optional<Endpoint> endpoint;
    return endpoint;
}

Endpoint proxyEndpoint()
{
    // The proxy's server is a server stand-in: a call it never answers is a lost connection.
    if (configuredEndpoint()) {
        // A copy, so the timeout set here does not alter the stored endpoint.
        Endpoint e = *configuredEndpoint();
        e.answerTimeoutMs = kServerAnswerTimeoutMs;
        return e;
    }
    // Without InitClient the proxy finds its server where the environment names it.
    const QString fromEnvironment = qEnvironmentVariable("TESSARO_PROXY_SERVER");
    // The extra test for empty text makes an unset variable end in the error below, whatever
    // parseServerName makes of it.
    if (const auto address = parseServerName(fromEnvironment); address && !fromEnvironment.isEmpty()) {
        Endpoint e = Endpoint::tlsServer(address->host, address->port);
        e.answerTimeoutMs = kServerAnswerTimeoutMs;
        return e;
    }
    throw AutomationError(
        -90000, QStringLiteral("Der Proxy-Client ist nicht eingerichtet (InitClient fehlt)."), kSource);
}

/// "KTSProxy." + class: forwards every member to its remote object, created on first use
/// unless `stringref` binds an existing one before.
class ProxyObject final : public automation::Object
{
public:
    explicit ProxyObject(QString className)
        : m_className(std::move(className))
    { }

    QString typeName() const override { return m_className; }

    void invoke(const QString& member, InvokeKind kind, Args& args) override
    {
        // The two names handled here never reach the remote object. Only Let and Set assign; any
        // other kind, a method call too, reads the value.
        const QString key = automation::memberKey(member);
        const bool assigns = kind == InvokeKind::PropertyLet || kind == InvokeKind::PropertySet;
        if (key == u"stringref") {
            if (assigns) {
                bind(args.positional.empty() ? QString() : automation::toText(args.positional.back()));
                args.result = Variant();
            } else {
                // Reading the reference creates the remote object if there is none yet.
                args.result = Variant(referenceText(remote()));
            }
            return;
        }
        if (key == u"nodestroy") {
            if (assigns) {
                const bool keep = !args.positional.empty() && automation::toBoolean(args.positional.back());
                // Without a remote object the flag is only remembered, and remote() or bind()
                // sends it later. Setting True twice on a bound proxy sends one request.
                if (m_remote && keep != m_noDestroy)
                    keepRemote(m_remote, keep);
                // Stored after the request, so an exception from keepRemote leaves the old flag in
                // place.
                m_noDestroy = keep;
                args.result = Variant();
            } else {
                args.result = Variant(m_noDestroy);
            }
            return;
        }
        remote()->invoke(member, kind, args);
    }

private:
    const ObjectRef& remote()
    {
        if (!m_remote) {
            m_remote
                = sharedConnection(proxyEndpoint())->createObject(QStringLiteral("kalVORITesServer.") + m_className);
            if (m_noDestroy)
                keepRemote(m_remote, true);
        }
        return m_remote;
    }

    void bind(const QString& text)
    {
        // Held in a local until binding and keeping have succeeded; if either throws, the proxy
        // still has its previous object.
        ObjectRef bound = sharedConnection(proxyEndpoint())->bindReference(text);
        if (m_noDestroy)
            keepRemote(bound, true);
        m_remote = std::move(bound);
    }

    QString m_className;
    ObjectRef m_remote;
    bool m_noDestroy = false;
};

/// "KTSProxy.CorbaClient": sets up and ends the proxy transport of this process.
class CorbaClient final : public automation::DeclaredObject<CorbaClient>
{
public:
    static void declareMembers(automation::Members<CorbaClient>& m)
    {
        m.method("InitClient",
             &CorbaClient::InitClient,
             {"Protokoll", "ServerName", automation::Param::opt("ProgrammVerzeichnis")})
            .method("ProxyTyp", &CorbaClient::ProxyTyp)
            .method("Disconnect", &CorbaClient::Disconnect);
    }
    QString typeName() const { return QStringLiteral("CorbaClient"); }

    void InitClient(const Variant& protocol, const Variant& serverName, const Variant& /*programFolder*/)
    {
        // Only stores the endpoint; no connection is opened until a proxy needs one.
        configure(automation::toText(protocol), automation::toText(serverName));
    }
    Variant ProxyTyp() { return Variant(QString::fromLatin1(kProxyTyp)); }
    void Disconnect()
    {
        // The endpoint stays configured, so a proxy can ask for a connection again without another
        // InitClient.
        if (configuredEndpoint())
            dropSharedConnection(*configuredEndpoint());
    }
};

} // namespace

// Both checks come before the assignment, so a refused call leaves the earlier endpoint in force.
void configure(const QString& protocol, const QString& serverName, const TlsOptions& options)
{
    if (transportFor(protocol) != Transport::Proxy)
        throw AutomationError(-90000,
            QStringLiteral("Das Protokoll >%1< wird vom Proxy-Client nicht unterstützt.").arg(protocol),
            kSource);
    const auto address = parseServerName(serverName);
    if (!address)
        throw AutomationError(
            -90000, QStringLiteral("Der Servername >%1< ist kein gültiger Rechnername.").arg(serverName), kSource);
    configuredEndpoint() = Endpoint::tlsServer(address->host, address->port, options);
}

void registerClasses()
{
    auto& registry = automation::ClassRegistry::instance();
    registry.registerClass(QStringLiteral("KTSProxy.CorbaClient"), [] { return std::make_shared<CorbaClient>(); });
    registry.registerPrefix(QStringLiteral("KTSProxy."), [](const QString& className) -> ObjectRef {
        // sizeof counts the terminating null: 10 - 1 = 9 characters are cut, and
        // "KTSProxy.Session" leaves "Session".
        const QString suffix = className.mid(qsizetype(sizeof "KTSProxy.") - 1);
        if (suffix.isEmpty())
            return nullptr;
        // Creating the proxy does not contact the server, so an unknown class or unreachable
        // server shows only at the first use.
        return std::make_shared<ProxyObject>(suffix);
    });
}

QString libraryFile()
{
    // dladdr finds the loaded file that contains a given address, here that of a function in this
    // library. It returns 0 on failure, unlike most C calls.
    Dl_info info {};
    if (::dladdr(reinterpret_cast<const void*>(&registerClasses), &info) == 0 || !info.dli_fname)
        return {};
    // The loader may report a relative path, which is resolved against the current folder at the
    // time of this call.
    return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
}

} // namespace platform::ipc::ktsproxy
