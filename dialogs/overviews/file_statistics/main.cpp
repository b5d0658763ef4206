// SPDX-License-Identifier: GPL-3.0-or-later
// file_statistics: the exchange as a whole, on six pages.
#include "dialogs/overviews/file_statistics/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new dateistatistik::frmDialog(); });
}
