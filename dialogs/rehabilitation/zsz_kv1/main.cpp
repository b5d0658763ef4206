// SPDX-License-Identifier: GPL-3.0-or-later
// ZSZ_KV1: the payment record of the procedure "§301 Abs 4 SGB V XML".
#include "dialogs/rehabilitation/zsz_kv1/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new zsz::frmDialog(); });
}
