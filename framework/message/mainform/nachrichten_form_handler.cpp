// SPDX-License-Identifier: GPL-3.0-or-later
// The shared handlers of the message main forms; the template calls them, and forms outside it
// (the message framework's own test form) reach the same rules.
#include "framework/message/mainform/nachrichten_form_handler.h"

#include "framework/dialog/meldung.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"

namespace framework::message::frmDialogNachricht
{

namespace N = framework::message::KALVORITesDialogNachricht;
namespace K = framework::dialog::Knöpfe;
using framework::dialog::Meldung;
using platform::automation::SafeArray;

// Chains the message framework's calls into the steps a main form triggers. The form owns
// `markiert`, the record of the fields marked as faulty, and hands it in by reference; the marks
// are taken back before a check or a new marking runs. The message itself is the shared header
// N::Kopf, so the deletion takes no message as argument.
void ObjektPrüfenExtern(
    Variant& markiert, platform::ui::Grid* fehlerGridKK, bool bPrüfungÜbergehen, bool bFachverfahren)
{
    N::FehlerMarkierungAufheben(markiert);
    N::PrüfenUndSpeichern(bPrüfungÜbergehen, fehlerGridKK, bFachverfahren);
}

void PrüfenMenü(Variant& markiert,
    platform::ui::Grid* fehlerGridKK,
    bool bPrüfungÜbergehen,
    const std::function<bool()>& pflichtfelderPrüfen)
{
    // An empty function means the form has no required fields to test. When the test fails,
    // nothing else happens and the old error marks stay.
    if (!pflichtfelderPrüfen || pflichtfelderPrüfen())
        ObjektPrüfenExtern(markiert, fehlerGridKK, bPrüfungÜbergehen);
}

bool ObjektLöschen()
{
    // A message without a number is not stored yet, so there is nothing to delete or ask.
    if (N::Kopf.Nummer <= 0)
        return false;
    if (N::Kopf.NachrichtStatus == QLatin1String("L"))
        return Meldung(QStringLiteral("Wollen Sie diese Nachricht wirklich physikalisch löschen?"),
                   K::JaNein | K::Kritisch | K::ZweiterStandard,
                   QStringLiteral("Nachricht löschen"))
            == framework::dialog::Antwort::Ja;
    N::LogischLöschen();
    return false;
}

void FehlerGridDoppelklick(Variant& markiert, platform::ui::Grid* grdFehler, platform::ui::TabControl* register_)
{
    N::FehlerMarkierungAufheben(markiert);
    // The marks are already gone here, so a double click on a grid without an entry just clears
    // them.
    if (N::GridHatEintrag(grdFehler))
        N::FehlerMarkieren(markiert, register_);
}

void FehlerGridKKDoppelklick(Variant& markiert, platform::ui::Grid* grdFehlerKK, platform::ui::TabControl* register_)
{
    N::FehlerMarkierungAufheben(markiert);
    if (N::GridHatEintrag(grdFehlerKK))
        N::FehlerMarkierenKK(markiert, register_);
}

void RoutingErmitteln(qint32 verfahren, const QString& absenderIK, const QString& empfängerIK, qint32 fallNrKK)
{
    Variant text(QStringLiteral("00"));
    // The insurer group is described by a triple of table, column and case number instead of being
    // passed as a value. Variant::missing() holds the place of the optional argument before it.
    N::RoutingErmitteln(verfahren,
        text,
        absenderIK,
        empfängerIK,
        Variant::missing(),
        Variant(SafeArray::of(
            {Variant(QStringLiteral("FallKK")), Variant(QStringLiteral("IKKrankenkassenGruppe")), Variant(fallNrKK)})));
}

void KeinObjektMeldung(const QString& objekt)
{
    Meldung(QStringLiteral("Sie haben keinen ") + objekt + QStringLiteral(" ausgewählt!"));
}

void PflichtfeldMeldung(const QString& bezeichnung)
{
    Meldung(QStringLiteral("Das Feld '") + bezeichnung
        + QStringLiteral("' muss gefüllt sein, damit die Nachricht angelegt werden kann!"));
}

} // namespace framework::message::frmDialogNachricht
