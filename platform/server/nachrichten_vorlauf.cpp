// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/nachrichten_vorlauf.h"

#include <iterator>
#include <pthread.h>
#include <utility>

namespace platform::server
{

namespace
{

/// How many messages the reader may be ahead: enough to ride over an uneven pace on both
/// sides, few enough that a large file is never held as a whole.
constexpr size_t Vorlauf = 128;
/// The messages handed over at once: a wake-up of the other thread per message cost more than
/// the check of a small message on a busy machine.
constexpr size_t Übergabe = 16;

/// Ends the reader's run once its messages are no longer wanted.
struct Abgebrochen
{
};

} // namespace

NachrichtenVorlauf::NachrichtenVorlauf(const QString& text)
    : m_thread([this, &text] { lesen(text); })
{ }

NachrichtenVorlauf::~NachrichtenVorlauf()
{
    {
        const std::lock_guard l(m_sperre);
        m_abbrechen = true;
    }
    m_genommen.notify_all();
    m_thread.join();
}

void NachrichtenVorlauf::lesen(const QString& text)
{
    // Named for the process lists and profiles.
    pthread_setname_np(pthread_self(), "tessaro-lesen");
    edifact::Übertragung ü;
    bool unbGegeben = false;
    try {
        edifact::lesen(text, ü, [&](edifact::Nachricht& n, int nr) {
            Gelesen g {std::move(n), nr, {}};
            g.befunde.assign(std::make_move_iterator(ü.befunde.begin()), std::make_move_iterator(ü.befunde.end()));
            ü.befunde.clear();
            std::vector<edifact::Nachricht> freigeben;
            std::unique_lock l(m_sperre);
            m_genommen.wait(l, [this] { return m_abbrechen || m_fertig.size() < Vorlauf; });
            if (m_abbrechen)
                throw Abgebrochen {};
            freigeben.swap(m_zurück);
            // Written once, before the first message is handed on: the taker reads it afterwards.
            if (!std::exchange(unbGegeben, true))
                m_unb = ü.unb;
            m_fertig.push_back(std::move(g));
            const bool wecken = m_fertig.size() == Übergabe;
            l.unlock();
            if (wecken)
                m_gelesen.notify_one();
            // The taken messages are freed here, on the thread that made their texts: freed by
            // the taker, each text waited for the lock of this thread's memory arena.
            freigeben.clear();
        });
    } catch (const Abgebrochen&) {
    } catch (...) {
        const std::lock_guard l(m_sperre);
        m_fehler = std::current_exception();
    }
    {
        const std::lock_guard l(m_sperre);
        if (!unbGegeben)
            m_unb = ü.unb;
        m_rest = std::move(ü);
        m_ende = true;
    }
    m_gelesen.notify_one();
}

bool NachrichtenVorlauf::nächste(Gelesen& gelesen)
{
    if (!gelesen.nachricht.segmente.empty())
        m_genutzt.push_back(std::move(gelesen.nachricht));
    gelesen.befunde.clear();
    if (m_übernommen.empty()) {
        std::unique_lock l(m_sperre);
        if (!m_ende)
            m_zurück.insert(
                m_zurück.end(), std::make_move_iterator(m_genutzt.begin()), std::make_move_iterator(m_genutzt.end()));
        m_genutzt.clear();
        m_gelesen.wait(l, [this] { return m_ende || m_fertig.size() >= Übergabe; });
        if (m_fertig.empty()) {
            if (m_fehler)
                std::rethrow_exception(m_fehler);
            return false;
        }
        const bool voll = m_fertig.size() >= Vorlauf;
        m_übernommen.swap(m_fertig);
        l.unlock();
        if (voll)
            m_genommen.notify_one();
    }
    gelesen = std::move(m_übernommen.front());
    m_übernommen.pop_front();
    return true;
}

} // namespace platform::server
