// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/pflege_form/ansicht_form.h"

namespace pflegeform
{

/// The main form of an administration tool that stands on the framework's start and end but
/// handles no object of its own: there is no dialog object to create, no selection list to
/// open and no field to initialise.
class WerkzeugForm : public AnsichtsForm
{
    Q_OBJECT

public:
    void ObjektDialogStarten() override { }
    void ListeAuswählbarerObjekteÖffnen(const QString&) override { }
    void ObjektInitialisieren() override { }

protected:
    using AnsichtsForm::AnsichtsForm;
};

} // namespace pflegeform
