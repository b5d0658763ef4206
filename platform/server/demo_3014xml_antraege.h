// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/termin_klassen.h"

namespace platform::server
{

class Datenbank;

/// The extension requests and their answers of the rehabilitation clinic's demo cases (after
/// `rehaXmlDialogDemoFüllen`): requests of both families and several format versions, each
/// answer on the case of its request with the request's document id as its reference.
void rehaXmlAntragDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);

} // namespace platform::server
