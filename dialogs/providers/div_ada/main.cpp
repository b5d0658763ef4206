// SPDX-License-Identifier: GPL-3.0-or-later
// DIV_ADA: the dispatch notification of the fax and mail families.
#include "dialogs/providers/div_ada/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new divada::frmDialog(); });
}
