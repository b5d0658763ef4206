// SPDX-License-Identifier: GPL-3.0-or-later
// The file maintenance dialog; the build word names the side of the files the build maintains.
#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/vorab_lesen.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    dateien::BauwortVorgeben(QStringLiteral(TESSARO_DATEIEN_BAUWORT));
    return programmstart::DialogProgrammAusführen(
        argc, argv, [] { return new dateien::frmDialog(QStringLiteral(TESSARO_DATEIEN_BAUWORT)); });
}
