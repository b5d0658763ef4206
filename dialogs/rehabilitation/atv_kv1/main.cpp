// SPDX-License-Identifier: GPL-3.0-or-later
// ATV_KV1: the request to extend a rehabilitation stay of the procedure "§301 Abs 4 SGB V XML".
#include "dialogs/rehabilitation/atv_kv1/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new atv::frmDialog(); });
}
