// SPDX-License-Identifier: GPL-3.0-or-later
// Einzelquittieren: section-301 messages held back or released one by one.
#include "dialogs/hospital/case_tools/einzelquittieren/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new einzelquittieren::frmDialog(); });
}
