// SPDX-License-Identifier: GPL-3.0-or-later
// otherprov_billing_v3: the section-302 billing message of formats 3 and 5.
#include "dialogs/providers/otherprov_billing_v3/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new otherprov3::frmDialog(); });
}
