// SPDX-License-Identifier: GPL-3.0-or-later
// Krankenkassengruppe: the insurer groups of the Tessaro server with their production intake per
// hospital and procedure.
#include "dialogs/partners/group/frm_gruppe.h"
#include "dialogs/partners/krankenkassengruppe/kkg_modul.h"
#include "dialogs/partners/krankenkassengruppe/kkg_regeln.h"
#include "dialogs/shared/programm_start/programm_start.h"

int main(int argc, char** argv)
{
    return programmstart::DialogProgrammAusführen(argc, argv, [] {
        auto* form = new frmGruppe(Krankenkassengruppen::Art());
        form->setModul(std::make_unique<KrankenkassengruppenModul>(*form));
        return form;
    });
}
