// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/partners/group/gruppe_regeln.h"
#include "dialogs/partners/group/gruppen_aufnahme.h"

#include <QString>
#include <QStringList>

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

// The production-intake table's rules are those of every group program.
using gruppenaufnahme::Ergänzen;
using gruppenaufnahme::NeuVerschlüsseln;
using gruppenaufnahme::Verfahren;
using gruppenaufnahme::Vorbelegung;

/// The notes text as the record's lines: none for a blank text; else the pieces up to each
/// CR LF (empty pieces kept) and a last piece that is not empty.
QStringList HinweisZeilen(const QString& text);

/// The stored answer mode after a save: 2 ("immer Zentral-IK") when "Zentral-IK" is checked;
/// a stored value other than 2 stays while the box is unchecked; else 4 ("immer Gruppen-IK").
qint32 Rückmeldung(bool zentralIK, qint32 gespeichert);

} // namespace Krankenkassengruppen
