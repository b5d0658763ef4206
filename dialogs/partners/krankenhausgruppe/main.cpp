// SPDX-License-Identifier: GPL-3.0-or-later
// KrankenhausGruppe: the hospital groups of the Tessaro server, the senders of their hospitals'
// overall billing among them.
#include "dialogs/partners/group/frm_gruppe.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(
        argc, argv, [] { return new frmGruppe(kalVORITesGruppe::Krankenhausgruppe()); });
}
