// SPDX-License-Identifier: GPL-3.0-or-later
// ABK_RV1: the cancellation by the payer of the procedure "§301 Abs 4 SGB V XML".
#include "dialogs/rehabilitation/abk_rv1/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new abk::frmDialog(); });
}
