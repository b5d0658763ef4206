// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/partners/group/gruppe_regeln.h"
#include "platform/automation/safe_array.h"

#include <QString>
#include <QStringList>

#include <functional>

/// The rules of the insurer groups that need no form.
namespace Krankenkassengruppen
{

/// The insurer groups as the group form maintains them.
const kalVORITesGruppe::GruppenArt& Art();

/// Which partner records an installation keeps for an insurer group: none at an insurers'
/// group installation; only the transfer partner at an insurer installation in test and a
/// hospital installation in production; else the in-house partner, with the transfer partner
/// too except at an insurer installation in production and a hospital installation in test.
kalVORITesGruppe::PartnerFlags Flags(const QString& nutzerBereich, const QString& nutzArt);
/// Whether the partner-kind list is offered: an insurer installation in production or a
/// hospital installation in test.
bool PartnerArtSichtbar(const QString& nutzerBereich, const QString& nutzArt);

/// The procedures of the production-intake table, in the order of its rows.
const QStringList& Verfahren();

/// The default production-intake table: the column row, then per procedure one row per
/// hospital (procedure p, hospital h at element (p - 1) × m + h).
platform::automation::SafeArray Vorbelegung(const QString& gruppenIK,
    const QStringList& krankenhäuser,
    const std::function<qint32(const QString&)>& gesetzesNummer);

/// The stored rows, then the default rows of the hospitals and procedures that have none
/// (hospitals added since the group was saved), with the column row of the stored table.
platform::automation::SafeArray Ergänzen(
    const platform::automation::SafeArray& gespeichert, const platform::automation::SafeArray& vorgabe);

/// Every row whose key holds a "." is keyed to the group's IK and names it as its group.
void NeuVerschlüsseln(platform::automation::SafeArray& tabelle, const QString& gruppenIK);

/// The notes text as the record's lines: none for a blank text; else the pieces up to each
/// CR LF (empty pieces kept) and a last piece that is not empty.
QStringList HinweisZeilen(const QString& text);

/// The stored answer mode after a save: 2 ("immer Zentral-IK") when "Zentral-IK" is checked;
/// a stored value other than 2 stays while the box is unchecked; else 4 ("immer Gruppen-IK").
qint32 Rückmeldung(bool zentralIK, qint32 gespeichert);

} // namespace Krankenkassengruppen
