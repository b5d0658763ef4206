// SPDX-License-Identifier: GPL-3.0-or-later
// "ambulante Operation": the invoice record of outpatient surgery.
#include "dialogs/outpatient/ambulante_operation/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new ambo::frmDialog(); });
}
