// SPDX-License-Identifier: GPL-3.0-or-later
// outpatient_surgery_view: the outpatient-surgery invoices of a quarter.
#include "dialogs/outpatient/outpatient_surgery_view/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new ambosuche::frmDialog(); });
}
