// SPDX-License-Identifier: GPL-3.0-or-later
// care_billing: the nursing-care billing message of the procedure "§105 SGB XI".
#include "dialogs/care/care_billing/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new pflege::frmDialog(); });
}
