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
std::vector<platform::automation::Variant> rehaXmlAntragDemoSegmente(const QString& kennung);
/// The extension requests and their answers of the rehabilitation clinic's demo cases (after
/// `rehaXmlDialogDemoFüllen`): requests of both families and several format versions, each
/// answer on the case of its request with the request's document id as its reference.
/// With `kasse`, at an insurer's: those of the health-insurance family on its case (`RehaXmlAnlage`).
void rehaXmlAntragDemoFüllen(
    Datenbank& db, const DemoZeileEinfügen& einfügen, const rehaxml::Kassenfall* kasse = nullptr);

} // namespace platform::server
