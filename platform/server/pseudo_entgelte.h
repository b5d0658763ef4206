// SPDX-License-Identifier: GPL-3.0-or-later
// The pseudo fees of an outpatient-surgery invoice: the fee lines (segment ENA) whose fee kind is
// a pseudo number of the fee schedule, material costs ("…90020") among them. They are copied
// into a table of their own when the message is written, so that the material-cost statistics
// read them without sifting every fee. The copy is derived: a message is read back from its fee
// table alone and never lists the copy among its segment tables.
#pragma once

#include "platform/server/schema.h"
#include "platform/server/server_export.h"

#include <QStringList>

#include <optional>

namespace platform::server
{

class Datenbank;
struct KatalogSegmentVariante;

namespace pseudo_entgelte
{

/// "SegmentPseudoEntgeltAMBO", the table of the copies.
TESSARO_SERVER_EXPORT QString tabelle();
/// "SegmentEntgeltAmbulanteOP", the fee table the copies come from.
TESSARO_SERVER_EXPORT QString quelle();
/// The fee columns the copy keeps, in this order.
TESSARO_SERVER_EXPORT const QStringList& felder();

/// A pseudo number: the fee code (the kind's last five characters) is five digits from 80000 on,
/// the range the fee schedule leaves to pseudo numbers.
TESSARO_SERVER_EXPORT bool istPseudonummer(const QString& entgeltart);

/// The values of `felder()` for a segment of the variant with the elements from 2 on; empty
/// when the segment is no fee line of the fee table or its kind is no pseudo number.
TESSARO_SERVER_EXPORT std::optional<QStringList> werte(const KatalogSegmentVariante& v, const QStringList& elemente);

/// The table as the schema declares it: the segment tables' leading columns and `felder()`.
Klasse klasse();

/// Fills a newly created table from the fee lines stored before it existed.
void nachtragen(Datenbank& db);

} // namespace pseudo_entgelte
} // namespace platform::server
