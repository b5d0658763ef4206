// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/schema.h"
#include "platform/server/termin_klassen.h"

#include <vector>

namespace platform::server
{

class Datenbank;
struct SitzungsDaten;

/// The fields of a transfer-file record beyond the ones every reader of files shares: file
/// mode, time limit, notes as lines, sizes, procedure code, the switches of compression,
/// encryption and signature, the transfer's error, the print flags, the certificate numbers,
/// and the tables of a file's protocol rows and bound error messages.
void dateiSatzKlassenErgänzen(std::vector<Klasse>& klassen);

/// The backup copy of a file: the folder `Sicherung/<table>/<number>` below the server's
/// folder, holding one file of the file's name. Empty when there is none.
QString dateiSicherungsPfad(qint32 datei, const QString& tabelle);

/// Refuses (-90000) an order of the service that acknowledges the messages of sent files when
/// the user may not change messages: the order changes files and messages as a re-run does.
void dateiAuftragPrüfen(Datenbank& db, const SitzungsDaten& sitzung, const platform::automation::Variant& service);

/// Demo files in every processing state, their protocols, bound error messages and backups.
void dateiSatzDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, const QString& datenOrdner);

} // namespace platform::server
