// SPDX-License-Identifier: GPL-3.0-or-later
// care_summary: the summary statement of the nursing-care billing "§105 SGB XI".
#include "dialogs/care/care_summary/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new pflegesumme::frmDialog(); });
}
