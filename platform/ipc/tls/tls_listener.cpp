// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/tls/tls_listener.h"

#include "platform/ipc/tls/tls_socket.h"

#include <QFile>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

#include <sys/stat.h>

namespace platform::ipc
{
namespace
{

// Serves TLS connections: listen() checks the certificate and key, configures a QSslServer and
// binds it to the port. Connections then arrive by signal, so the server's thread needs a running
// event loop. acceptAll() wraps each socket in a TlsSocket and hands it to the callback given to
// makeTlsListener(), while errors on incoming connections go to the log.
Q_LOGGING_CATEGORY(lcTls, "tessaro.ipc")

class SslListener final : public TlsListener
{
public:
    SslListener(QObject* parent, std::function<void(os::StreamSocket*, const QString&)> accepted)
        : m_server(new QSslServer(parent))
        , m_accepted(std::move(accepted))
    {
        // The server is also the context object, so deleting it ends the calls into this listener.
        QObject::connect(m_server, &QSslServer::pendingConnectionAvailable, m_server, [this] { acceptAll(); });
        QObject::connect(
            m_server, &QSslServer::errorOccurred, m_server, [](QSslSocket* socket, QAbstractSocket::SocketError) {
                qCWarning(lcTls).noquote() << "TLS-Verbindung abgewiesen:" << socket->errorString();
            });
    }
    ~SslListener() override { delete m_server; }
    Q_DISABLE_COPY_MOVE(SslListener)

    bool listen(quint16 port,
        const QString& certificateFile,
        const QString& keyFile,
        const QString& address,
        QString* error) override;
    void close() override { m_server->close(); }
    quint16 port() const override { return m_server->isListening() ? m_server->serverPort() : 0; }

private:
    void acceptAll()
    {
        // One signal may stand for several waiting connections, so the queue is emptied until it
        // answers null.
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            const QString peer = socket->peerAddress().toString() + u':' + QString::number(socket->peerPort());
            // The cast holds because QSslServer queues QSslSocket objects. The wrapper becomes the
            // socket's parent in place of the server and has no parent itself, so whoever receives
            // it in the callback owns it.
            auto* stream = new TlsSocket(static_cast<QSslSocket*>(socket));
            m_accepted(stream, peer);
        }
    }

    QSslServer* m_server;
    std::function<void(os::StreamSocket*, const QString&)> m_accepted;
};

// Finishes every check of the files before it touches m_server, so a bad certificate or key leaves
// the server's configuration as it was.
bool SslListener::listen(
    quint16 port, const QString& certificateFile, const QString& keyFile, const QString& address, QString* error)
{
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(certificateFile, QSsl::Pem);
    if (chain.isEmpty())
        return fail(QStringLiteral("Das Zertifikat %1 kann nicht gelesen werden.").arg(certificateFile));
    QFile keyIn(keyFile);
    if (!keyIn.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Der Schlüssel %1 kann nicht gelesen werden.").arg(keyFile));
    // A private key that others may read is no longer private: refused, as ssh refuses it.
    struct stat keyInfo
    {
    };
    // Asks the open handle, not the path, so the rights checked belong to the very file that is
    // read below. Mode 0640 & 077 leaves 040 and is refused, with "640" in the message; 0600
    // leaves 0 and passes.
    if (::fstat(keyIn.handle(), &keyInfo) != 0 || (keyInfo.st_mode & 077) != 0)
        return fail(QStringLiteral("Der Schlüssel %1 ist für andere Benutzer zugänglich (Rechte %2); nur sein "
                                   "Eigentümer darf ihn lesen (chmod 600).")
                        .arg(keyFile, QString::number(keyInfo.st_mode & 0777, 8)));
    const QByteArray keyBytes = keyIn.readAll();
    // QSslKey must be told the algorithm, so RSA is tried first and elliptic curve when that gives
    // a null key. A key of another kind, or one that needs a passphrase, ends in the error below.
    QSslKey key(keyBytes, QSsl::Rsa, QSsl::Pem);
    if (key.isNull())
        key = QSslKey(keyBytes, QSsl::Ec, QSsl::Pem);
    if (key.isNull())
        return fail(QStringLiteral("Der Schlüssel %1 ist kein PEM-Schlüssel.").arg(keyFile));
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificateChain(chain);
    config.setPrivateKey(key);
    // Clients are not asked for a certificate; only the server proves its identity at this level.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    config.setProtocol(QSsl::TlsV1_2OrLater);
    // Has to come before listen(), since the server gives this configuration to the sockets it
    // accepts.
    m_server->setSslConfiguration(config);
    const QHostAddress host = address.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(address);
    if (!m_server->listen(host, port))
        return fail(
            QStringLiteral("Der Server kann nicht an Port %1 lauschen: %2").arg(port).arg(m_server->errorString()));
    return true;
}

} // namespace

std::unique_ptr<TlsListener> makeTlsListener(
    QObject* parent, std::function<void(os::StreamSocket*, const QString&)> accepted)
{
    return std::make_unique<SslListener>(parent, std::move(accepted));
}

} // namespace platform::ipc
