// SPDX-License-Identifier: GPL-3.0-or-later
// AMD: the system status of the Tessaro server, started by the workstation as program 215 (its
// status light starts it with "PRÜFUNGROT").
#include "dialogs/administration/vimo/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new frmDialog(); });
}
