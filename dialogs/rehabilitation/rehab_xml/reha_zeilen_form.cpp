// SPDX-License-Identifier: GPL-3.0-or-later
// The rehabilitation main form whose segments are all single fields, read and written by rows.
#include "dialogs/rehabilitation/rehab_xml/reha_zeilen_form.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "framework/dialog/frm_pdf_viewer_reha.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/scroll_bar.h"

#include <QDate>

namespace rehax
{

using namespace intern;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace V = framework::dialog::kalVORITesVorgabe;
using framework::dialog::rehabilitation::frmPDFViewer;

RehaZeilenForm::RehaZeilenForm(ZeilenFormDaten d, const DialogZeilen& z, QWidget* parent)
    : RehaDialogForm(d.dialog, d.präfix, z, parent)
    , daten(std::move(d))
{
    modul.Pseudonymisiert = daten.pseudonymisiert;
}

void RehaZeilenForm::ObjektInitialisieren()
{
    formularLeeren(daten.felderLeeren, daten.klinikSendet);
    if (auto* papier = qobject_cast<platform::ui::ComboBox*>(steuerelement(this, QStringLiteral("cmbAuswahl"), 1)))
        D::ComboSchlüsselAuswählen(papier, QStringLiteral("N"));
    for (const auto& [index, schlüssel] : daten.comboVorgaben)
        if (auto* c = qobject_cast<platform::ui::ComboBox*>(steuerelement(this, QStringLiteral("cmbAuswahl"), index)))
            D::ComboSchlüsselAuswählen(c, schlüssel);
    mitglieder->mbInitialisiert = true;
    EreignisseAktiv = true;
    if (Startmodus() != V::Anlegen)
        return;
    NachrichtKopfVorbelegen();
    if (!daten.klinikSendet) {
        // The payer writes to the clinic.
        N::Kopf.Empfänger = QStringLiteral("KH");
        N::Kopf.Herkunft = QStringLiteral("KK");
    }
    modul.FalldatenEinfügen();
}

void RehaZeilenForm::FalldatenEintragen(const Variant& werte)
{
    RehaDialogForm::FalldatenEintragen(werte);
    if (daten.heute >= 0)
        textSetzen(steuerelement(this, QStringLiteral("txtAnzeigeDatum"), daten.heute),
            D::DatumKurzeingabe(
                QStringLiteral("dd. mmmm yyyy"), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
}

Variant RehaZeilenForm::segmentAuslesen(const SegmentZeilen& z, int version, bool artRV)
{
    return felder.auslesen(z, version, artRV);
}

Variant RehaZeilenForm::FormfelderAuslesen()
{
    mitglieder->RichTexteSpiegeln();
    if (auto* test = steuer<platform::ui::CheckBox>(QStringLiteral("chkTestnachricht")))
        N::Kopf.TestNachricht = test->Value() == 1;
    N::Kopf.Fehler = Variant();
    const int v = modul.Version;
    const bool rv = modul.ArtRV;
    SafeArray s(0, 0);
    s.set(0, Variant::null());
    s.append(modul.KOPSegmentAuslesen());
    for (const ZeilenSegment& seg : daten.reihenfolge) {
        if ((seg.familie == NurFamilie::KV && rv) || (seg.familie == NurFamilie::RV && !rv))
            continue;
        if (seg.tag == QLatin1String("VRS") && !modul.Pseudonymisiert) {
            s.append(modul.VRSSegmentAuslesen());
            continue;
        }
        const SegmentZeilen* z = zeilen.segment(seg.tag);
        if (!z)
            continue;
        // A key chosen in a combo counts as a value of an optional segment.
        felder.schlüsselÜbertragen(*z);
        if (seg.nurGefüllt && felder.feldLeer(QStringLiteral("txt") + seg.tag))
            continue;
        const Variant segment = segmentAuslesen(*z, v, rv);
        if (segment.isArray())
            s.append(segment);
    }
    for (const Variant& seg : schlussSegmente())
        s.append(seg);
    return Variant(std::move(s));
}

void RehaZeilenForm::FormfelderFüllen(const Variant& mvSegmente)
{
    if (auto* test = steuer<platform::ui::CheckBox>(QStringLiteral("chkTestnachricht")))
        test->setValue(N::Kopf.TestNachricht ? 1 : 0);
    const SafeArray leer(0, 0);
    const SafeArray& a = mvSegmente.isArray() ? mvSegmente.asArray() : leer;
    for (qint32 i = 1; i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        // Segment groups are not part of these messages and are passed over.
        if (!e.isArray() || e.asArray().upperBound() < 1 || e.asArray().at(0).isNull() || e.asArray().at(0).isEmpty())
            continue;
        const QString tag = element(e, 1);
        if (tag == QLatin1String("KOP")) {
            modul.KOPSegmentFüllen(e);
        } else if (tag == QLatin1String("VRS") && !modul.Pseudonymisiert) {
            modul.VRSSegmentFüllen(e);
        } else if (tag == QLatin1String("DID")) {
            modul.DIDSegmentFüllen(e);
        } else if (tag == QLatin1String("DOK")) {
            frmPDFViewer::AnhängeFüllen(AnhängeFeld(), e);
        } else if (const SegmentZeilen* z = zeilen.segment(tag)) {
            felder.füllen(*z, e);
            for (const auto& [box, rtTag, rtElement] : daten.richTexte)
                if (rtTag == tag)
                    if (auto* r
                        = qobject_cast<platform::ui::RichTextBox*>(steuerelement(this, QStringLiteral("rtbText"), box)))
                        r->setText(element(e, rtElement));
        }
    }
    modul.PrüfFehlerÜbernehmen(N::Kopf.Fehler);
    versionAusNachricht();
}

Variant RehaZeilenForm::SteuerElementeSegment(const QString& sSegm)
{
    return steuerListeNachZeilen(sSegm, !modul.Pseudonymisiert);
}

} // namespace rehax
