// SPDX-License-Identifier: GPL-3.0-or-later
// follow_up_rehab: the follow-up rehabilitation dialog of the procedure "§301 Abs 3 SGB V".
#include "dialogs/rehabilitation/follow_up_rehab/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new anschlussreha::frmDialog(); });
}
