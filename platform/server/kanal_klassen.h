// SPDX-License-Identifier: GPL-3.0-or-later
// The transfer channels: the channel tables, the channel columns of acceptance offices, trust
// centres and data centres, and the channel connection of the channel table's storage.
#pragma once

#include "platform/automation/object.h"
#include "platform/server/schema.h"

#include <vector>

namespace platform::server
{

class Datenbank;

void kanalKlassenErgänzen(std::vector<Klasse>& klassen);
/// The connection object "KanalVerbindung"; null for other classes.
platform::automation::ObjectRef kanalObjektErzeugen(const Klasse& k);
/// A setting's value as the session hands it out: the password of an "FTP_LOGIN" login
/// (user ":" password) is masked; only the channel connection gives it in full.
platform::automation::Variant kanalAnmeldungVerdecken(
    const QString& kennung, const platform::automation::Variant& wert);
/// The demo's channel tables, placeholders and settings (demo_kanaele.cpp).
void kanalDemoAnlegen(Datenbank& db);

} // namespace platform::server
