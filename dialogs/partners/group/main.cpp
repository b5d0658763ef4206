// SPDX-License-Identifier: GPL-3.0-or-later
// RehaklinikGruppe: the rehabilitation-clinic groups of the Tessaro server.
#include "dialogs/partners/group/frm_gruppe.h"
#include "dialogs/partners/group/start_vorab.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    kalVORITesGruppe::startlisten::StartVorabLesen();
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new frmGruppe(); });
}
