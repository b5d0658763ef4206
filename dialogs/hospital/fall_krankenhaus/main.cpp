// SPDX-License-Identifier: GPL-3.0-or-later
// Fall Krankenhaus: the hospital's view of a treatment case.
#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new fallkh::frmDialog(); });
}
