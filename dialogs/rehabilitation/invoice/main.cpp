// SPDX-License-Identifier: GPL-3.0-or-later
// Quarzel04: the rehabilitation invoice and payment (MEDR04) of the procedure "§301 Abs 4 SGB V".
#include "dialogs/rehabilitation/invoice/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new quarzel04::frmDialog(); });
}
