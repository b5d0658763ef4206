// SPDX-License-Identifier: GPL-3.0-or-later
// dispatch_log: the dispatch log of the messages of every procedure.
#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new versand::frmDialog(); });
}
