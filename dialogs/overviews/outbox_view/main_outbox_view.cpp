// SPDX-License-Identifier: GPL-3.0-or-later
// outbox_view: the dispatch list of the messages of one procedure.
#include "dialogs/overviews/outbox_view/frm_versandliste.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(
        argc, argv, [] { return new versandliste::frmDialog(versandliste::Programm::Versandliste); });
}
