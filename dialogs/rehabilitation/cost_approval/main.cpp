// SPDX-License-Identifier: GPL-3.0-or-later
// Quarzel01: the rehabilitation cost approval (MEDR01) of the procedure "§301 Abs 4 SGB V".
#include "dialogs/rehabilitation/cost_approval/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new quarzel01::frmDialog(); });
}
