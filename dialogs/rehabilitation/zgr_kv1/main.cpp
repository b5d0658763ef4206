// SPDX-License-Identifier: GPL-3.0-or-later
// ZGR_KV1: the co-payment credit and refund of the procedure "§301 Abs 4 SGB V XML".
#include "dialogs/rehabilitation/zgr_kv1/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new zgr::frmDialog(); });
}
