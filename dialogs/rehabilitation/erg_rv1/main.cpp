// SPDX-License-Identifier: GPL-3.0-or-later
// ERG_RV1: the supplements before rehabilitation of the procedure "§301 Abs 4 SGB V XML".
#include "dialogs/rehabilitation/erg_rv1/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new erg::frmDialog(); });
}
