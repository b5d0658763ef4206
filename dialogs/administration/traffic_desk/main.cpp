// SPDX-License-Identifier: GPL-3.0-or-later
// traffic_desk: the control centre of the file traffic.
#include "dialogs/administration/programm/programm_start.h"
#include "dialogs/administration/traffic_desk/frm_dialog.h"

int main(int argc, char** argv)
{
    return administration::DialogProgrammAusführen(argc, argv, [] { return new frmDialog(); });
}
