// SPDX-License-Identifier: GPL-3.0-or-later
// Fall Krankenkasse: the insurer's view of a treatment case.
#include "dialogs/hospital/fall_krankenkasse/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new fallkk::frmDialog(); });
}
