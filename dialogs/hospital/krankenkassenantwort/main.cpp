// SPDX-License-Identifier: GPL-3.0-or-later
// Krankenkassenantwort: the insurer's answer to the hospital information of section 301.
#include "dialogs/hospital/krankenhausinformation/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(
        argc, argv, [] { return new khin::frmDialog(khin::Art::Krankenkassenantwort()); });
}
