// SPDX-License-Identifier: GPL-3.0-or-later
// The extension answer's own members: its form set-up, the header of a new answer, the fields
// by version and family, the case data, the segment layout through its rows and the irregular
// steps.
#include "dialogs/rehabilitation/aav_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_verlaengerung.h"
#include "framework/dialog/frm_pdf_viewer_reha.h"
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
namespace N = framework::message::KALVORITesDialogNachricht;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace I = rehax::intern;
using framework::dialog::rehabilitation::frmPDFViewer;

frmDialog::frmDialog(QWidget* parent)
    : RehaDialogForm(QStringLiteral("AAV_KV1"), QStringLiteral("AAV_KV"), rehax::AAVZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
    mitglieder->FallTastenAlsAktion = true;
}

frmDialog::~frmDialog() = default;

void frmDialog::ObjektInitialisieren()
{
    formularLeeren({QStringLiteral("txtKOP"),
                       QStringLiteral("txtADM"),
                       QStringLiteral("txtVRS"),
                       QStringLiteral("txtLBS"),
                       QStringLiteral("txtVER"),
                       QStringLiteral("txtTHE"),
                       QStringLiteral("txtBPS"),
                       QStringLiteral("txtKND"),
                       QStringLiteral("txtAnzeigeDatum"),
                       QStringLiteral("rtbText")},
        false);
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_1, QStringLiteral("N"));
    mitglieder->mbInitialisiert = true;
    EreignisseAktiv = true;
    if (Startmodus() != V::Anlegen)
        return;
    // The payer writes the answer to the clinic.
    NachrichtKopfVorbelegen();
    N::Kopf.Empfänger = QStringLiteral("KH");
    N::Kopf.Herkunft = QStringLiteral("KK");
    modul.FalldatenEinfügen();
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

bool frmDialog::RehaPflichtfelderPrüfen()
{
    // A row left in an editor is taken over first, so that no typed row is lost.
    return rehax::OffeneZeilenÜbernehmen(this, gruppen) && PflichtfelderPrüfen();
}

Variant frmDialog::FormfelderAuslesen()
{
    mitglieder->RichTexteSpiegeln();
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    N::Kopf.Fehler = Variant();
    const int v = modul.Version;
    const bool rv = modul.ArtRV;
    SafeArray s(0, 0);
    s.set(0, Variant::null());
    s.append(modul.KOPSegmentAuslesen());
    s.append(felder.auslesen(*zeilen.segment(QStringLiteral("ADM")), v, rv));
    s.append(modul.VRSSegmentAuslesen());
    if (!rv && !felder.feldLeer(QStringLiteral("txtLBS")))
        s.append(felder.auslesen(*zeilen.segment(QStringLiteral("LBS")), v, rv));
    s.append(felder.auslesen(*zeilen.segment(QStringLiteral("VER")), v, rv));
    if (rv) {
        const rehax::SegmentZeilen& erste = *zeilen.segment(QStringLiteral("THE"), 0);
        const rehax::SegmentZeilen& zweite = *zeilen.segment(QStringLiteral("THE"), 1);
        felder.schlüsselÜbertragen(erste);
        felder.schlüsselÜbertragen(zweite);
        // Treatment kind "3" always carries a first therapy, filled or not.
        if (!felder.feldLeer(QStringLiteral("txtTHE")) || ui->txtVER_18->Text() == QLatin1String("3")) {
            s.append(felder.auslesen(erste, v, rv));
            if (!ui->txtTHE_2->Text().isEmpty() || !ui->txtTHE_3->Text().isEmpty())
                s.append(felder.auslesen(zweite, v, rv));
        }
    }
    for (const Variant& seg : felder.auslesen(*zeilen.grid(QStringLiteral("BPS")), v, rv))
        s.append(seg);
    if (v > 3 && (!rv || v < 6))
        for (const Variant& seg : felder.auslesen(*zeilen.grid(QStringLiteral("KND")), v, rv))
            s.append(seg);
    for (const Variant& seg : schlussSegmente())
        s.append(seg);
    return Variant(std::move(s));
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    std::map<QString, int> zeilenZähler;
    int therapien = 0;
    const SafeArray leer(0, 0);
    const SafeArray& a = mvSegmente.isArray() ? mvSegmente.asArray() : leer;
    auto kind = [&](const Variant& e) {
        felder.füllen(*zeilen.grid(QStringLiteral("KND")), e, ++zeilenZähler[QStringLiteral("KND")]);
    };
    for (qint32 i = 1; i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        if (!e.isArray() || e.asArray().upperBound() < 1)
            continue;
        const Variant kopf = e.asArray().at(0);
        if (kopf.isNull() || kopf.isEmpty()) {
            // Of a segment group only its children are read.
            kinderAusGruppe(e, kind);
            continue;
        }
        const QString tag = I::element(e, 1);
        if (tag == QLatin1String("KOP")) {
            modul.KOPSegmentFüllen(e);
        } else if (tag == QLatin1String("VRS")) {
            modul.VRSSegmentFüllen(e);
        } else if (tag == QLatin1String("DID")) {
            modul.DIDSegmentFüllen(e);
        } else if (tag == QLatin1String("DOK")) {
            frmPDFViewer::AnhängeFüllen(AnhängeFeld(), e);
        } else if (tag == QLatin1String("KND")) {
            kind(e);
        } else if (tag == QLatin1String("BPS")) {
            felder.füllen(*zeilen.grid(tag), e, ++zeilenZähler[tag]);
        } else if (tag == QLatin1String("THE")) {
            felder.füllen(*zeilen.segment(tag, therapien++ == 0 ? 0 : 1), e);
        } else if (tag == QLatin1String("VER")) {
            felder.füllen(*zeilen.segment(tag), e);
            ui->rtbText_1->setText(I::element(e, 5));
        } else if (tag == QLatin1String("ADM") || tag == QLatin1String("LBS")) {
            felder.füllen(*zeilen.segment(tag), e);
        }
    }
    modul.PrüfFehlerÜbernehmen(N::Kopf.Fehler);
    versionAusNachricht();
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // The position of the error names the therapy: below 2 the first, else the second.
    if (sSegm == QLatin1String("THE"))
        return felder.steuerListe(*zeilen.segment(sSegm, modul.FehlerPosition < 2 ? 0 : 1));
    return steuerListeNachZeilen(sSegm, true);
}

} // namespace aav
