// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"
#include "platform/server/termin_klassen.h"

#include <QList>
#include <QString>

namespace platform::server
{

class Datenbank;

/// The key directories of the outpatient billing of the procedure "§295 SGB V".
void abrechnung295DemoFüllen(const DemoZeileEinfügen& einfügen);
/// The demo's section-295 messages (single-case invoices at the format versions 5, 6 and 9,
/// one of them in status "S", an error record with the insurer's error lines and invoice
/// data, a collective invoice), in the hospital case and the insurer case given (record
/// numbers; 0 for none), from the hospital `khIK` to the insurer `kkIK`; their numbers.
TESSARO_SERVER_EXPORT QList<qint32> abrechnung295DemoNachrichtenAnlegen(Datenbank& db,
    qint32 fallKH = 0,
    qint32 fallKK = 0,
    const QString& khIK = QStringLiteral("260100013"),
    const QString& kkIK = QStringLiteral("101000015"));
/// The segments of the demo's section-295 message of the variant (DIR73B5, DIR73B6, DIR1409,
/// DIR140, FEH1405, RGS73B) from the hospital `khIK` to the insurer `kkIK`; Empty for another.
TESSARO_SERVER_EXPORT platform::automation::Variant abrechnung295DemoSegmente(
    const QString& variante, const QString& khIK, const QString& kkIK);
/// One section-295 message of the variant with the segments; its number.
TESSARO_SERVER_EXPORT qint32 abrechnung295NachrichtAnlegen(Datenbank& db,
    const QString& variante,
    const platform::automation::Variant& segmente,
    const QString& status = QStringLiteral("M"),
    qint32 fallKH = 0,
    qint32 fallKK = 0,
    const platform::automation::Variant& fehler = {});

} // namespace platform::server
