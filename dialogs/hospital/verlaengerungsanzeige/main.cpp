// SPDX-License-Identifier: GPL-3.0-or-later
// Verlängerungsanzeige: the extension notice of "§301 Abs 1 SGB V" and of "PKV 301".
#include "dialogs/hospital/verlaengerungsanzeige/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new verlaengerung::frmDialog(); });
}
