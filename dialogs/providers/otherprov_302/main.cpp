// SPDX-License-Identifier: GPL-3.0-or-later
// otherprov_302: the provider billing workbench.
#include "dialogs/providers/otherprov_302/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new otherprov302::frmDialog(); });
}
