// SPDX-License-Identifier: GPL-3.0-or-later
// prescription_300: the section-300 prescription billing message of format 8.
#include "dialogs/prescription/prescription_300/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new rezept300::frmDialog(); });
}
