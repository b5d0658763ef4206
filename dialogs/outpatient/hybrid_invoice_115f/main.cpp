// SPDX-License-Identifier: GPL-3.0-or-later
// "hybrid_invoice_115f": the invoice of hybrid care.
#include "dialogs/outpatient/hybrid_invoice_115f/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new hybrid::frmDialog(); });
}
