// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"
#include "platform/server/termin_klassen.h"

#include <QString>

namespace platform::server
{

class Datenbank;

/// A demo payment notice "SLZA" of the insurer `kkIK` to the provider `leIK`: processing
/// code, biller, provider and insurer, the invoice paid, the amount with its audit note, two
/// errors of the insurer, one error of the server's pre-check and a segment the dialogs do not
/// know. Its number.
TESSARO_SERVER_EXPORT qint32 demo302ZahlungAnlegen(Datenbank& db,
    const QString& leIK = QStringLiteral("330100012"),
    const QString& kkIK = QStringLiteral("101000015"));

/// A demo error record "FEHL302" of the insurer `kkIK` on billing data of the provider `leIK`:
/// three errors, a group and a note record the dialog does not show, a pre-check error; bound
/// to provider and insurer. Its number.
TESSARO_SERVER_EXPORT qint32 demo302FehlersatzAnlegen(Datenbank& db,
    const QString& leIK = QStringLiteral("330100012"),
    const QString& kkIK = QStringLiteral("101000015"));

/// The demo messages of the small section-302 dialogs; the error record is bound to a billing
/// message of its provider.
void demo302KleinFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten);

} // namespace platform::server
