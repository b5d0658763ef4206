// SPDX-License-Identifier: GPL-3.0-or-later
// dispatch_statistics: the messages of a procedure and period by outcome, status and error.
#include "dialogs/overviews/dispatch_statistics/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new versandstatistik::frmDialog(); });
}
