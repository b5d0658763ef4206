// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/server/schema.h"
#include "platform/server/server_export.h"

#include <QStringList>

namespace platform::server
{

/// The printer records ("Drucker"): `DruckerLesen` hands out the 16 fields, `DruckerSchreiben`
/// takes all but `Nummer` (by name or position). The remark is kept as a long text; the PDF
/// password never leaves the server: reading answers `DruckerPasswortGespeichert` when one is
/// stored, and writing that marker back keeps the stored password.
TESSARO_SERVER_EXPORT platform::automation::ObjectRef druckerObjekt(const Klasse& klasse);

TESSARO_SERVER_EXPORT const QStringList& druckerLeseFelder();
inline QString DruckerPasswortGespeichert()
{
    return QStringLiteral("********");
}

} // namespace platform::server
