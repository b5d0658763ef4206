// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>

#include <utility>
#include <vector>

namespace platform::server
{

class Datenbank;
struct SitzungsDaten;

/// The accompanying documents of insurer files (document job "BegleitdokumenteDrucken"), as
/// the stand-in prints them from the job's parameters: element 1 the print date; element 3
/// "(1)" asks for an accompanying slip per file, element 4 "SLGA" for one page of it per
/// provider; element 5 "Gesamtaufstellung" for a summary statement per file, element 6 for a
/// page per "Datei", "Leistungserbringer", "Rechnungsnummer" or "Kassen IK"; element 14 the key
/// of the paper acceptance office; behind them "DKP:" + number for each file, "Benutzer:" + the
/// user, and "DruckstatusNichtSpeichern" when the files' print marks are to stay. Each document
/// is (file name, PDF bytes as text). A file the user may not read, or that does not exist,
/// gives a line in `fehler` and no document; the print marks of the printed files are set
/// unless the job says otherwise.
std::vector<std::pair<QString, QString>> begleitdokumente(
    Datenbank& db, const SitzungsDaten& sitzung, const platform::automation::Variant& parameter, QString& fehler);

} // namespace platform::server
