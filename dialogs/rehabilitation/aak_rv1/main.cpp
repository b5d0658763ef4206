// SPDX-License-Identifier: GPL-3.0-or-later
// AAK_RV1: the payer's answer to a request to extend the cost commitment of the procedure "§301 Abs 4 SGB V XML".
#include "dialogs/rehabilitation/aak_rv1/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new aak::frmDialog(); });
}
