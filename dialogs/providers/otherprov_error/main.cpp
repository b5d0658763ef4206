// SPDX-License-Identifier: GPL-3.0-or-later
// otherprov_error: the error record of the section-302 procedure.
#include "dialogs/providers/otherprov_error/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new otherproverror::frmDialog(); });
}
