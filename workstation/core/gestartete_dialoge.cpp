// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/core/gestartete_dialoge.h"

namespace workstation
{

void GestarteteDialoge::ProgrammEintragen(qint64 prozessId, int programmNummer, bool mehrfachAufruf)
{
    // With mehrfachAufruf set the search is skipped, so one program number can have several
    // entries.
    if (!mehrfachAufruf)
        for (const Eintrag& e : m_einträge)
            if (e.programmNummer == programmNummer)
                return;
    m_einträge.append({programmNummer, prozessId, QDateTime::currentDateTime(), false});
}

void GestarteteDialoge::ProzessAnmelden(qint64 prozessId)
{
    for (Eintrag& e : m_einträge)
        if (e.prozessId == prozessId) {
            e.angemeldet = true;
            return;
        }
    // No start was recorded for this process, so the entry is created as registered already.
    m_einträge.append({-1, prozessId, QDateTime::currentDateTime(), true});
}

void GestarteteDialoge::ProzessAustragen(qint64 prozessId)
{
    for (qsizetype i = 0; i < m_einträge.size(); ++i)
        if (m_einträge.at(i).prozessId == prozessId) {
            // Moving the last entry into the gap avoids shifting the rest but changes the order,
            // so indexes must not be kept across this call.
            m_einträge[i] = m_einträge.last();
            m_einträge.removeLast();
            return;
        }
}

bool GestarteteDialoge::enthält(qint64 prozessId) const
{
    return eintrag(prozessId) != nullptr;
}

// The pointer leads into m_einträge and is valid only until the list is next changed; nullptr
// means there is no entry for the process.
const GestarteteDialoge::Eintrag* GestarteteDialoge::eintrag(qint64 prozessId) const
{
    for (const Eintrag& e : m_einträge)
        if (e.prozessId == prozessId)
            return &e;
    return nullptr;
}

} // namespace workstation
