// SPDX-License-Identifier: GPL-3.0-or-later
// AMV_MV1: the request for the notification procedure of the procedure "§301 Abs 4 SGB V XML".
#include "dialogs/rehabilitation/amv_mv1/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new amv::frmDialog(); });
}
