// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/partners/group/gruppe_regeln.h"
#include "platform/automation/object.h"

#include <QString>

/// A group kind with a record of its own (the insurer groups): the group form hands it the
/// group record's hooks and keeps the in-house and transfer-partner records itself. Without a
/// module the form keeps the hospital-group record of the clinic and hospital groups.
class GruppenModul
{
public:
    virtual ~GruppenModul() = default;
    /// The server class of the group record.
    virtual QString Klasse() const = 0;
    /// Which partner records the installation keeps.
    virtual kalVORITesGruppe::PartnerFlags Flags(const QString& nutzerBereich, const QString& nutzArt) const = 0;
    /// Whether the user may pick the partner kind (internal or external).
    virtual bool PartnerArtWählbar() const = 0;
    /// After the form's own start: captions, lists and the module's controls.
    virtual void DialogStarten() = 0;
    /// After the form's own initialisation for a new or no group.
    virtual void Initialisieren() = 0;
    /// Edit (true) or display mode of the module's controls.
    virtual void Öffnen(bool an) = 0;
    /// Reads and shows the group record (in place of the form's group record).
    virtual void Lesen() = 0;
    /// Writes the group record.
    virtual void Schreiben() = 0;
    /// Checks the group record before a save.
    virtual bool Prüfen() = 0;
    /// The hidden condition of the group search.
    virtual QString VorgabeUnsichtbar() = 0;
    /// Fields the module adds to the transfer-partner record's write.
    virtual void PartnerErgänzen(platform::automation::Args& schreiben) { (void)schreiben; }
};
