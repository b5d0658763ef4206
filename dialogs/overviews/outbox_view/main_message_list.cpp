// SPDX-License-Identifier: GPL-3.0-or-later
// message_list: the dispatch list's form for following one procedure during the day.
#include "dialogs/overviews/outbox_view/frm_versandliste.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(
        argc, argv, [] { return new versandliste::frmDialog(versandliste::Programm::Nachrichtenliste); });
}
