// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/konvertierung.h"
#include "framework/messagelist/gebundene_antworten_p.h"
#include "framework/messagelist/nachrichten_server_p.h"
#include "platform/ipc/calls_together.h"

namespace framework::messagelist::kalVORITesDialogNachrichten
{

using intern::text;
using intern::zahl;
using platform::automation::AutomationError;
using platform::automation::Variant;

namespace
{

/// The error of a member the server does not have.
constexpr qint32 kUnbekanntesMitglied = 438;

} // namespace

// Fetches the answers about bound messages for many rows in few round trips and hands them out row
// by row. fragen fills m_nummern and, for unbound messages, m_status through zusammenFragen;
// nummer and status take an answer out through nehmen, which calls the server itself when none is
// stored. A server error is kept with its message number and thrown when that row asks. Calling
// fragen first is therefore a saving, not a precondition.
GebundeneAntworten::GebundeneAntworten(platform::automation::ObjectRef nachricht)
    : m_nachricht(std::move(nachricht))
{ }

void GebundeneAntworten::zusammenFragen(
    const QString& member, const std::vector<qint32>& nummern, bool mitNull, QHash<qint32, Antwort>& antworten)
{
    std::vector<platform::ipc::MethodCall> aufrufe;
    aufrufe.reserve(nummern.size());
    // The calls are built in the order of nummern, because the callback gets just a position and
    // finds the message number through it.
    for (const qint32 n : nummern) {
        std::vector<Variant> argumente {Variant(n)};
        // The second argument 0 makes the call the same as the one status makes for a single row.
        if (mitNull)
            argumente.emplace_back(qint32(0));
        aufrufe.push_back({m_nachricht, member, std::move(argumente)});
    }
    // The callback uses locals and antworten by reference, so it must not run after this function
    // has returned.
    platform::ipc::callMethodsTogether(aufrufe, [&](std::size_t i, Variant&& wert, const AutomationError* fehler) {
        Antwort a;
        // An unknown member sets neither value nor error, so the row later gets Empty. Other
        // errors are kept for the row.
        if (fehler && fehler->number() != kUnbekanntesMitglied)
            a.fehler = *fehler;
        else if (!fehler)
            a.wert = std::move(wert);
        antworten.insert(nummern[i], std::move(a));
    });
}

void GebundeneAntworten::fragen(const std::vector<qint32>& nummern)
{
    std::vector<qint32> neu;
    for (const qint32 n : nummern)
        if (!m_gefragt.contains(n)) {
            // Marked at once, which also drops duplicates: 5, 5, 7 becomes 5, 7. The mark stays
            // even if no batch follows, so gefragt does not mean that an answer is stored.
            m_gefragt.insert(n);
            neu.push_back(n);
        }
    // A single question saves no round trip when batched; its row asks through nehmen instead.
    if (neu.size() < 2 || !m_nachricht)
        return;
    zusammenFragen(QStringLiteral("NummerGebundeneNachricht"), neu, false, m_nummern);
    // A message bound to none is asked for its own state next, as its row will ask.
    std::vector<qint32> ungebunden;
    for (const qint32 n : neu) {
        const auto it = m_nummern.constFind(n);
        // A number without a usable answer cannot be classed as unbound, so its state is left to
        // the row.
        if (it == m_nummern.constEnd() || it->fehler)
            continue;
        try {
            // Zero or less means bound to no message: an answer of 0 gets its state asked for,
            // 4711 does not.
            if (zahl(framework::base::kalVORITesKonvertierung::ZahlAusText(text(it->wert))) <= 0)
                ungebunden.push_back(n);
        } catch (const AutomationError&) {
            // the row meets the same error in its turn
        }
    }
    if (!ungebunden.empty())
        zusammenFragen(QStringLiteral("StatusGebundeneNachricht"), ungebunden, true, m_status);
}

Variant GebundeneAntworten::nehmen(
    QHash<qint32, Antwort>& antworten, qint32 nummer, const QString& member, std::vector<Variant> argumente)
{
    if (const auto it = antworten.find(nummer); it != antworten.end()) {
        // Moved out before erase, which invalidates the iterator. As the entry is gone before a
        // stored error is thrown, asking again goes to the server.
        Antwort a = std::move(it.value());
        antworten.erase(it);
        if (a.fehler)
            throw *a.fehler;
        return std::move(a.wert);
    }
    try {
        return platform::automation::callMethod(m_nachricht, member, std::move(argumente));
    } catch (const AutomationError& e) {
        // Treats a missing member as the batch does, so a row gets the same result on either path.
        if (e.number() != kUnbekanntesMitglied)
            throw;
        return {};
    }
}

Variant GebundeneAntworten::nummer(qint32 nummer)
{
    return nehmen(m_nummern, nummer, QStringLiteral("NummerGebundeneNachricht"), {Variant(nummer)});
}

std::optional<Variant> GebundeneAntworten::nummerSehen(qint32 nummer) const
{
    // Reads without removing, so a later call of nummer still finds the answer.
    const auto it = m_nummern.constFind(nummer);
    if (it == m_nummern.constEnd() || it->fehler)
        return std::nullopt;
    return it->wert;
}

Variant GebundeneAntworten::status(qint32 nummer)
{
    // m_status holds entries just for messages found unbound in a batch; for others this calls the
    // server now.
    return nehmen(m_status, nummer, QStringLiteral("StatusGebundeneNachricht"), {Variant(nummer), Variant(0)});
}

} // namespace framework::messagelist::kalVORITesDialogNachrichten
