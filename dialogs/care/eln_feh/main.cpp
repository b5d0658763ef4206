// SPDX-License-Identifier: GPL-3.0-or-later
// ELN_FEH: the error message of the procedure "§105 SGB XI XML".
#include "dialogs/care/eln_feh/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new elnfeh::frmDialog(); });
}
