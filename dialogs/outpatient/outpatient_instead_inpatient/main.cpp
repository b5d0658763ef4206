// SPDX-License-Identifier: GPL-3.0-or-later
// outpatient_instead_inpatient: the questionable discharges of a year.
#include "dialogs/outpatient/outpatient_instead_inpatient/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new ambustatt::frmDialog(); });
}
