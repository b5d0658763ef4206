// SPDX-License-Identifier: GPL-3.0-or-later
// object_export: the export of server objects into transfer files, and their printing.
#include "dialogs/administration/object_export/frm_drucken_liste.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new frmDruckenListe(); });
}
