// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"
#include "platform/server/termin_klassen.h"

#include <QList>
#include <QString>

namespace platform::server
{

class Datenbank;

/// The demo's nursing-care billing of the procedure "§105 SGB XI": the key tables of the billing
/// and case dialogs, the cut-off services, a care provider and, with `nachrichten`, billing
/// messages of the versions 2, 3 and 6 with their cases, a summary statement bound to them, an
/// error message of each procedure.
void pflege105DemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten);

/// The numbers of the demo's section-105 messages.
struct Pflege105Demo
{
    /// The billing messages of the versions 2, 3 and 6; the last is bound to the second.
    QList<qint32> plaa;
    /// The summary statement "PLGA-L02", bound to the first two billing messages.
    qint32 summe = 0;
    /// The error message "FEHL105" and the error message of the XML procedure.
    qint32 fehler = 0;
    qint32 elnFehler = 0;
};
/// The demo's section-105 messages (the key tables and the provider must be there).
TESSARO_SERVER_EXPORT Pflege105Demo pflege105DemoNachrichten(Datenbank& db);

/// The care provider of the demo's section-105 messages.
inline const QString Pflege105LeistungserbringerIK = QStringLiteral("460100017");

/// The demo's billing message of the variant ("PLAA02", "PLAA03", "PLAA06") with `fälle` cases;
/// its number.
TESSARO_SERVER_EXPORT qint32 pflege105NachrichtAnlegen(Datenbank& db, const QString& variante, int fälle);

} // namespace platform::server
