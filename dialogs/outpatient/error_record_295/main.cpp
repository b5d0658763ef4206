// SPDX-License-Identifier: GPL-3.0-or-later
// error_record_295: the error record of the procedure "§295 SGB V".
#include "dialogs/outpatient/message295/formular_295.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(
        argc, argv, [] { return new m295::frmDialog295(m295::Art295::Fehlersatz); });
}
