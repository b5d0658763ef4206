// SPDX-License-Identifier: GPL-3.0-or-later
// The extension request's own members: its form set-up, the fields by version and family, the
// case data, the segment layout through its rows and the irregular steps.
#include "dialogs/rehabilitation/atv_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_verlaengerung.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"

namespace atv
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// The start's reads with known arguments, the message's among them, are asked while the form is
// built.
[[maybe_unused]] const bool startVorab
    = (rehax::RehaDialogForm::StartVorabLesen(QStringLiteral("ATV_KV"), &rehax::ATVZeilen), true);
// The start's search for the message, asked ahead too; the rehabilitation forms' read takes the
// record's number from the dialog object before the load reads the change stamp.
[[maybe_unused]] const bool sucheVorab
    = (framework::message::hauptform::NachrichtenVorlage::SucheVorabLesen(true), true);

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : RehaDialogForm(QStringLiteral("ATV_KV1"), QStringLiteral("ATV_KV"), rehax::ATVZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
    OffeneZeilenZuerst = true;
}

frmDialog::~frmDialog() = default;

void frmDialog::ObjektInitialisieren()
{
    formularLeeren({QStringLiteral("txtLBS"),
                       QStringLiteral("txtVER"),
                       QStringLiteral("txtDIA"),
                       QStringLiteral("txtTHE"),
                       QStringLiteral("txtBPS"),
                       QStringLiteral("txtKND")},
        true);
    formularBereit();
    neueNachrichtVorbelegen();
}

void frmDialog::FelderNachVersion()
{
    RehaDialogForm::FelderNachVersion();
    const int v = modul.Version;
    const bool rv = modul.ArtRV;
    // The old period of versions up to 3 stands where the all-day ambulant frame stands later.
    ui->frmReha_2->move(ui->frmReha_0->pos());
    for (QWidget* w : {static_cast<QWidget*>(ui->lblVER_2), static_cast<QWidget*>(ui->cmbAuswahl_4)})
        w->setVisible(v < 6 || rv);
    for (QWidget* w : {static_cast<QWidget*>(ui->lblVER_9), static_cast<QWidget*>(ui->txtVER_10)})
        w->setVisible(v >= 9 || rv);
    ui->frmKND->setVisible(!rv || v < 6);
    const int sek[] {1150, 790, 1180};
    for (int c = 4; c <= 6; ++c)
        ui->grdDIA->setColWidth(c, rv ? 10 : sek[c - 4]);
    if (v < 7) {
        ui->grdBPS->setColWidth(3, 10);
        ui->grdBPS->setColWidth(7, 10);
        ui->grdKND->setColWidth(3, 10);
    } else {
        D::GridZelleSetzen(ui->grdBPS, 3, 0, QStringLiteral("Vorsatz"));
        D::GridZelleSetzen(ui->grdKND, 3, 0, QStringLiteral("Vorsatz"));
        if (rv)
            ui->grdBPS->setColWidth(7, 10);
        else
            D::GridZelleSetzen(ui->grdBPS, 7, 0, QStringLiteral("Art"));
    }
}

void frmDialog::FalldatenEintragen(const Variant& werte)
{
    RehaDialogForm::FalldatenEintragen(werte);
    falldatenDiagnoseEintragen(werte);
}

void frmDialog::AlteZeitraumFelderÜbernehmen()
{
    const bool stationär = ui->txtVER_3->Text() == QLatin1String("1");
    auto verschieben = [](platform::ui::TextBox* alt, platform::ui::TextBox* neu) {
        // An old value moves only into an empty field; with both filled both stay as they are.
        if (alt->Text().isEmpty() || !neu->Text().isEmpty())
            return false;
        neu->setText(alt->Text());
        alt->setText(QString());
        return true;
    };
    platform::ui::TextBox* datum = stationär ? ui->txtVER_7 : ui->txtVER_5;
    platform::ui::TextBox* anzeige = stationär ? ui->txtAnzeigeDatum_7 : ui->txtAnzeigeDatum_6;
    if (!stationär)
        verschieben(ui->txtVER_0, ui->txtVER_4);
    const QString altesDatum = ui->txtVER_1->Text();
    if (verschieben(ui->txtVER_1, datum)) {
        const bool bereit = mitglieder->mbInitialisiert;
        // The display boxes are set without storing back; the hidden fields hold the values.
        mitglieder->mbInitialisiert = false;
        anzeige->setText(D::DatumAnzeigeFormatieren(altesDatum, QStringLiteral("JJJJMMTT")));
        ui->txtAnzeigeDatum_2->setText(QString());
        mitglieder->mbInitialisiert = bereit;
        datum->setText(altesDatum);
    }
}

Variant frmDialog::FormfelderAuslesen()
{
    SafeArray s = segmenteBeginnen();
    kopfAnhängen(s);
    felder.schlüsselÜbertragen(*zeilen.segment(QStringLiteral("VER")));
    if (modul.Version >= 4)
        AlteZeitraumFelderÜbernehmen();
    s.append(segmentNachZeilen(QStringLiteral("VER")));
    gridAnhängen(s, QStringLiteral("DIA"));
    if (modul.ArtRV)
        therapienAnhängen(s, ui->txtVER_3->Text(), false);
    begleitungAnhängen(s);
    return segmenteAbschließen(s);
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    nachZeilenFüllen(mvSegmente);
}

} // namespace atv
