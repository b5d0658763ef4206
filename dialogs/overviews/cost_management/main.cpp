// SPDX-License-Identifier: GPL-3.0-or-later
// Kostenmanagement: statistics over the insurer cases of one procedure by case categories.
#include "dialogs/overviews/cost_management/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new kosten::frmDialog(); });
}
