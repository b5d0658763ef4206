// SPDX-License-Identifier: GPL-3.0-or-later
// review_case_search: the insurer cases in a case dialog before a medical review.
#include "dialogs/hospital/case_tools/review_case_search/frm_dialog.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] { return new falldialogsuche::frmDialog(); });
}
