// SPDX-License-Identifier: GPL-3.0-or-later
// Fall Krankenhaus: the hospital's view of a treatment case.
#include "dialogs/administration/programm/programm_start.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"

int main(int argc, char** argv)
{
    return administration::DialogProgrammAusführen(argc, argv, [] { return new fallkh::frmDialog(); });
}
