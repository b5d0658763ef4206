// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workstation/core/core_export.h"

#include <QByteArray>
#include <QString>

namespace workstation
{

/// The server session's member that gives the SHA-256 digest of a module, in hexadecimal.
TESSARO_WORKSTATION_CORE_EXPORT QString modulPrüfsummeMember();

/// Whether a module name the server gives may become a file name in the update folder: not
/// empty, no folder separators, no "..", no NUL, not a hidden file.
TESSARO_WORKSTATION_CORE_EXPORT bool modulNameZulässig(const QString& name);

/// Writes fetched bytes into `ordner` under `dateiName`: first into a staging folder beside it
/// (same file system), checks the SHA-256 digest against `sollPrüfsumme` (hexadecimal, any
/// case), makes programs executable, then renames over the old file in one step. On any failure
/// the old file is untouched and an AutomationError -90000 with a German text is raised.
TESSARO_WORKSTATION_CORE_EXPORT void modulAblegen(
    const QString& ordner, const QString& dateiName, const QByteArray& inhalt, const QString& sollPrüfsumme);

/// The file beside a fetched ".UPD" copy that keeps the digest verified when it was fetched.
TESSARO_WORKSTATION_CORE_EXPORT QString updPrüfsummenDatei(const QString& updDatei);

/// Whether the bytes of a fetched ".UPD" copy still match the digest kept beside it; false
/// with a German reason in `grund` when the digest is missing or differs. Only such a copy
/// may replace a program file.
TESSARO_WORKSTATION_CORE_EXPORT bool updKopieUnverändert(const QString& updDatei, QString* grund = nullptr);

/// The difference of two automation dates in whole seconds.
TESSARO_WORKSTATION_CORE_EXPORT qint64 sekundenZwischen(double von, double bis);

} // namespace workstation
