// SPDX-License-Identifier: GPL-3.0-or-later
// Quarzel03: the medical discharge report (MEDR03) of the procedure "§301 Abs 4 SGB V".
#include "dialogs/rehabilitation/discharge_report/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new quarzel03::frmDialog(); });
}
