// SPDX-License-Identifier: GPL-3.0-or-later
// "Datenannahme- und -verteilstelle": the data acceptance and distribution offices.
#include "dialogs/partners/dav/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new frmDialog(); });
}
