// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>

#include <mutex>

namespace platform::server
{

/// Slows repeated failed logins per user name and per peer: each failure beyond the first few
/// makes the next answer wait longer (doubling up to a bound), without locking the account.
/// A success clears the name's and the peer's count; a count is forgotten a while after its
/// last failure. Safe across threads.
class TESSARO_SERVER_EXPORT AnmeldeBremse
{
public:
    /// Failures that are answered at once; from the next one on the delay grows.
    static constexpr int FreieVersuche = 3;
    static constexpr int ErsteVerzögerungMs = 250;
    static constexpr int HöchsteVerzögerungMs = 8000;
    /// After this long without a failure a count starts again from zero.
    static constexpr qint64 VergessenNachMs = 15 * 60 * 1000;

    /// Counts a failure of the name from the peer; answers how long its answer is to wait (ms).
    int fehlschlag(const QString& benutzer, const QString& gegenstelle);
    void erfolg(const QString& benutzer, const QString& gegenstelle);
    /// The delay after n failures in a row.
    static int verzögerung(int fehlschläge);

private:
    struct Zähler
    {
        int fehlschläge = 0;
        qint64 zuletzt = 0;
    };
    int zählen(const QString& schlüssel, qint64 jetzt);
    void aufräumen(qint64 jetzt);

    std::mutex m_sperre;
    QHash<QString, Zähler> m_zähler;
    QElapsedTimer m_uhr;
};

} // namespace platform::server
