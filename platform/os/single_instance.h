// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace platform::os
{
class UnixServer;

/// One instance per program and user: the first process that claims a name listens on a local
/// socket in the user's runtime folder; later processes find it there, can hand it a message
/// (to raise its window, say) and end. A socket left behind by a crashed instance is taken over.
class TESSARO_OS_EXPORT SingleInstance : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)

public:
    explicit SingleInstance(const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    /// True when this process holds the name.
    bool isPrimary() const { return m_server != nullptr; }
    /// Sends a message to the process that holds the name; false when none answers in time.
    bool sendToPrimary(const QByteArray& message, int timeoutMs = 1000) const;
    /// The socket's path.
    QString socketPath() const { return m_path; }

Q_SIGNALS:
    void messageReceived(const QByteArray& message);

private:
    QString m_path;
    UnixServer* m_server = nullptr;
};

} // namespace platform::os
