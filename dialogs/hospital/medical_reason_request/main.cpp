// SPDX-License-Identifier: GPL-3.0-or-later
// medical_reason_request: the insurer's request for a medical justification of section 301.
#include "dialogs/hospital/medizinische_begruendung/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    begruendung::StartVorabLesen(begruendung::Art::Anforderung());
    return programmstart::DialogProgrammAusführen(
        argc, argv, [] { return new begruendung::frmDialog(begruendung::Art::Anforderung()); });
}
