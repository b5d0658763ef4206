// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <shared_mutex>

namespace platform::server
{

/// A server object's call lock, held for one call: shared by a call that only reads, so that reads
/// run beside each other, and alone by every other call.
class AufrufSperre
{
public:
    AufrufSperre(std::shared_mutex& sperre, bool nurLesen)
        : m_sperre(sperre)
        , m_nurLesen(nurLesen)
    {
        if (m_nurLesen)
            m_sperre.lock_shared();
        else
            m_sperre.lock();
    }
    ~AufrufSperre()
    {
        if (m_nurLesen)
            m_sperre.unlock_shared();
        else
            m_sperre.unlock();
    }
    AufrufSperre(const AufrufSperre&) = delete;
    AufrufSperre& operator=(const AufrufSperre&) = delete;

private:
    std::shared_mutex& m_sperre;
    const bool m_nurLesen;
};

} // namespace platform::server
