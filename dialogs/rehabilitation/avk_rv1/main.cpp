// SPDX-License-Identifier: GPL-3.0-or-later
// AVK_RV1: the request to extend the cost commitment of a rehabilitation of the procedure "§301 Abs 4 SGB V XML".
#include "dialogs/rehabilitation/avk_rv1/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new avk::frmDialog(); });
}
