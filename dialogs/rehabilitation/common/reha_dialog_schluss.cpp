// SPDX-License-Identifier: GPL-3.0-or-later
// The closing steps of the read-out and of the fill that the rehabilitation dialogs share.
#include "dialogs/rehabilitation/common/reha_dialog.h"

#include "dialogs/rehabilitation/common/rehax_intern.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/scroll_bar.h"

namespace rehax
{

using namespace intern;
using platform::automation::SafeArray;
namespace N = framework::message::KALVORITesDialogNachricht;

// Appends the attachment segments first and the DID segment after them, the latter only if at
// least one of the three txtDokID boxes holds text. The error segments do not go into s but
// replace those in the shared message header.
void RehaDialogForm::schlussSegmenteAnhängen(SafeArray& s)
{
    for (const Variant& dok : RehaFormularMitglieder::AnhangSegmente(m_anhänge))
        s.append(dok);
    bool dokId = false;
    for (int i = 0; i < 3; ++i)
        dokId = dokId || !textVon(steuerelement(this, QStringLiteral("txtDokID"), i)).isEmpty();
    if (dokId)
        s.append(modul.DIDSegmentAuslesen());
    N::Kopf.Fehler = modul.FHLSegmenteAuslesen();
}

void RehaDialogForm::füllenAbschließen()
{
    modul.PrüfFehlerÜbernehmen(N::Kopf.Fehler);
    const int v = modul.NachrichtenVersionErmitteln(N::Kopf.NachrichtenKennung);
    // A negative version ends the fill here, leaving the scroll bar as it was.
    if (v < 0)
        return;
    if (auto* scr = steuer<platform::ui::ScrollBar>(QStringLiteral("scrVersion")))
        scr->setValue(v);
    // Called directly, so it runs even when no scrVersion bar is found.
    scrVersion_Change();
}

// Calls kind for each member from element 1 on that has a filled element 0 and KND in element 1.
// Other members are passed over, and a group that is no array gives no call.
void RehaDialogForm::kinderAusGruppe(const Variant& gruppe, const std::function<void(const Variant&)>& kind)
{
    if (!gruppe.isArray())
        return;
    for (qint32 j = 1; j <= gruppe.asArray().upperBound(); ++j) {
        const Variant& m = gruppe.asArray().at(j);
        if (m.isArray() && m.asArray().upperBound() >= 1 && !m.asArray().at(0).isNull() && !m.asArray().at(0).isEmpty()
            && element(m, 1) == QLatin1String("KND"))
            kind(m);
    }
}

} // namespace rehax
