// SPDX-License-Identifier: GPL-3.0-or-later
// Krankenkasseninformation: the insurer information of section 301.
#include "dialogs/hospital/krankenkasseninformation/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new kasseninfo::frmDialog(); });
}
