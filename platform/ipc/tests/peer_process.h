// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

/// The test peer program serving the test classes in a private runtime folder, with an optional
/// TLS port whose certificate is made for the run, and further arguments of "serve".
class PeerProcess
{
public:
    explicit PeerProcess(bool withTls = false, const QStringList& more = {});
    ~PeerProcess();

    bool started() const { return m_ready; }
    QString socketPath() const { return m_folder.path() + QStringLiteral("/server.sock"); }
    QString certificateFile() const { return m_folder.path() + QStringLiteral("/server.crt"); }
    quint16 tlsPort() const { return m_tlsPort; }
    QProcess& process() { return m_process; }
    void kill();

    static QString program();
    /// Runs the peer program once with arguments and answers its output.
    static QString run(const QStringList& arguments, int* exitCode);

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    bool m_ready = false;
    quint16 m_tlsPort = 0;
};
