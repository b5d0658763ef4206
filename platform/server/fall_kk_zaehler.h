// SPDX-License-Identifier: GPL-3.0-or-later
// The message counters of an insurer case: how many invoices, cost coverages, payments and
// case-dialog informations (both directions) are stored for it. The server keeps them current
// whenever a message is stored, so that conditions can name them like plain columns.
#pragma once

#include <QtGlobal>

namespace platform::server
{

class Datenbank;

/// Counts the messages of insurer case `fallKK` anew; a number <= 0 changes nothing. Called in
/// the transaction of the write that changed its messages: the case's row stays locked to its end.
void fallKKZählerAbgleichen(Datenbank& db, qint32 fallKK);
/// Counts the messages of every insurer case anew (after a bulk fill).
void alleFallKKZählerAbgleichen(Datenbank& db);

} // namespace platform::server
