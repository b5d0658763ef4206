// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finished demo installations kept for servers started later with the same options, from the
// same build, on the same day. Building the demo installation takes a server start about two
// seconds; a test run starts a server for nearly every test, so it builds each kind once and
// copies it after that. Only when TESSARO_DEMO_VORLAGEN names the folder to keep them in (the
// test runs set it); a server started without it always builds its demo itself.

#include "platform/server/datenbank.h"
#include "platform/server/server.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace platform::server
{

class TESSARO_SERVER_EXPORT DemoVorlage
{
public:
    /// The kept installation for these options, or nothing when no folder is named, the options
    /// make no demo or the database is not new (an SQLite file that exists already).
    static std::optional<DemoVorlage> fürOptionen(const ServerOptionen& optionen);

    /// Before the database is opened: copies the kept installation into the data folder and the
    /// database and answers its demo passwords; nothing when none is kept (or it cannot be used:
    /// the server then builds its demo itself). On PostgreSQL `db` is the connection to the new,
    /// empty database; it is closed and opened again on the copy.
    std::optional<std::vector<DemoKennwort>> einsetzen(std::unique_ptr<Datenbank>& db) const;

    /// After the demo is built: keeps it for the next servers. Failures only cost the next
    /// server its own build, so they are not reported.
    void ablegen(std::unique_ptr<Datenbank>& db) const;

    /// The name that tells the kept installations apart (options, build, day).
    const QString& schlüssel() const { return m_schlüssel; }

private:
    DemoVorlage(const ServerOptionen& optionen, QString ordner, QString schlüssel);
    QString vorlagenOrdner() const;

    ServerOptionen m_optionen;
    QString m_ordner;
    QString m_schlüssel;
};

} // namespace platform::server
