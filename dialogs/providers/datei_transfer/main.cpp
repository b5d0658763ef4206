// SPDX-License-Identifier: GPL-3.0-or-later
// The file-transfer program "DateiTransfer".
#include "dialogs/providers/datei_transfer/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new frmDialog(); });
}
