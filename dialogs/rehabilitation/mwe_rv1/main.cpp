// SPDX-License-Identifier: GPL-3.0-or-later
// MWE_RV1: the change notice of the procedure "§301 Abs 4 SGB V XML".
#include "dialogs/rehabilitation/mwe_rv1/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new mwe::frmDialog(); });
}
