// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/edifact/edifact.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::server
{

/// The messages of an interchange read on a thread of their own, a few ahead of the one that
/// takes them: the check of a file and its storing walk the messages while the reader parses
/// the text further, instead of after it.
class NachrichtenVorlauf
{
public:
    struct Gelesen
    {
        edifact::Nachricht nachricht;
        int nummer = 0; ///< from 1
        /// The findings of the syntax since the message before: every finding of this message
        /// and those of the interchange found meanwhile, in the reader's order.
        std::vector<edifact::Befund> befunde;
    };

    /// `text` must outlive the reader.
    explicit NachrichtenVorlauf(const QString& text);
    /// Stops the reader (when the messages were not all taken) and waits for its thread.
    ~NachrichtenVorlauf();
    NachrichtenVorlauf(const NachrichtenVorlauf&) = delete;
    NachrichtenVorlauf& operator=(const NachrichtenVorlauf&) = delete;

    /// The next message; false after the last. Raises what the reader raised.
    bool nächste(Gelesen& gelesen);
    /// UNB; known once the first message is taken, else once nächste() answered false.
    const edifact::Segment& unb() const { return m_unb; }
    /// Once nächste() answered false: the messages read and the findings after the last of them.
    const edifact::Übertragung& rest() const { return m_rest; }

private:
    void lesen(const QString& text);

    std::mutex m_sperre;
    std::condition_variable m_gelesen; ///< a message is ready, or the end
    std::condition_variable m_genommen; ///< room for the next message, or stopped
    std::deque<Gelesen> m_fertig; ///< read, not yet taken over
    std::deque<Gelesen> m_übernommen; ///< taken over at once, handed out one by one (the taker's own)
    std::vector<edifact::Nachricht> m_genutzt; ///< handed out and done with (the taker's own)
    std::vector<edifact::Nachricht> m_zurück; ///< done with, for the reader to free
    bool m_ende = false;
    bool m_abbrechen = false;
    std::exception_ptr m_fehler;
    edifact::Segment m_unb;
    edifact::Übertragung m_rest;
    std::thread m_thread;
};

} // namespace platform::server
