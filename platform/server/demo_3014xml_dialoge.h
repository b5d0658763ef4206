// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/server/server_export.h"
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

/// Messages of the rehabilitation clinic's demo cases in the layouts of the approval,
/// discharge, admission and discharge-report dialogs (after `rehaXmlDemoFüllen`).
/// With `kasse`, at an insurer's: those of the health-insurance family on its case (`RehaXmlAnlage`).
void rehaXmlDialogDemoFüllen(
    Datenbank& db, const DemoZeileEinfügen& einfügen, const rehaxml::Kassenfall* kasse = nullptr);
/// The segments of the variant's message as the demo builds it (first element Null); none for
/// a variant it has no message of.
std::vector<platform::automation::Variant> rehaXmlDialogDemoSegmente(const QString& kennung);
/// The newest demo message of the variant ("BEW_RV6"); 0 when there is none.
TESSARO_SERVER_EXPORT qint32 rehaXmlDialogDemoNachricht(Datenbank& db, const QString& variante);

} // namespace platform::server
