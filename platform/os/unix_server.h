// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace platform::os
{
class UnixSocket;

/// Listens on a Unix-domain socket file that only our user may open (mode 0600); each
/// connection that waits is announced by newConnection() and taken by nextPendingConnection().
class TESSARO_OS_EXPORT UnixServer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UnixServer)

public:
    explicit UnixServer(QObject* parent = nullptr);
    ~UnixServer() override;

    /// Listens at path (a bare name lies in the temporary folder); false with errorString().
    bool listen(const QString& path);
    void close();
    bool isListening() const { return m_fd >= 0; }
    /// The socket file's full path.
    QString fullServerName() const { return m_path; }
    QString errorString() const { return m_error; }
    /// The next connection that waits, a child of this server, or null when none does.
    UnixSocket* nextPendingConnection();
    /// Removes a socket file left behind.
    static bool removeServer(const QString& path);

Q_SIGNALS:
    void newConnection();

private:
    int m_fd = -1;
    QString m_path;
    QString m_error;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace platform::os
