// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workstation/core/core_export.h"

#include <QDateTime>
#include <QList>

namespace workstation
{

/// The table of started dialogs: program number (-1 for a dialog that registered without having
/// been started by the workstation), process id, when the entry was made, and whether the dialog
/// has registered. Entries are changed whole, on the workstation's one thread.
class TESSARO_WORKSTATION_CORE_EXPORT GestarteteDialoge
{
public:
    struct Eintrag
    {
        int programmNummer = 0;
        qint64 prozessId = 0;
        QDateTime zeitpunkt;
        bool angemeldet = false;
    };

    /// `ProgrammEintragen`: without a multiple-call argument nothing is added when the program
    /// number is recorded already.
    void ProgrammEintragen(qint64 prozessId, int programmNummer, bool mehrfachAufruf);
    /// `ProzessAnmelden`: marks the first entry of the process as registered, or adds one with
    /// program number -1.
    void ProzessAnmelden(qint64 prozessId);
    /// `ProzessAustragen`: the first entry of the process is replaced by the last entry.
    void ProzessAustragen(qint64 prozessId);
    bool enthält(qint64 prozessId) const;
    const Eintrag* eintrag(qint64 prozessId) const;
    const QList<Eintrag>& einträge() const { return m_einträge; }
    bool leer() const { return m_einträge.isEmpty(); }
    void leeren() { m_einträge.clear(); }

private:
    QList<Eintrag> m_einträge;
};

} // namespace workstation
