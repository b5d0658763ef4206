// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/server/termin_klassen.h"

#include <QString>

#include <vector>

namespace platform::server
{

class Datenbank;

/// The segments of the variant's supplement, reintegration checklist or assessment as the demo
/// builds it (first element Null); none for a variant it has no message of.
std::vector<platform::automation::Variant> anschlussRehaDemoSegmente(const QString& kennung);
/// The key directories "3013_*" of the follow-up rehabilitation dialog (schluessel_3013.tsv) that
/// the database does not hold yet.
void anschlussRehaSchlüsselFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);
/// The rehabilitation clinic's follow-up rehabilitation messages (application with operations,
/// representatives and attachments, the insurer's answer, a cancellation, an error message) and
/// the supplements, reintegration checklists and assessments of the XML procedure with the
/// occupancy enquiries the checklist reads (after `rehaXmlDemoFüllen`).
void anschlussRehaDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);
/// The same four follow-up rehabilitation messages at an insurer installation, on the latest
/// case of the demo's first insurer and with its insured person, the sides as the insurer sees
/// them.
void anschlussRehaKassenDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);

} // namespace platform::server
