// SPDX-License-Identifier: GPL-3.0-or-later
// Zahlungssatz: the insurer's payment of a section-301 invoice.
#include "dialogs/hospital/zahlungssatz/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new zahlung::frmDialog(); });
}
