// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/messagelist/nachrichten_zustand.h"

#include "framework/messagelist/nachrichten_liste_p.h"

namespace framework::messagelist::kalVORITesDialogNachrichten
{

// Defines the variables that the message list's routines share for the whole process, and one
// routine that puts them all back to their initial values.
Variant ListenNummern;
Variant ListenKrankenhäuser;
Variant ListenBerechtigungen;
qint32 HinweisNachrichtNummer = 0;
qint16 HinweisBearbeitungsStatus = 0;
qint32 HinweisTextNummer = 0;
qint32 SystemHinweisNummer = 0;
QString MandantenIKListe;
// A second name for the same string, not a copy: clearing or assigning either one changes both.
QString& BerechtigungsINListe = MandantenIKListe;

framework::base::Mapping& MandantenBerechtigungen()
{
    // Created on the first call, and the same mapping is handed out from then on.
    static framework::base::MappingRef m = framework::base::Mapping::create();
    return *m;
}

void ZustandZurücksetzen()
{
    ListenNummern = ListenKrankenhäuser = ListenBerechtigungen = Variant();
    HinweisNachrichtNummer = HinweisTextNummer = SystemHinweisNummer = 0;
    HinweisBearbeitungsStatus = 0;
    MandantenIKListe.clear();
    MandantenBerechtigungen().Clear();
    intern::zustand() = intern::Modulzustand();
}

} // namespace framework::messagelist::kalVORITesDialogNachrichten
