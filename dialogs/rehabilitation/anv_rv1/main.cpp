// SPDX-License-Identifier: GPL-3.0-or-later
// ANV_RV1: the notice of an extended rehabilitation of the procedure "§301 Abs 4 SGB V XML".
#include "dialogs/rehabilitation/anv_rv1/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new anv::frmDialog(); });
}
