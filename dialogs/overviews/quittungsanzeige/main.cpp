// SPDX-License-Identifier: GPL-3.0-or-later
// Quittungsanzeige: the receipt search of the hospital procedure and its check.
#include "dialogs/overviews/quittungsanzeige/frm_quittungen.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new quittung::frmDialog(); });
}
