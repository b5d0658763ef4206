// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/providers/section302/nachrichtenform_302.h"

#include "dialogs/providers/section302/hauptform_302.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachrichten_modul.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/safe_array.h"

namespace section302
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace N = framework::message::KALVORITesDialogNachricht;

// The module is shared by the whole program, so it is reset before it gets this form; otherwise
// IKs and the row under edit of an earlier form would carry over. The template is set up last,
// when the module is already registered.
void Nachrichtenform302::Modul302Einrichten()
{
    Modul302().Zurücksetzen();
    Modul302().setForm(this);
    framework::message::NachrichtenModulSetzen(&Modul302());
    vorlageEinrichten();
}

void Nachrichtenform302::ObjektSchreiben(bool anlegen)
{
    // Lists that are null or empty become arrays with one null element, so the code that follows
    // finds an array in all four.
    for (Variant* feld : {&N::Kopf.Segmente, &N::Kopf.VersandEinheiten, &N::Kopf.Bindungen, &N::Kopf.GebundenAn})
        if (feld->isNull() || feld->isEmpty())
            *feld = Variant(SafeArray::of({Variant::null()}));
    // The bindings must be brought up to date before the base class writes, or the message would
    // be stored with the old partners.
    Modul302().BindungenAktualisieren();
    NachrichtenVorlage::ObjektSchreiben(anlegen);
    // Remembered only after the write: if it throws, the old IKs stay and the next attempt still
    // sees the change.
    Modul302().PartnerIKsMerken();
}

bool Nachrichtenform302::ObjektPrüfen()
{
    return Modul302().IKsPrüfen(msObjekt());
}

// The error entry is unlocked only after the base class has opened the message; ObjektSchließen
// locks it again in the same order.
void Nachrichtenform302::ObjektÖffnen()
{
    NachrichtenVorlage::ObjektÖffnen();
    Modul302().FehlerEingabeFreigeben();
}

void Nachrichtenform302::ObjektSchließen()
{
    NachrichtenVorlage::ObjektSchließen();
    Modul302().FehlerEingabeSperren();
}

QString Nachrichtenform302::AbgrenzDienst(bool inhauspartner) const
{
    return inhauspartner ? QStringLiteral("IP_NACHRICHTEN_ABGRENZEN_302")
                         : QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_302");
}

QStringList Nachrichtenform302::FehlerFelder() const
{
    return KALVORITesDialogNachricht302::FehlerFeldNamen();
}

// Only automation errors are reported and held back here; any other exception reaches the caller.
void Nachrichtenform302::Routing302(const QString& ersterCode, const QString& ikLE, const QString& ikKT)
{
    try {
        frmDialog302::Routing302Anzeigen(frmDialog302::RoutingGesetz302(), ersterCode, ikLE, ikKT);
    } catch (const platform::automation::AutomationError& fehler) {
        // The routing stays as it was; the message is shown all the same.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Routing ermitteln"));
    }
}

// The three keys named here go to the dialog's own `funktion`, after which the form is hidden and
// shown again. All other keys take the base class's path and never reach `funktion`.
void Nachrichtenform302::BearbeitungsLeiste(
    const QString& schlüssel, const std::function<void(const QString&)>& funktion)
{
    if (schlüssel == QLatin1String("Anlegen") || schlüssel == QLatin1String("Radieren")
        || schlüssel == QStringLiteral("Rückgängig")) {
        funktion(schlüssel);
        hide();
        show();
        return;
    }
    NachrichtenVorlage::ToolObjekt_ButtonClick(schlüssel);
}

} // namespace section302
