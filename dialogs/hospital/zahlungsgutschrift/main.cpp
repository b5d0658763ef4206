// SPDX-License-Identifier: GPL-3.0-or-later
// Zahlungsgutschrift: the hospital's payment credit of section 301.
#include "dialogs/hospital/zahlungsgutschrift/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new gutschrift::frmDialog(); });
}
