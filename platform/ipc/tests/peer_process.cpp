// SPDX-License-Identifier: GPL-3.0-or-later
#include "peer_process.h"

#include "testsupport/wait_until.h"

#include <QFile>

#include <csignal>
#include <sys/prctl.h>

PeerProcess::PeerProcess(bool withTls, const QStringList& more)
{
    QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QStringList arguments {QStringLiteral("serve"), socketPath()};
    if (withTls) {
        const QString key = m_folder.path() + QStringLiteral("/server.key");
        // Qt cannot make certificates; the openssl program makes a self-signed one per run.
        QProcess openssl;
        openssl.setStandardOutputFile(QProcess::nullDevice());
        openssl.setStandardErrorFile(QProcess::nullDevice());
        openssl.start(QStringLiteral("openssl"),
            {QStringLiteral("req"),
                QStringLiteral("-x509"),
                QStringLiteral("-newkey"),
                QStringLiteral("ec"),
                QStringLiteral("-pkeyopt"),
                QStringLiteral("ec_paramgen_curve:prime256v1"),
                QStringLiteral("-nodes"),
                QStringLiteral("-keyout"),
                key,
                QStringLiteral("-out"),
                certificateFile(),
                QStringLiteral("-days"),
                QStringLiteral("1"),
                QStringLiteral("-subj"),
                QStringLiteral("/CN=localhost"),
                QStringLiteral("-addext"),
                QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1")});
        const int rc
            = openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit ? openssl.exitCode() : -1;
        if (rc != 0)
            return;
        arguments << certificateFile() << key;
    }
    arguments << more;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The peer ends with the test, even when the test crashes.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start(program(), arguments);
    testsupport::waitUntil(
        [this] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; }, 10000);
    const QByteArray line = m_process.readLine().trimmed();
    if (line.startsWith("READY ")) {
        m_ready = true;
        m_tlsPort = quint16(line.mid(6).toUInt());
    }
}

PeerProcess::~PeerProcess()
{
    kill();
}

void PeerProcess::kill()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString PeerProcess::program()
{
    return QStringLiteral(TESSARO_BIN_DIR "/tessaro_ipc_test_peer");
}

QString PeerProcess::run(const QStringList& arguments, int* exitCode)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program(), arguments);
    // The caller's own event loop must keep running while the other process calls back.
    testsupport::waitUntil([&] { return p.state() == QProcess::NotRunning; }, 20000);
    *exitCode = p.exitCode();
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}
