// SPDX-License-Identifier: GPL-3.0-or-later
// EBE_RV1: the rehabilitation discharge report of the procedure "§301 Abs 4 SGB V XML".
#include "dialogs/rehabilitation/ebe_rv1/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new ebe::frmDialog(); });
}
