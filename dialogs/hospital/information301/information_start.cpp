// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of the set-up that every information form takes alike.
#include "dialogs/hospital/information301/information_301.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/section301/handler_301.h"
#include "dialogs/hospital/section301/nachricht_301.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

namespace information301
{

using namespace kurznamen;

namespace
{
// Gives null both when the form has no control of that name and when the control is of another
// type, so a caller must test the result before using it.
template <class T> T* steuer(const QWidget* form, const char* name)
{
    return qobject_cast<T*>(platform::ui::findControl(form, QString::fromUtf8(name)));
}

// A form without the box is passed over, so one set-up routine serves forms with different sets of
// boxes.
void textSetzen(const QWidget* form, const char* name, const QString& text)
{
    if (auto* t = steuer<platform::ui::TextBox>(form, name))
        t->setText(text);
}
} // namespace

// Must run before boxes are filled: it turns the events off and does not turn them on again. That
// is left to the form, once EinrichtenAbschließen has run.
void EinrichtenBeginnen(framework::message::hauptform::NachrichtenVorlage* form)
{
    form->EreignisseAktiv = false;
    form->MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    N::GebundeneNachrichten = Variant(SafeArray::of({Variant()}));
    N::Dateiliste = Variant(SafeArray::of({Variant()}));
    section301::Handler301::FehlerKKZeile = 0;
    if (auto* k = steuer<QWidget>(form, "cmdKartenLeser"))
        k->setVisible(N::IstKartenleser);
}

// Reads the shared header N::Kopf, which must be set before the call. When `anlegen` is false, the
// processing code and running number are emptied rather than kept, so nothing of an earlier
// message stays visible.
void KopfAnzeigen(QWidget* form, bool anlegen, const QString& verarbeitungsKennzeichen)
{
    namespace A = framework::message::KALVORITesNachrichtAllg;
    textSetzen(form, "txtHerkunft", A::PartnerArtText(N::Kopf.Herkunft, false));
    textSetzen(form, "txtEmpfänger", A::PartnerArtText(N::Kopf.Empfänger, false));
    textSetzen(form, "txtStatus", framework::dialog::kalVORITesDialog::NachrichtStatusText(N::Kopf.NachrichtStatus));
    textSetzen(form, "txtBearbeitungsStatus", QString());
    textSetzen(form, "txtVerarbeitungsKennzeichen", anlegen ? verarbeitungsKennzeichen : QString());
    textSetzen(form, "txtLaufendeNummer", anlegen ? QStringLiteral("01") : QString());
}

void ReiterLeeren(QWidget* form, std::initializer_list<const QWidget*> reiter)
{
    for (platform::ui::TextBox* t : form->findChildren<platform::ui::TextBox*>()) {
        if (t->objectName().startsWith(QLatin1String("txtTabStopper")))
            continue;
        // A box counts as on a tab at any depth of nesting, not just as a direct child. Null
        // entries are skipped, so a caller may pass a tab its form lacks; the first match ends the
        // search.
        for (const QWidget* r : reiter)
            if (r && r->isAncestorOf(t)) {
                t->setText(QString());
                break;
            }
    }
}

// Leaves EreignisseAktiv as it finds it; the caller switches the events on afterwards.
void EinrichtenAbschließen(framework::message::hauptform::NachrichtenVorlage* form)
{
    textSetzen(form, "txtDokID_0", QString());
    textSetzen(form, "txtDokID_1", QString());
    section301::KALVORITesDialogNachricht301::FehlerGridInitialisieren(steuer<platform::ui::Grid>(form, "grdFehlerKK"));
    section301::KALVORITesDialogNachricht301::FehlerGridInitialisieren(steuer<platform::ui::Grid>(form, "grdFehler"));
    N::ZusatzinformationenGeladen = false;
    form->NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(steuer<platform::ui::Grid>(form, "grdDateien"));
}

} // namespace information301
