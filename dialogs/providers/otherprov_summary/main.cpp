// SPDX-License-Identifier: GPL-3.0-or-later
// otherprov_summary: the summary statement "SLGA" of the section-302 procedure.
#include "dialogs/providers/gesamtaufstellung302/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(
        argc, argv, [] { return new gesamtaufstellung302::frmDialog(gesamtaufstellung302::UnversionierteArt()); });
}
