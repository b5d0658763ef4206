// SPDX-License-Identifier: GPL-3.0-or-later
// Serverstatus: the background processes, resources and sessions of the Tessaro server.
#include "dialogs/administration/serverstatus/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new frmDialog(); });
}
