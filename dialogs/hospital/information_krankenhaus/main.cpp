// SPDX-License-Identifier: GPL-3.0-or-later
// Information Krankenhaus: the hospital's review-procedure information of section 301.
#include "dialogs/hospital/information_krankenhaus/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new infokh::frmDialog(); });
}
