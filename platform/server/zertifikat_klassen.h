// SPDX-License-Identifier: GPL-3.0-or-later
// Certificates and trust centres: the certificate table with its requests, the responder logins
// of the trust centres, the trust-centre record as the trust-centre dialog reads and writes it,
// and the key actions of the partner classes that hold certificates.
#pragma once

#include "platform/automation/object.h"
#include "platform/server/schema.h"
#include "platform/server/termin_klassen.h"

#include <vector>

namespace platform::server
{

class Datenbank;
struct SitzungsDaten;

void zertifikatKlassenErgänzen(std::vector<Klasse>& klassen);
/// The objects of "Zertifikat", "ZertifikatRequest", "TrustCenter" and the partner classes with
/// certificates ("Rechenzentrum", "InhausPartner", "KommunikationsPartner"); null for others.
platform::automation::ObjectRef zertifikatObjektErzeugen(const Klasse& k);
/// The demo's trust centres, their logins and key-fetch orders, the certificates of the trust
/// centres and partners and the services the key actions schedule (demo_zertifikate.cpp).
void zertifikatDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);

/// The certificates of an identification, the one valid longest first (rows 1 to n, elements
/// 1 to 21); Empty when there is none.
platform::automation::Variant zertifikatListeLesen(
    const std::shared_ptr<SitzungsDaten>& sitzung, Datenbank& db, const QString& kennung);
/// Stores a job of the key actions (service key, parameter lines from 1); answers its number.
/// The partner classes with members of their own (the insurer) schedule their key actions here.
qint32 schlüsselAuftragSpeichern(
    Datenbank& db, const QString& service, const std::vector<platform::automation::Variant>& parameter);
/// The standing orders of a partner record (class name and number), as the partner dialogs
/// exchange them: the header row, then one row per order (13 fields, then its change stamp).
platform::automation::Variant partnerDaueraufträgeLesen(Datenbank& db, const QString& klasse, qint32 nr);
/// Stores the rows of the list: an order of the partner by number or identification is changed,
/// another added with the order type `typ`. A row with the values stored is not written; a row
/// with the change stamp it was read with is refused (-90000, "… inzwischen von einem anderen
/// Benutzer geändert …", before any order is written) when the order has moved on or is gone;
/// rows of 13 fields are written unchecked. Call it in the transaction of the partner's save.
void partnerDaueraufträgeSchreiben(
    Datenbank& db, const QString& klasse, const QString& typ, qint32 nr, const platform::automation::Variant& liste);
/// The responder logins of a partner record; a stored password is handed out as the marker only.
platform::automation::Variant partnerLoginsLesen(Datenbank& db, const QString& klasse, qint32 nr);
/// Replaces the logins of a partner record; a row bringing the marker keeps the stored password.
void partnerLoginsSchreiben(
    Datenbank& db, const QString& klasse, qint32 nr, const platform::automation::Variant& liste);
/// The text handed out for a stored responder password; written back, it keeps the stored one.
inline constexpr char16_t ResponderPasswortGespeichert[] = u"********";

} // namespace platform::server
