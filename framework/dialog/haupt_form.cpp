// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/haupt_form.h"

#include "framework/dialog/objekt_steuerung.h"

namespace framework::dialog
{

HauptForm::~HauptForm() = default;
NachrichtenHauptForm::~NachrichtenHauptForm() = default;
AnhangHauptForm::~AnhangHauptForm() = default;

void HauptForm::comKennung_Click()
{
    kalVORITesVorgabe::ObjektLaden();
}

} // namespace framework::dialog
