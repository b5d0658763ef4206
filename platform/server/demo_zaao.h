// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"
#include "platform/server/termin_klassen.h"

#include <QString>

namespace platform::server
{

class Datenbank;

/// The routing services of the private insurers; with `nachrichten` the demo's payments of
/// outpatient-surgery invoices (versions 10, 12 and 16, one of a private insurer) for the case of
/// the first insurer case, which holds an outpatient-surgery invoice of version 11.
void zahlungAmbulanteOperationDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten);

/// One payment of an outpatient-surgery invoice of the format version (3 to 16) from the insurer
/// `kkIK` to the hospital `khIK`, for the cases (record numbers, 0 for none); with `privat` in the
/// private insurers' structure (INV as "PNV" in versions 7 to 10, "9DOK"). It pays the demo's
/// invoice `rechnungsNr` ("AO-" + version + "-M" when empty) of the same version: the invoiced
/// amount is that invoice's. Its number.
TESSARO_SERVER_EXPORT qint32 zahlungAmbulanteOperationDemoNachrichtAnlegen(Datenbank& db,
    int version,
    const QString& status,
    qint32 fallKH,
    qint32 fallKK,
    const QString& khIK,
    const QString& kkIK,
    bool privat = false,
    const QString& rechnungsNr = {});

} // namespace platform::server
