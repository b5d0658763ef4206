// SPDX-License-Identifier: GPL-3.0-or-later
// APW_KV1: the request for a phase change of a rehabilitation of the procedure "§301 Abs 4 SGB V XML".
#include "dialogs/rehabilitation/apw_kv1/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new apw::frmDialog(); });
}
