// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"
#include "platform/server/termin_klassen.h"

#include <QString>

namespace platform::server
{

class Datenbank;

/// The catalogues of the billing editor of formats 3 and 5 and, with `nachrichten`, one demo
/// message of each format.
void demo302AltFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten);

/// A demo billing message of the variant "SLLA03" or "SLLA05" with two service lines (trip,
/// text and VAT on the first), prescription, approval and totals; format 5 also with its
/// co-payment, VAT-number and discount records. Its number.
TESSARO_SERVER_EXPORT qint32 demo302AltNachrichtAnlegen(Datenbank& db,
    const QString& variante,
    const QString& leIK = QStringLiteral("330100012"),
    const QString& kkIK = QStringLiteral("101000015"));

/// A demo billing message of the variant "SLLA" as billing cases: the FKT segment, `fälle`
/// cases (insured person, `positionen` positions each, or one and two by turns for 0, with
/// prescription and totals, the first also with an approval) and an error of the insurer. Its
/// number.
TESSARO_SERVER_EXPORT qint32 demo302FallNachrichtAnlegen(Datenbank& db,
    int fälle = 2,
    int positionen = 0,
    const QString& leIK = QStringLiteral("330100012"),
    const QString& kkIK = QStringLiteral("101000015"));

} // namespace platform::server
