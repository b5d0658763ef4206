// SPDX-License-Identifier: GPL-3.0-or-later
// The standing-order program "Daueraufträge".
#include "dialogs/administration/dauerauftraege/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

// Hands a factory for the form to the shared program start and returns its result as exit code.
int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new frmDialog(); });
}
