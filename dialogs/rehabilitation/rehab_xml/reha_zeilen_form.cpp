// SPDX-License-Identifier: GPL-3.0-or-later
// The rehabilitation main form whose segments are all single fields, read and written by rows.
#include "dialogs/rehabilitation/rehab_xml/reha_zeilen_form.h"

#include "dialogs/rehabilitation/rehab_xml/reha_tabellen.h"
#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/scroll_bar.h"

#include <QDate>

#include <utility>

namespace rehax
{

using namespace intern;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;

ZeilenFormDaten ZeilenFormDatenVon(
    const char* dialog, const char* präfix, bool klinikSendet, std::initializer_list<const char*> felderLeeren)
{
    ZeilenFormDaten d;
    d.dialog = QString::fromUtf8(dialog);
    d.präfix = QString::fromUtf8(präfix);
    d.klinikSendet = klinikSendet;
    for (const char* n : felderLeeren)
        d.felderLeeren << QString::fromUtf8(n);
    return d;
}

RehaZeilenForm::RehaZeilenForm(ZeilenFormDaten d, const DialogZeilen& z, QWidget* parent)
    : RehaDialogForm(d.dialog, d.präfix, z, parent)
    , daten(std::move(d))
{
    modul.Pseudonymisiert = daten.pseudonymisiert;
}

void RehaZeilenForm::ObjektInitialisieren()
{
    formularLeeren(daten.felderLeeren, daten.klinikSendet);
    // Only the first emptying of the run, which fills the key lists, selects the presets.
    if (!std::exchange(m_vorgabenGewählt, true))
        for (const auto& [index, schlüssel] : daten.comboVorgaben)
            if (auto* c
                = qobject_cast<platform::ui::ComboBox*>(steuerelement(this, QStringLiteral("cmbAuswahl"), index)))
                D::ComboSchlüsselAuswählen(c, schlüssel);
    formularBereit();
    if (daten.klinikSendet)
        neueNachrichtVorbelegen();
    else
        // The payer writes to the clinic.
        neueNachrichtVorbelegen(QStringLiteral("KK"), QStringLiteral("KH"));
    // Without case data a new message of a type without a KV family takes the pension insurer's
    // family; a message read sets its own.
    if (daten.nurRV && !modul.ArtRV) {
        // The family switch looks the family up for the current version, not set before a read.
        if (modul.Version <= 0)
            modul.Version = qint16(VarianteZerlegen(modul.ModulVariante).version);
        modul.NachrichtArtSetzen(true, false);
    }
}

void RehaZeilenForm::FalldatenEintragen(const Variant& werte)
{
    RehaDialogForm::FalldatenEintragen(werte);
    if (daten.heute >= 0)
        textSetzen(steuerelement(this, QStringLiteral("txtAnzeigeDatum"), daten.heute),
            D::DatumKurzeingabe(
                QStringLiteral("dd. mmmm yyyy"), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    if (daten.falldaten)
        daten.falldaten(*this, werte);
}

Variant RehaZeilenForm::segmentAuslesen(const SegmentZeilen& z, int version, bool artRV)
{
    return felder.auslesen(z, version, artRV);
}

Variant RehaZeilenForm::FormfelderAuslesen()
{
    SafeArray s = segmenteBeginnen();
    const int v = modul.Version;
    const bool rv = modul.ArtRV;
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
    return segmenteAbschließen(s);
}

void RehaZeilenForm::FormfelderFüllen(const Variant& mvSegmente)
{
    // Segment groups are not part of these messages and are passed over.
    segmenteFüllen(mvSegmente, nullptr, [this](const QString& tag, const Variant& e) {
        if (modulSegmentFüllen(tag, e, !modul.Pseudonymisiert))
            return;
        if (const SegmentZeilen* z = zeilen.segment(tag)) {
            felder.füllen(*z, e);
            for (const auto& [box, rtTag, rtElement] : daten.richTexte)
                if (rtTag == tag)
                    if (auto* r
                        = qobject_cast<platform::ui::RichTextBox*>(steuerelement(this, QStringLiteral("rtbText"), box)))
                        r->setText(element(e, rtElement));
        }
    });
    modul.PrüfFehlerÜbernehmen(N::Kopf.Fehler);
    versionAusNachricht();
}

Variant RehaZeilenForm::SteuerElementeSegment(const QString& sSegm)
{
    return steuerListeNachZeilen(sSegm, !modul.Pseudonymisiert);
}

} // namespace rehax
