// SPDX-License-Identifier: GPL-3.0-or-later
// REC_KV1: the invoice of the procedure "§301 Abs 4 SGB V XML".
#include "dialogs/rehabilitation/rec_kv1/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new rec::frmDialog(); });
}
