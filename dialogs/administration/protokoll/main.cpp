// SPDX-License-Identifier: GPL-3.0-or-later
// Protokoll: the log view of the Tessaro server.
#include "dialogs/administration/programm/programm_start.h"
#include "dialogs/administration/protokoll/frm_dialog.h"

int main(int argc, char** argv)
{
    return administration::DialogProgrammAusführen(argc, argv, [] { return new frmDialog(); });
}
