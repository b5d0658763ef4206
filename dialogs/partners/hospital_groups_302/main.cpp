// SPDX-License-Identifier: GPL-3.0-or-later
// hospital_groups_302: the overall-billing messages of section 302 by sending hospital group.
#include "dialogs/partners/hospital_groups_302/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new frmDialog(); });
}
