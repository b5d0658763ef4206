// SPDX-License-Identifier: GPL-3.0-or-later
// otherprov_billing_v6: the section-302 billing message of format 6 with its record forms.
#include "dialogs/providers/otherprov_billing_v6/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new otherprov::frmDialog(); });
}
