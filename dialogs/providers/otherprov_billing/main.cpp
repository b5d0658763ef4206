// SPDX-License-Identifier: GPL-3.0-or-later
// otherprov_billing: the section-302 billing message as a list of billing cases.
#include "dialogs/providers/otherprov_billing/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new otherprovbilling::frmDialog(); });
}
