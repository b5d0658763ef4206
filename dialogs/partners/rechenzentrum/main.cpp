// SPDX-License-Identifier: GPL-3.0-or-later
// Rechenzentrum: the data centres through which facilities exchange their data.
#include "dialogs/partners/rechenzentrum/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new frmDialog(); });
}
