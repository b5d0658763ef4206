// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/server/server_export.h"
#include "platform/server/termin_klassen.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace platform::server
{

class Datenbank;

/// The demo of the section-301 billing dialogs: their key tables, the special-entry fee
/// catalogue and its setting; with `nachrichten` also invoices, a payment and an error record
/// of the first insurer cases.
void abrechnung301DemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten);

/// One section-301 message of the insurer case (and its hospital case) with its segments, sent
/// by the hospital (`vonKH`, turned round in an insurer's installation), dated `tageZurück`
/// days ago; its number.
qint32 demoNachricht301Anlegen(Datenbank& db,
    const DemoZeileEinfügen& einfügen,
    const QString& kennung,
    qint32 fallKK,
    bool vonKH,
    std::vector<platform::automation::Variant> segmente,
    int tageZurück);

/// A key directory of the demo: identifier, description and its (key, text) entries.
void demoSchlüssel301Anlegen(const DemoZeileEinfügen& einfügen,
    const char* kennung,
    const char* bezeichnung,
    std::initializer_list<std::pair<const char*, const char*>> werte);

/// The demo of the notice dialogs (demo_301_anzeigen.cpp): their key tables and, with
/// `nachrichten`, admission, discharge, extension and cost-coverage messages of the first cases.
void anzeigen301DemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten);
/// The segments of the private insurer's message of the variant as the notice demo holds it
/// whole (PAUF16, PENT16, PKOS12), of its fourth case or without cases of a patient of its own;
/// Empty for another variant or without a private insurer. `mandant`, when given, gets the
/// client of the case (left as it is without a case).
platform::automation::Variant pkvDemoSegmente(Datenbank& db, const QString& kennung, qint32* mandant = nullptr);
/// Whether the private insurer's message of the variant comes from the insurer.
bool pkvVonKasse(const QString& kennung);

/// The demo of the information and justification dialogs (demo_301_information.cpp): their key
/// tables and text modules and, with `nachrichten`, their messages of the first case.
void information301DemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten);

/// The demo of the collective transfers (demo_samu.cpp): the invoice-type key table and, with
/// `nachrichten`, thirty transfers of the insurers to two hospitals, one of 200 invoices.
void sammelüberweisungDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten);

} // namespace platform::server
