// SPDX-License-Identifier: GPL-3.0-or-later
// otherprov_payment: the payment notice of the section-302 procedure.
#include "dialogs/providers/otherprov_payment/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new otherprovpayment::frmDialog(); });
}
