// SPDX-License-Identifier: GPL-3.0-or-later
// Sammelüberweisung: an insurer's collective transfer of many hospital invoices.
#include "dialogs/hospital/sammelueberweisung/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new samu::frmDialog(); });
}
