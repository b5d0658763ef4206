// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workstation/core/core_export.h"

#include <QString>

#include <functional>

namespace workstation
{

/// Whether a process with this id runs (a zombie does not count).
TESSARO_WORKSTATION_CORE_EXPORT bool prozessLäuft(qint64 prozessId);

/// Whether a process belongs to the user running the workstation and, when `programmDatei` is
/// not empty, runs that program file (/proc/<pid>/exe). Only such processes are ever ended.
TESSARO_WORKSTATION_CORE_EXPORT bool prozessGehörtDazu(qint64 prozessId, const QString& programmDatei);

/// Asks a dialog to close: set by the inter-process layer's wiring to a call over the dialog's
/// own connection; answers false when there is no connection to ask through.
using SchliessAnfrage = std::function<bool(qint64 prozessId)>;
TESSARO_WORKSTATION_CORE_EXPORT void setzeSchliessAnfrage(SchliessAnfrage anfrage);

/// `ProzeßSchließen`: ends one dialog process. The dialog is asked to close over its connection
/// (or, without one, sent SIGTERM); a dialog with unsaved input asks its user. When the process
/// has not ended after `fristMs` (30 s at the workstation's end), it is ended by force. Only
/// processes of the same user and program file are touched; process id 0 is skipped.
TESSARO_WORKSTATION_CORE_EXPORT void ProzeßSchließen(
    qint64 prozessId, const QString& programmDatei, const std::function<void(int ms)>& warten, int fristMs);

/// `ProzeßTerminieren`: ends the process by force (same user and program file only).
TESSARO_WORKSTATION_CORE_EXPORT void ProzeßTerminieren(qint64 prozessId, const QString& programmDatei);

/// `TaskManger.ProzesseBeenden` for the update: ends every process of the user whose program
/// file is `programmDatei`; the number ended.
TESSARO_WORKSTATION_CORE_EXPORT int ProzesseBeenden(const QString& programmDatei);

} // namespace workstation
