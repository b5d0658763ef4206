// SPDX-License-Identifier: GPL-3.0-or-later
// Abgrenzzeitpunkte: the cut-off and send times of the Tessaro server's standing orders.
#include "dialogs/administration/abgrenzzeitpunkte/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new frmDialog(); });
}
