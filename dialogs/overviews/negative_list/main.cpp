// SPDX-License-Identifier: GPL-3.0-or-later
// negative_list: the negative lists of the server's list jobs and the work on their messages.
#include "dialogs/overviews/negative_list/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new negativliste::frmDialog(); });
}
