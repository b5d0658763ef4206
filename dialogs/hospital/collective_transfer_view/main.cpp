// SPDX-License-Identifier: GPL-3.0-or-later
// collective_transfer_view: the collective transfers of insurers to hospitals.
#include "dialogs/hospital/collective_transfer_view/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new samuliste::frmDialog(); });
}
