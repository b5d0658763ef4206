// SPDX-License-Identifier: GPL-3.0-or-later
// The occupancy enquiry's own members: its set-up, the case data of the pseudonymised person,
// the segment layout with the children's groups and the error-marking lists.
#include "dialogs/rehabilitation/anb_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"

namespace anb
{

using platform::automation::SafeArray;
namespace N = framework::message::KALVORITesDialogNachricht;

frmDialog::frmDialog(QWidget* parent)
    : RehaDialogForm(QStringLiteral("ANB_KV1"), QStringLiteral("ANB_KV"), rehax::ANBZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    modul.Pseudonymisiert = true;
    rehaEinrichten();
}

frmDialog::~frmDialog() = default;

void frmDialog::ObjektInitialisieren()
{
    formularLeeren({QStringLiteral("txtSAC"),
                       QStringLiteral("txtANB"),
                       QStringLiteral("txtDIA"),
                       QStringLiteral("txtBPS"),
                       QStringLiteral("txtKND"),
                       QStringLiteral("txtKNDDIA")},
        false);
    formularBereit();
    // The payer asks the clinic.
    neueNachrichtVorbelegen(QStringLiteral("KK"), QStringLiteral("KH"));
}

void frmDialog::FalldatenEintragen(const Variant& werte)
{
    RehaDialogForm::FalldatenEintragen(werte);
    rehax::PseudoVRSFalldaten(this, werte, rehax::GeburtsjahrAusFalldaten(werte));
}

Variant frmDialog::FormfelderAuslesen()
{
    SafeArray s = segmenteBeginnen();
    const int v = modul.Version;
    const bool rv = modul.ArtRV;
    s.append(segmentNachZeilen(QStringLiteral("ADM")));
    if (!felder.feldLeer(QStringLiteral("txtSAC")))
        s.append(segmentNachZeilen(QStringLiteral("SAC")));
    s.append(segmentNachZeilen(QStringLiteral("VRS")));
    s.append(segmentNachZeilen(QStringLiteral("ANB")));
    if (v > 9)
        gridAnhängen(s, QStringLiteral("DIA"));
    gridAnhängen(s, QStringLiteral("BPS"));
    if (!rv && kinder) {
        // One group per child row with a value; the child's diagnoses as the store keeps them.
        platform::ui::Grid* g = ui->grdKND;
        const QList<Variant> kinderSegmente = felder.auslesen(*zeilen.grid(QStringLiteral("KND")), v, rv);
        int k = 0;
        for (int r = 1; r < g->Rows(); ++r) {
            bool gefüllt = false;
            for (int c = 1; c <= 3; ++c)
                gefüllt = gefüllt || !g->TextMatrix(r, c).trimmed().isEmpty();
            if (!gefüllt)
                continue;
            SafeArray kind = SafeArray::of({Variant::null(), kinderSegmente.value(k++)});
            for (const Variant& dia : kinder->Diagnosen(r))
                kind.append(dia);
            s.append(Variant(std::move(kind)));
        }
    }
    return segmenteAbschließen(s);
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    int diagnosen = 0;
    int begleiter = 0;
    int kindZeile = 0;
    // A child with its diagnoses; a child outside a group is not read.
    auto kindMitDiagnosen = [&](const Variant& e) {
        if (kindGruppeFüllen(e, kindZeile + 1))
            ++kindZeile;
    };
    // The pseudonymised person is read through its rows, not through the module.
    segmenteFüllen(mvSegmente, kindMitDiagnosen, [&](const QString& tag, const Variant& e) {
        if (modulSegmentFüllen(tag, e, false))
            return;
        if (tag == QLatin1String("DIA")) {
            felder.füllen(*zeilen.grid(tag), e, ++diagnosen);
        } else if (tag == QLatin1String("BPS")) {
            felder.füllen(*zeilen.grid(tag), e, ++begleiter);
        } else if (const rehax::SegmentZeilen* z = zeilen.segment(tag)) {
            felder.füllen(*z, e);
        }
    });
    modul.PrüfFehlerÜbernehmen(N::Kopf.Fehler);
    if (kinder)
        kinder->FüllenAbschließen();
    versionAusNachricht();
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // The companions and children are not marked field by field.
    if (sSegm == QLatin1String("BPS") || sSegm == QLatin1String("KND"))
        return Variant(SafeArray::of({Variant::null()}));
    return steuerListeNachZeilen(sSegm, false);
}

} // namespace anb
