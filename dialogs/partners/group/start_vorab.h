// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QStringList>

#include <vector>

/// The reads of the rehabilitation-clinic groups' start whose arguments the start knows, named
/// once for the form and for the start's thread, which asks the same calls ahead while the form is
/// built.
namespace kalVORITesGruppe::startlisten
{

/// The arguments of the shared pre-system object's RecordSetLesen: the descriptions of the area
/// lists, and the numbers and keys of the file references' procedures.
std::vector<platform::automation::Variant> VorsystemBeschreibungArgumente();
std::vector<platform::automation::Variant> VorsystemKennungArgumente();
/// The arguments of the shared procedure object's RecordSetLesen of the procedure link.
std::vector<platform::automation::Variant> VerfahrenArgumente();

/// The fields the form reads of a group's in-house partner record (InhausPartnerLesen).
const QStringList& InhausFelder();
/// The arguments of a partner record's read (<klasse>Lesen): every field by reference, after
/// the record's number for the class's defaults (`vorgabe`).
platform::automation::Args PartnerLeseArgumente(const QStringList& felder, bool vorgabe);
/// The condition of the record set of the partner (or group) with the given IK.
QString PartnerBedingung(const QString& ik);

/// From the top of the program's `main`, before its start: has the start's thread ask the form's
/// reference reads of a rehabilitation-clinic group (the group kind the program shows; the
/// partner tabs' reads follow the installation's user area and usage kind).
void StartVorabLesen();

} // namespace kalVORITesGruppe::startlisten
