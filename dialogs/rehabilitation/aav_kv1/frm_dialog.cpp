// SPDX-License-Identifier: GPL-3.0-or-later
// The extension answer's own members: its form set-up, the header of a new answer, the fields
// by version and family, the case data, the segment layout through its rows and the irregular
// steps.
#include "dialogs/rehabilitation/aav_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_verlaengerung.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"

#include <QDate>
#include <QPalette>

namespace aav
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace I = rehax::intern;

frmDialog::frmDialog(QWidget* parent)
    : RehaDialogForm(QStringLiteral("AAV_KV1"), QStringLiteral("AAV_KV"), rehax::AAVZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
    mitglieder->FallTastenAlsAktion = true;
    OffeneZeilenZuerst = true;
}

frmDialog::~frmDialog() = default;

void frmDialog::ObjektInitialisieren()
{
    formularLeeren({QStringLiteral("txtLBS"),
                       QStringLiteral("txtVER"),
                       QStringLiteral("txtTHE"),
                       QStringLiteral("txtBPS"),
                       QStringLiteral("txtKND")},
        false);
    formularBereit();
    // The payer writes the answer to the clinic.
    neueNachrichtVorbelegen(QStringLiteral("KK"), QStringLiteral("KH"));
}

void frmDialog::FelderNachVersion()
{
    RehaDialogForm::FelderNachVersion();
    const int v = modul.Version;
    const bool rv = modul.ArtRV;
    ui->frmReha_2->move(ui->frmReha_0->pos());
    for (QWidget* w : {static_cast<QWidget*>(ui->lblVER_14), static_cast<QWidget*>(ui->txtVER_14)})
        w->setVisible(v >= 9 || rv);
    ui->frmKND->setVisible(!rv || v < 6);
    // The treatment kind is the pension insurer's field from version 8; else it looks read-only.
    QPalette farben = ui->cmbAuswahl_12->palette();
    farben.setColor(QPalette::Base, palette().color(v >= 8 && rv ? QPalette::Base : QPalette::Button));
    ui->cmbAuswahl_12->setPalette(farben);
    if (v < 7) {
        ui->grdBPS->setColWidth(3, 10);
        ui->grdBPS->setColWidth(8, 10);
        ui->grdKND->setColWidth(3, 10);
    } else {
        D::GridZelleSetzen(ui->grdBPS, 3, 0, QStringLiteral("Vorsatz"));
        D::GridZelleSetzen(ui->grdKND, 3, 0, QStringLiteral("Vorsatz"));
        if (rv)
            ui->grdBPS->setColWidth(8, 10);
        else
            D::GridZelleSetzen(ui->grdBPS, 8, 0, QStringLiteral("Art"));
    }
}

void frmDialog::FalldatenEintragen(const Variant& werte)
{
    RehaDialogForm::FalldatenEintragen(werte);
    ui->txtAnzeigeDatum_3->setText(D::DatumKurzeingabe(
        QStringLiteral("dd. mmmm yyyy"), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
}

Variant frmDialog::FormfelderAuslesen()
{
    SafeArray s = segmenteBeginnen();
    kopfAnhängen(s);
    s.append(segmentNachZeilen(QStringLiteral("VER")));
    // The answer writes a second therapy only with a first.
    if (modul.ArtRV)
        therapienAnhängen(s, ui->txtVER_18->Text(), true);
    begleitungAnhängen(s);
    return segmenteAbschließen(s);
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    // The reason of the answer shows in its rich-text box.
    nachZeilenFüllen(mvSegmente, [this](const QString& tag, const Variant& segment) {
        if (tag == QLatin1String("VER"))
            ui->rtbText_1->setText(I::element(segment, 5));
    });
}

} // namespace aav
