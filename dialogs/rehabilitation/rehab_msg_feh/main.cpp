// SPDX-License-Identifier: GPL-3.0-or-later
// rehab_msg_feh: the error message of the procedure "§301 Abs 4 SGB V XML".
#include "dialogs/rehabilitation/rehab_msg_feh/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new feh::frmDialog(); });
}
