// SPDX-License-Identifier: GPL-3.0-or-later
// Fall Zuweisen: rehabilitation approvals assigned to clinics.
#include "dialogs/hospital/case_tools/fall_zuweisen/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new fallzuweisen::frmDialog(); });
}
