// SPDX-License-Identifier: GPL-3.0-or-later
// AAB_KV1: the answer to an occupancy enquiry of the procedure "§301 Abs 4 SGB V XML".
#include "dialogs/rehabilitation/aab_kv1/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new aab::frmDialog(); });
}
