// SPDX-License-Identifier: GPL-3.0-or-later
#include "peer_process.h"

#include "testsupport/tls_zertifikat.h"
#include "testsupport/wait_until.h"

#include <QFile>

#include <csignal>
#include <sys/prctl.h>

// Runs the test peer program as a child process, either as a server that lives as long as its
// object or once for a single command. The constructor waits up to ten seconds for the server's
// first output line and reports failure through started() alone, without throwing.
PeerProcess::PeerProcess(bool withTls, const QStringList& more)
{
    QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QStringList arguments {QStringLiteral("serve"), socketPath()};
    if (withTls) {
        const QString key = m_folder.path() + QStringLiteral("/server.key");
        if (!testsupport::zertifikatAnlegen(certificateFile(), key))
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
    // Trimming has removed a trailing blank, so a bare READY does not match: a number must follow,
    // even without TLS.
    if (line.startsWith("READY ")) {
        m_ready = true;
        // "READY 40123" gives 40123; text that is no number gives 0.
        m_tlsPort = quint16(line.mid(6).toUInt());
    }
}

PeerProcess::~PeerProcess()
{
    kill();
}

void PeerProcess::kill()
{
    // A test may kill the peer early; the destructor's second call then does nothing.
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
    // Errors bypass the pipe, so the returned text is standard output alone.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program(), arguments);
    // The caller's own event loop must keep running while the other process calls back.
    testsupport::waitUntil([&] { return p.state() == QProcess::NotRunning; }, 20000);
    *exitCode = p.exitCode();
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}
