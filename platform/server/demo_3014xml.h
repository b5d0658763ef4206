// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/termin_klassen.h"

namespace platform::server
{

class Datenbank;

/// The key directories "3014_XML_*" of the rehabilitation XML dialogs (schluessel_3014xml.tsv)
/// that the database does not hold yet.
void rehaXmlSchlüsselFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);
/// The rehabilitation clinic's settings of the XML procedure with their references and one case
/// per family (KV, RV, MV) with an approval, a bound error message and two attachments.
void rehaXmlDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);

} // namespace platform::server
