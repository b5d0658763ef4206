// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/schema.h"
#include "platform/server/server_export.h"
#include "platform/server/termin_klassen.h"

#include <QString>

#include <vector>

namespace platform::server
{

class Datenbank;

/// The columns the section-302 billing dialogs read of the partners: the provider's invoice
/// kind and the hospital group a hospital sends to the insurers through.
void klassen302Ergänzen(std::vector<Klasse>& klassen);

/// The demo's section-302 billing: the key tables of the dialogs and the learning tables of
/// the position numbers, providers of each invoice kind and, with `nachrichten`, billing
/// messages of the groups A to D in the versions 06, 13, 14, 16, 19 and 20.
void demo302Füllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten);

/// The demo's billing message of the variant ("SLLA14C"), bound to the provider `leIK` and
/// the insurer `kkIK`; its number.
TESSARO_SERVER_EXPORT qint32 demo302NachrichtAnlegen(Datenbank& db,
    const QString& variante,
    const QString& leIK = QStringLiteral("330100012"),
    const QString& kkIK = QStringLiteral("101000015"));

/// Stores a demo message of the variant number with its segments, bound to the provider
/// `leIK` and the insurer `kkIK`; its number. A billing message by default; the kind and the
/// sides name another one (a payment goes from the insurer "KK" to the provider "KH").
TESSARO_SERVER_EXPORT qint32 demo302SegmenteSpeichern(Datenbank& db,
    qint32 typ,
    const QString& leIK,
    const QString& kkIK,
    const platform::automation::Variant& segmente,
    const QString& kennung = QStringLiteral("SLLA"),
    const QString& herkunft = QStringLiteral("KH"),
    const QString& empfänger = QStringLiteral("KK"));

/// Stores the fields of one key of a key table (a value Missing stays as stored), adding the
/// key when it is new; the other keys are left as they are, also when another user stores a
/// key of the same table at the same time.
void schlüsselEintragSchreiben(Datenbank& db,
    const QString& kennung,
    const QString& schlüssel,
    const platform::automation::Variant& daten2,
    const platform::automation::Variant& daten3,
    const platform::automation::Variant& bezeichnung);

} // namespace platform::server
