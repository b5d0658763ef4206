// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/frm_drucker_auswaehlen_dummy.h"

#include "ui_frm_drucker_auswaehlen_dummy.h"

#include "framework/dialog/objekt_steuerung.h"

namespace framework::dialog::DruckerAuswählen
{

frmDruckerAuswählen::frmDruckerAuswählen(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmDruckerAuswählenDummy>())
{
    ui->setupUi(this);
}

frmDruckerAuswählen::~frmDruckerAuswählen() = default;

// The unnamed parameters keep the shape that callers expect, while neither value is read.
void DatensatzDrucken(const platform::automation::ObjectRef&, const platform::automation::Variant&) { }

void DruckenEinrichten()
{
    // The lambda bridges the difference in parameters: the controller passes only the object, and
    // the second argument takes its default, Variant::missing().
    kalVORITesVorgabe::DruckRoutineSetzen(
        [](const platform::automation::ObjectRef& objekt) { DatensatzDrucken(objekt); });
}

} // namespace framework::dialog::DruckerAuswählen
