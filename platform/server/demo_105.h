// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"
#include "platform/server/termin_klassen.h"

#include <QString>

namespace platform::server
{

class Datenbank;

/// The demo's nursing-care billing in its XML form: the key tables of the attachments'
/// content and file types, and with `nachricht` a billing message.
void pflegeDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachricht);
/// The demo's billing message of the procedure "§105 SGB XI XML" with two attached proofs of
/// service and a printed stamp; its number. With a hospital case and an insurer case (their
/// record numbers) the message belongs to them and is addressed to the insurer `kassenIK`.
TESSARO_SERVER_EXPORT qint32 pflegeDemoNachrichtAnlegen(
    Datenbank& db, qint32 fallKH = 0, qint32 fallKK = 0, const QString& kassenIK = QStringLiteral("101000015"));

} // namespace platform::server
