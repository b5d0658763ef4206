// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/server/termin_klassen.h"

#include <QString>

#include <vector>

namespace platform::server
{

class Datenbank;
namespace rehaxml
{
struct Kassenfall;
}

/// The segments of the variant's message as the demo builds it (first element Null); none for
/// a variant it has no message of.
std::vector<platform::automation::Variant> rehaXmlRechnungDemoSegmente(const QString& kennung);
/// The invoices and payment records of the rehabilitation clinic's demo cases (after
/// `rehaXmlDialogDemoFüllen`): invoices of both families with fee lines, co-payment and a credit,
/// payment records with the group of the payer's check.
/// With `kasse`, at an insurer's: those of the health-insurance family on its case (`RehaXmlAnlage`).
void rehaXmlRechnungDemoFüllen(
    Datenbank& db, const DemoZeileEinfügen& einfügen, const rehaxml::Kassenfall* kasse = nullptr);

} // namespace platform::server
