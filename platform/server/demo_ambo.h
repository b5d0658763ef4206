// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"
#include "platform/server/termin_klassen.h"

#include <QString>

namespace platform::server
{

class Datenbank;

/// The key directories of the outpatient-surgery invoice (katalog/schluessel_ambo.tsv) and the
/// setting of the six-decimal point value; with `nachrichten` the demo's invoices of several
/// format versions, bound to the demo case "A2029990" and to insurer cases of other cases.
void ambulanteOperationDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten);

/// One outpatient-surgery invoice of the format version (1 to 16) in the state, with every list
/// filled, for the hospital case and the insurer case (record numbers, 0 for none); its number.
/// With `fehlerKK` the insurer's error records (FHL) come along; `entgelte` fee rows (at least the
/// demo's three: two fees and a deduction).
TESSARO_SERVER_EXPORT qint32 ambulanteOperationDemoNachrichtAnlegen(Datenbank& db,
    int version,
    const QString& status,
    qint32 fallKH,
    qint32 fallKK,
    const QString& khIK,
    const QString& kkIK,
    bool fehlerKK = false,
    int entgelte = 3);

/// The invoiced amount ("xxx,xx") of the demo's outpatient-surgery invoice of the format version
/// with `entgelte` fee rows, as its form computes it: the fees (from version 10 on less the
/// deduction), the single payment and the lump sum.
TESSARO_SERVER_EXPORT QString ambulanteOperationDemoRechnungsbetrag(int version, int entgelte = 3);

} // namespace platform::server
