// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"

#include <QtGlobal>

#include <functional>
#include <memory>

namespace platform::server
{

struct SitzungsDaten;
class Server;

/// What a large installation came to.
struct GroßeInstallationZahlen
{
    qint64 nachrichten = 0;
    qint64 segmente = 0;
    qint64 fälle = 0;
    qint64 dateien = 0;
};

/// Fills a hospital demo installation with `nachrichten` further §301 messages of ten years, for
/// benchmarks and trying out: hospital cases of the installation's four houses (its clients)
/// with their insurer cases, each case running through admission, cost approval, extensions,
/// discharge, invoice and payment, about twenty segments a message, in every status, with
/// notes, system notes and the payments bound to their invoices. The messages arrive in files
/// of a day each, read and stored by the intake (`einlesenGanz`) as the file transfer stores
/// them; the case links, statuses, dates and notes are written afterwards per file. The first
/// case, "G0000001", runs through all ten years with 200 messages. `fortschritt` is called
/// after every file with the messages written so far.
TESSARO_SERVER_EXPORT GroßeInstallationZahlen großeInstallationAnlegen(const std::shared_ptr<SitzungsDaten>& sitzung,
    qint64 nachrichten,
    const std::function<void(qint64 fertig, qint64 gesamt)>& fortschritt = {});

/// The large installation in a demo installation the server has just made: logs on as its
/// administrator and fills it, with a progress line on the terminal (standard error). Raises
/// -90000 when the database was not new.
TESSARO_SERVER_EXPORT void großeInstallationFüllen(Server& server, qint64 nachrichten);

} // namespace platform::server
