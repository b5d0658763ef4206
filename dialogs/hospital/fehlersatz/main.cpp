// SPDX-License-Identifier: GPL-3.0-or-later
// Fehlersatz: the section-301 error record.
#include "dialogs/hospital/fehlersatz/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new fehlersatz::frmDialog(); });
}
