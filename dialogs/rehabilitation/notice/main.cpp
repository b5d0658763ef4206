// SPDX-License-Identifier: GPL-3.0-or-later
// Quarzel02: the rehabilitation notices (MEDR02) of the procedure "§301 Abs 4 SGB V".
#include "dialogs/rehabilitation/notice/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new quarzel02::frmDialog(); });
}
