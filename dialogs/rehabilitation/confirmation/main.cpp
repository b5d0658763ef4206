// SPDX-License-Identifier: GPL-3.0-or-later
// Quarzel05: the rehabilitation confirmation and protocol message (MEDR05) of the procedure
// "§301 Abs 4 SGB V".
#include "dialogs/rehabilitation/confirmation/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new quarzel05::frmDialog(); });
}
