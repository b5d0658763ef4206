// SPDX-License-Identifier: GPL-3.0-or-later
// "ambulante Versorgung": the invoice of specialist outpatient care.
#include "dialogs/outpatient/ambulante_versorgung/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new asv::frmDialog(); });
}
