// SPDX-License-Identifier: GPL-3.0-or-later
// The approval's own members: its form set-up, the fields by version and family, the case data,
// the segment layout through its rows and the irregular cases.
#include "dialogs/rehabilitation/bew_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/frm_pdf_viewer_reha.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <QDate>

namespace bew
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace I = rehax::intern;
using framework::dialog::rehabilitation::frmPDFViewer;

frmDialog::frmDialog(QWidget* parent)
    : RehaDialogForm(QStringLiteral("BEW_KV1"), QStringLiteral("BEW_KV"), rehax::BEWZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
}

frmDialog::~frmDialog() = default;

void frmDialog::ObjektInitialisieren()
{
    formularLeeren({QStringLiteral("txtIAU"),
                       QStringLiteral("txtKOP"),
                       QStringLiteral("txtADM"),
                       QStringLiteral("txtVRS"),
                       QStringLiteral("txtDIA"),
                       QStringLiteral("txtKNDDIA"),
                       QStringLiteral("txtKND"),
                       QStringLiteral("txtKOS"),
                       QStringLiteral("txtBZE"),
                       QStringLiteral("txtMIT"),
                       QStringLiteral("txtKRK"),
                       QStringLiteral("txtSAC"),
                       QStringLiteral("txtSAC2"),
                       QStringLiteral("txtTRP"),
                       QStringLiteral("txtLZE"),
                       QStringLiteral("txtTHE"),
                       QStringLiteral("txtBPS"),
                       QStringLiteral("txtPAR"),
                       QStringLiteral("txtLBS"),
                       QStringLiteral("txtAnzeigeDatum"),
                       QStringLiteral("rtbText")},
        false);
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_1, QStringLiteral("N"));
    mitglieder->mbInitialisiert = true;
    EreignisseAktiv = true;
    neueNachrichtVorbelegen();
}

void frmDialog::FelderNachVersion()
{
    RehaDialogForm::FelderNachVersion();
    // The approval shows its insured person itself: the module's layout of VRS does not apply.
    ui->txtVRS_3->setVisible(true);
    ui->txtVRS_4->setVisible(true);
    ui->txtVRS_5->setVisible(false);
    const int v = modul.Version;
    const bool rv = modul.ArtRV;
    // The two fields shown for either of two conditions.
    for (QWidget* w : {static_cast<QWidget*>(ui->lblIAU_23), static_cast<QWidget*>(ui->txtIAU_21)})
        w->setVisible(v < 5 || rv);
    for (QWidget* w : {static_cast<QWidget*>(ui->lblIAU_8),
             static_cast<QWidget*>(ui->txtAnzeigeDatum_5),
             static_cast<QWidget*>(ui->dtpDatumsBox_5)})
        w->setVisible(v < 6 || rv);
    ui->lblIAU_24->move(ui->lblIAU_21->pos());
    ui->cmbAuswahl_42->move(ui->txtAnzeigeDatum_13->pos());
    const int breiten[] {1150, 790, 1180};
    for (int c = 4; c <= 6; ++c)
        ui->grdDIA->setColWidth(c, rv ? 10 : breiten[c - 4]);
    ui->frmSAC->move(rv ? ui->frmSAC2->pos() : ui->frmKRK->pos());
    ui->frmSAC->setCaption(v >= 7 ? QStringLiteral("Sachbearbeiter Krankenkasse  SAC")
                                  : QStringLiteral("Sachbearbeiter Krankenkasse  KRK"));
    ui->frmTRP->move(ui->frmLBS->pos());
    ui->frmPAR->move(ui->frmKND->pos());
    if (v >= 7 && !rv) {
        ui->grdBPS->setTextMatrix(0, 8, QStringLiteral("Art"));
        ui->grdBPS->setTextMatrix(0, 9, QStringLiteral("Pflege"));
    } else {
        ui->grdBPS->setColWidth(8, 10);
        ui->grdBPS->setColWidth(9, 10);
    }
    for (platform::ui::Grid* g : {ui->grdBPS, ui->grdKND}) {
        if (v < 7)
            g->setColWidth(3, 10);
        else
            g->setTextMatrix(0, 3, QStringLiteral("Vorsatz"));
    }
}

void frmDialog::FalldatenEintragen(const Variant& werte)
{
    RehaDialogForm::FalldatenEintragen(werte);
    ui->txtAnzeigeDatum_6->setText(D::DatumKurzeingabe(
        QStringLiteral("dd. mmmm yyyy"), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
}

bool frmDialog::leer(const QString& tag, int vorkommen, const QString& feld) const
{
    if (const rehax::SegmentZeilen* z = zeilen.segment(tag, vorkommen))
        felder.schlüsselÜbertragen(*z);
    return felder.feldLeer(feld);
}

Variant frmDialog::segment(const QString& tag, int vorkommen) const
{
    const rehax::SegmentZeilen* z = zeilen.segment(tag, vorkommen);
    return z ? felder.auslesen(*z, modul.Version, modul.ArtRV) : Variant();
}

Variant frmDialog::FormfelderAuslesen()
{
    mitglieder->RichTexteSpiegeln();
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    N::Kopf.Fehler = Variant();
    const int v = modul.Version;
    const bool rv = modul.ArtRV;
    const bool kv = !rv;
    SafeArray s(0, 0);
    s.set(0, Variant());
    auto anhängen = [&s](const Variant& seg) { s.append(seg); };
    auto grid = [&](const char* tag) {
        if (const rehax::GridZeilen* g = zeilen.grid(QString::fromUtf8(tag)))
            for (const Variant& seg : felder.auslesen(*g, v, rv))
                anhängen(seg);
    };
    anhängen(modul.KOPSegmentAuslesen());
    anhängen(segment(QStringLiteral("ADM")));
    anhängen(segment(QStringLiteral("VRS")));
    if (kv && !leer(QStringLiteral("LBS"), 0, QStringLiteral("txtLBS")))
        anhängen(segment(QStringLiteral("LBS")));
    if (!leer(QStringLiteral("MIT"), 0, QStringLiteral("txtMIT")))
        anhängen(segment(QStringLiteral("MIT")));
    const bool krkLeer = leer(QStringLiteral("KRK"), 0, QStringLiteral("txtKRK"));
    const bool sacLeer = leer(QStringLiteral("SAC"), 0, QStringLiteral("txtSAC"));
    if ((v >= 5 && v <= 6 && !(krkLeer && sacLeer)) || (v >= 7 && rv && !krkLeer))
        anhängen(segment(QStringLiteral("KRK")));
    if (v >= 7 && !sacLeer)
        anhängen(segment(QStringLiteral("SAC")));
    if (v >= 7 && kv && !leer(QStringLiteral("SAC"), 1, QStringLiteral("txtSAC2")))
        anhängen(segment(QStringLiteral("SAC"), 1));
    if (rv && !leer(QStringLiteral("TRP"), 0, QStringLiteral("txtTRP")))
        anhängen(segment(QStringLiteral("TRP")));
    anhängen(segment(QStringLiteral("KOS")));
    grid("BPS");
    if (rv && !leer(QStringLiteral("PAR"), 0, QStringLiteral("txtPAR")))
        anhängen(segment(QStringLiteral("PAR")));
    if (kv)
        kinderAnhängen(s, v, rv);
    // The admission information in the layout of its version and family.
    rehax::SegmentZeilen iau = *zeilen.segment(QStringLiteral("IAU"));
    if (v >= 5 && rv)
        iau.schlüssel = QStringLiteral("rxIAU_RV");
    anhängen(felder.auslesen(iau, v, rv));
    grid("DIA");
    if (!leer(QStringLiteral("BZE"), 0, QStringLiteral("txtBZE")))
        anhängen(segment(QStringLiteral("BZE")));
    if (rv) {
        grid("LZE");
        leer(QStringLiteral("THE"), 1, QStringLiteral("txtTHE"));
        const bool ersteLeer = leer(QStringLiteral("THE"), 0, QStringLiteral("txtTHE"));
        // Treatment type "3" always carries a first therapy, also an empty one.
        if (!ersteLeer || ui->txtIAU_2->Text() == QLatin1String("3")) {
            anhängen(segment(QStringLiteral("THE")));
            if (!ui->txtTHE_2->Text().isEmpty() || !ui->txtTHE_3->Text().isEmpty())
                anhängen(segment(QStringLiteral("THE"), 1));
        }
    }
    for (const Variant& seg : schlussSegmente())
        anhängen(seg);
    return Variant(std::move(s));
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    int sac = 0;
    int the = 0;
    std::map<QString, int> zeilenZähler;
    auto gridFüllen = [&](const QString& tag, const Variant& seg) {
        if (const rehax::GridZeilen* g = zeilen.grid(tag))
            felder.füllen(*g, seg, ++zeilenZähler[tag]);
    };
    bool mitKind = false;
    const SafeArray leer(0, 0);
    const SafeArray& a = mvSegmente.isArray() ? mvSegmente.asArray() : leer;
    for (qint32 i = 1; i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        if (!e.isArray() || e.asArray().upperBound() < 1)
            continue;
        const Variant kopf = e.asArray().at(0);
        if (kopf.isNull() || kopf.isEmpty()) {
            // A child with its diagnoses.
            if (kindGruppeFüllen(e, zeilenZähler[QStringLiteral("KND")] + 1)) {
                ++zeilenZähler[QStringLiteral("KND")];
                mitKind = true;
            }
            continue;
        }
        const QString tag = I::element(e, 1);
        if (tag == QLatin1String("KOP")) {
            modul.KOPSegmentFüllen(e);
        } else if (tag == QLatin1String("DID")) {
            modul.DIDSegmentFüllen(e);
        } else if (tag == QLatin1String("DOK")) {
            frmPDFViewer::AnhängeFüllen(AnhängeFeld(), e);
        } else if (tag == QLatin1String("SAC")) {
            // The first clerk to the first frame, the second to the second, any further ignored.
            if (sac < 2)
                felder.füllen(*zeilen.segment(tag, sac), e);
            ++sac;
        } else if (tag == QLatin1String("THE")) {
            felder.füllen(*zeilen.segment(tag, the == 0 ? 0 : 1), e);
            ++the;
        } else if (tag == QLatin1String("BPS") || tag == QLatin1String("DIA") || tag == QLatin1String("LZE")) {
            gridFüllen(tag, e);
        } else if (const rehax::SegmentZeilen* z = zeilen.segment(tag)) {
            felder.füllen(*z, e);
            if (tag == QLatin1String("KOS"))
                ui->rtbText_1->setText(I::element(e, 9));
        }
    }
    modul.PrüfFehlerÜbernehmen(N::Kopf.Fehler);
    if (mitKind)
        kinder->FüllenAbschließen();
    versionAusNachricht();
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    if (sSegm == QLatin1String("SAC") || sSegm == QLatin1String("THE")) {
        // The error row's "Pos." tells the occurrence.
        const int pos = platform::automation::toLong(framework::base::kalVORITesKonvertierung::ZahlAusText(
            ui->grdFehler->Rows() > 1 ? ui->grdFehler->TextMatrix(ui->grdFehler->Row(), 2) : QString()));
        ui->grdFehler->setCol(2);
        return felder.steuerListe(*zeilen.segment(sSegm, pos < 2 ? 0 : 1));
    }
    return steuerListeNachZeilen(sSegm, false);
}

} // namespace bew
