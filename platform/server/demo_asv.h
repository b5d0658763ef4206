// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"
#include "platform/server/termin_klassen.h"

#include <QString>

namespace platform::server
{

class Datenbank;

/// The catalogue of the cost-bearer numbers of specialist outpatient care ("KVWL_ASV_VKNR");
/// with `nachrichten` the demo's specialist-outpatient invoices (versions 1 to 3, two services
/// with their material costs) and an insurer's error message, hybrid-care invoices and an error
/// message, with their supplement rows.
void ambulanteVersorgungDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten);

/// One specialist-outpatient invoice ("ASVREC", version 1 to 3) or, with `fehler`, the insurer's
/// error message for it ("ASVFEH"), with its supplement row; its number.
TESSARO_SERVER_EXPORT qint32 ambulanteVersorgungDemoNachrichtAnlegen(Datenbank& db,
    int version,
    const QString& status,
    qint32 fallKH,
    const QString& khIK,
    const QString& kkIK,
    bool fehler = false,
    int leistungen = 2,
    int sachkosten = 2);

/// One hybrid-care invoice ("115FRE") or, with `fehler`, the insurer's error message for it
/// ("115FEH"), with its supplement row; its number.
TESSARO_SERVER_EXPORT qint32 hybridDemoNachrichtAnlegen(
    Datenbank& db, const QString& status, qint32 fallKH, const QString& khIK, const QString& kkIK, bool fehler = false);

} // namespace platform::server
