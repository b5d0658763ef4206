// SPDX-License-Identifier: GPL-3.0-or-later
// The extension request's own members: its form set-up, the fields by version and family, the
// case data, the segment layout through its rows and the irregular steps.
#include "dialogs/rehabilitation/atv_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_verlaengerung.h"
#include "framework/dialog/frm_pdf_viewer_reha.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"

namespace atv
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace I = rehax::intern;
using framework::dialog::rehabilitation::frmPDFViewer;

frmDialog::frmDialog(QWidget* parent)
    : RehaDialogForm(QStringLiteral("ATV_KV1"), QStringLiteral("ATV_KV"), rehax::ATVZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
}

frmDialog::~frmDialog() = default;

void frmDialog::ObjektInitialisieren()
{
    formularLeeren({QStringLiteral("txtKOP"),
                       QStringLiteral("txtADM"),
                       QStringLiteral("txtVRS"),
                       QStringLiteral("txtLBS"),
                       QStringLiteral("txtVER"),
                       QStringLiteral("txtDIA"),
                       QStringLiteral("txtTHE"),
                       QStringLiteral("txtBPS"),
                       QStringLiteral("txtKND"),
                       QStringLiteral("txtAnzeigeDatum"),
                       QStringLiteral("rtbText")},
        true);
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_1, QStringLiteral("N"));
    DiagnoseGelesen = false;
    mitglieder->mbInitialisiert = true;
    EreignisseAktiv = true;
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
    const QString diagnose
        = werte.isArray() && werte.asArray().upperBound() >= 27 ? I::alsText(werte.asArray().at(27)) : QString();
    if (!diagnose.isEmpty() && !DiagnoseGelesen) {
        ui->txtDIA_0->setText(diagnose);
        if (rehax::GruppenEditor* dia = gruppe(QStringLiteral("DIA")))
            dia->Übernehmen();
    }
}

bool frmDialog::RehaPflichtfelderPrüfen()
{
    // A row left in an editor is taken over first, so that no typed row is lost.
    return rehax::OffeneZeilenÜbernehmen(this, gruppen) && PflichtfelderPrüfen();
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
    const rehax::SegmentZeilen& ver = *zeilen.segment(QStringLiteral("VER"));
    felder.schlüsselÜbertragen(ver);
    if (v >= 4)
        AlteZeitraumFelderÜbernehmen();
    s.append(felder.auslesen(ver, v, rv));
    for (const Variant& seg : felder.auslesen(*zeilen.grid(QStringLiteral("DIA")), v, rv))
        s.append(seg);
    if (rv) {
        const rehax::SegmentZeilen& erste = *zeilen.segment(QStringLiteral("THE"), 0);
        const rehax::SegmentZeilen& zweite = *zeilen.segment(QStringLiteral("THE"), 1);
        felder.schlüsselÜbertragen(erste);
        felder.schlüsselÜbertragen(zweite);
        // Treatment kind "3" always carries a first therapy, filled or not.
        if (!felder.feldLeer(QStringLiteral("txtTHE")) || ui->txtVER_3->Text() == QLatin1String("3"))
            s.append(felder.auslesen(erste, v, rv));
        if (!ui->txtTHE_2->Text().isEmpty() || !ui->txtTHE_3->Text().isEmpty())
            s.append(felder.auslesen(zweite, v, rv));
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
    DiagnoseGelesen = false;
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
        } else if (tag == QLatin1String("DIA") || tag == QLatin1String("BPS")) {
            felder.füllen(*zeilen.grid(tag), e, ++zeilenZähler[tag]);
            DiagnoseGelesen = DiagnoseGelesen || tag == QLatin1String("DIA");
        } else if (tag == QLatin1String("THE")) {
            // The first therapy fills the first pair, every further one the second.
            felder.füllen(*zeilen.segment(tag, therapien++ == 0 ? 0 : 1), e);
        } else if (tag == QLatin1String("ADM") || tag == QLatin1String("LBS") || tag == QLatin1String("VER")) {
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

} // namespace atv
