// SPDX-License-Identifier: GPL-3.0-or-later
// traffic_desk: the control centre of the file traffic.
#include "dialogs/administration/traffic_desk/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new frmDialog(); });
}
