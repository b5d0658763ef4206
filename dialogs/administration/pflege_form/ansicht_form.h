// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/pflege_form/pflege_form.h"

namespace pflegeform
{

/// The main form of an administration program that shows and starts, but keeps no record of
/// its own on the framework's controller: nothing to read, write, check or delete, and nothing
/// unsaved to ask about.
class AnsichtsForm : public PflegeForm
{
    Q_OBJECT

public:
    bool ObjektLöschenMeldung() override { return false; }
    bool ObjektNichtSpeichernMeldung() override { return true; }
    void KeinObjektMeldung() override { }
    bool ObjektLöschen() override { return false; }
    void ObjektLesen() override { }
    void ObjektSchreiben(bool) override { }
    bool ObjektPrüfen() override { return false; }

protected:
    using PflegeForm::PflegeForm;
};

} // namespace pflegeform
