// SPDX-License-Identifier: GPL-3.0-or-later
// ELN_ABR: the nursing-care billing message of the procedure "§105 SGB XI XML".
#include "dialogs/administration/programm/programm_start.h"
#include "dialogs/care/eln_abr/frm_dialog.h"

int main(int argc, char** argv)
{
    return administration::DialogProgrammAusführen(argc, argv, [] { return new eln::frmDialog(); });
}
