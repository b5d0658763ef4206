// SPDX-License-Identifier: GPL-3.0-or-later
// hospital_fee_8: the section-8 statistics of the hospital fee law.
#include "dialogs/hospital/case_tools/hospital_fee_8/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new paragraph8::frmDialog(); });
}
