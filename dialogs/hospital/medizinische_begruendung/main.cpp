// SPDX-License-Identifier: GPL-3.0-or-later
// medizinische Begründung: the hospital's medical justification of section 301.
#include "dialogs/hospital/medizinische_begruendung/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    begruendung::StartVorabLesen(begruendung::Art::MedizinischeBegründung());
    return programmstart::DialogProgrammAusführen(
        argc, argv, [] { return new begruendung::frmDialog(begruendung::Art::MedizinischeBegründung()); });
}
