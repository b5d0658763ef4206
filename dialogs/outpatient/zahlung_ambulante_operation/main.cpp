// SPDX-License-Identifier: GPL-3.0-or-later
// "Zahlung ambulante Operation": the insurer's payment of an outpatient-surgery invoice.
#include "dialogs/outpatient/zahlung_ambulante_operation/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new zaao::frmDialog(); });
}
