// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of the TLS library: the client's connect and the server's listener.
#include "platform/ipc/tls/tls_export.h"
#include "platform/ipc/tls/tls_listener.h"
#include "platform/ipc/tls/tls_socket.h"

#include <QEventLoop>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

namespace platform::ipc
{
namespace
{

// Makes a client's TLS connection and gives a program its entry to this library. connect() takes
// its settings from clientConfiguration(), which joins the default authorities with extra PEM
// files, then blocks in a local event loop until the handshake succeeds, fails or times out. An
// encrypted socket leaves wrapped in a TlsSocket. The server side goes straight to
// makeTlsListener().
QSslConfiguration clientConfiguration(const TlsOptions& options)
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> authorities = config.caCertificates();
    QStringList files = options.caCertificateFiles;
    // Adds to the files of the options: "a.pem:b.pem" gives two more, an unset or empty variable
    // none.
    for (const QString& extra : qEnvironmentVariable("TESSARO_TLS_CA_FILES").split(u':', Qt::SkipEmptyParts))
        files.append(extra);
    for (const QString& file : std::as_const(files))
        authorities += QSslCertificate::fromPath(file, QSsl::Pem);
    config.setCaCertificates(authorities);
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    config.setProtocol(QSsl::TlsV1_2OrLater);
    return config;
}

class SslModule final : public TlsModule
{
public:
    os::StreamSocket* connect(
        const QString& host, quint16 port, const TlsOptions& options, int timeoutMs, QString* failure) const override
    {
        auto* socket = new QSslSocket;
        socket->setSslConfiguration(clientConfiguration(options));
        QEventLoop loop;
        QString reason;
        QObject::connect(socket, &QSslSocket::encrypted, &loop, &QEventLoop::quit);
        // The errors are not ignored here, so the handshake fails after them; their texts are kept
        // because they say more than the general error that follows.
        QObject::connect(socket, &QSslSocket::sslErrors, &loop, [&](const QList<QSslError>& errors) {
            QStringList texts;
            for (const QSslError& e : errors)
                texts << e.errorString();
            reason = texts.join(QStringLiteral("; "));
        });
        QObject::connect(socket, &QAbstractSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError) {
            if (reason.isEmpty())
                reason = socket->errorString();
            loop.quit();
        });
        QTimer::singleShot(timeoutMs, &loop, [&] {
            reason = QStringLiteral("Zeitüberschreitung beim Verbindungsaufbau");
            loop.quit();
        });
        socket->connectToHostEncrypted(host, port, options.peerName.isEmpty() ? host : options.peerName);
        // The handshake needs events to proceed, so the signals above arrive while this loop runs.
        if (!socket->isEncrypted())
            loop.exec();
        // Cuts the lambdas off first, so that abort() cannot run them and change reason.
        QObject::disconnect(socket, nullptr, &loop, nullptr);
        if (!socket->isEncrypted()) {
            socket->abort();
            delete socket;
            if (failure)
                *failure = reason;
            return nullptr;
        }
        return new TlsSocket(socket);
    }

    std::unique_ptr<TlsListener> listener(
        QObject* parent, std::function<void(os::StreamSocket*, const QString&)> accepted) const override
    {
        return makeTlsListener(parent, std::move(accepted));
    }
};

} // namespace
} // namespace platform::ipc

extern "C" TESSARO_IPC_TLS_EXPORT const platform::ipc::TlsModule* tessaro_ipc_tls_module()
{
    // Built on the first call and kept until the process ends; callers share it and must not
    // delete it.
    static const platform::ipc::SslModule module;
    return &module;
}
