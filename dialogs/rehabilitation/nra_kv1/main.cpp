// SPDX-License-Identifier: GPL-3.0-or-later
// NRA_KV1: the neurological rehabilitation assessment of the procedure "§301 Abs 4 SGB V XML".
#include "dialogs/rehabilitation/nra_kv1/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new nra::frmDialog(); });
}
