// SPDX-License-Identifier: GPL-3.0-or-later
// Leistungserbringer: the providers of the Tessaro server.
#include "dialogs/partners/leistungserbringer/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new frmDialog; });
}
