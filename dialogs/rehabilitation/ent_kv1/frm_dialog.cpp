// SPDX-License-Identifier: GPL-3.0-or-later
// The discharge's own members: its form set-up, the fields by version and family, the case data,
// the segment layout through its rows and the irregular cases.
#include "dialogs/rehabilitation/ent_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "framework/dialog/frm_pdf_viewer_reha.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QApplication>
#include <QDate>
#include <QPalette>

namespace ent
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace I = rehax::intern;
using framework::dialog::rehabilitation::frmPDFViewer;

frmDialog::frmDialog(QWidget* parent)
    : RehaDialogForm(QStringLiteral("ENT_KV1"), QStringLiteral("ENT_KV"), rehax::ENTZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
}

frmDialog::~frmDialog() = default;

QString frmDialog::UhrzeitFormatieren(const QString& text)
{
    bool zahl = false;
    text.toInt(&zahl);
    if (text.size() == 4 && !text.contains(QLatin1Char(':')) && !text.contains(QLatin1Char('.')) && zahl)
        return text.left(2) + QLatin1Char(':') + text.mid(2);
    return text;
}

void frmDialog::ObjektInitialisieren()
{
    formularLeeren({QStringLiteral("txtKOP"),
                       QStringLiteral("txtADM"),
                       QStringLiteral("txtVRS"),
                       QStringLiteral("txtBPS"),
                       QStringLiteral("txtKND"),
                       QStringLiteral("txtETL"),
                       QStringLiteral("txtDIA"),
                       QStringLiteral("txtMAS"),
                       QStringLiteral("txtEMP"),
                       QStringLiteral("txtANW"),
                       QStringLiteral("txtLBS"),
                       QStringLiteral("txtAnzeigeDatum"),
                       QStringLiteral("rtbText")},
        true);
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_1, QStringLiteral("N"));
    DiagnoseGelesen = false;
    ui->sstBenutzer->setTab(0);
    mitglieder->mbInitialisiert = true;
    EreignisseAktiv = true;
    neueNachrichtVorbelegen();
}

void frmDialog::FelderNachVersion()
{
    RehaDialogForm::FelderNachVersion();
    const int v = modul.Version;
    const bool kv = !modul.ArtRV;
    ui->lblETL_7->setVisible(v != 6);
    ui->txtETL_7->setVisible(v != 6);
    // The version of the treatment information takes the place of the stationary discharge date.
    ui->lblETL_8->move(ui->lblETL_10->pos());
    ui->txtETL_8->move(ui->txtAnzeigeDatum_9->pos());
    ui->sstBenutzer->setTabVisible(2, kv);
    const bool weiß = modul.ArtMV || kv || modul.MitteilungDurchServer;
    for (QWidget* w :
        std::initializer_list<QWidget*> {ui->txtADM_2, ui->grdDIA, ui->txtDIA_0, ui->cmbAuswahl_4, ui->cmbAuswahl_5}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, QApplication::palette().color(weiß ? QPalette::Base : QPalette::Button));
        w->setPalette(p);
    }
    ui->lblADM_2->setCaption(kv ? QStringLiteral("Version ICD") : QStringLiteral("Version ICD (MV)"));
    ui->frmDIA->setCaption(kv ? QStringLiteral("Diagnosen  DIA") : QStringLiteral("Diagnosen  DIA  (MV)"));
    const int breiten[] {1150, 790, 1180, 1630};
    for (int c = 4; c <= 7; ++c)
        ui->grdDIA->setColWidth(c, kv ? breiten[c - 4] : 10);
    if (!m_anwAbstand)
        m_anwAbstand = ui->frmANW->x() - ui->frmMAS->x();
    ui->frmANW->move(ui->frmMAS->x() + (kv ? *m_anwAbstand : 0), ui->frmANW->y());
    if (v < 5)
        ui->grdBPS->setTextMatrix(0, 7, QStringLiteral("Kostenüber."));
    else
        ui->grdBPS->setColWidth(7, 10);
    for (platform::ui::Grid* g : {ui->grdBPS, ui->grdKND}) {
        if (v < 7) {
            g->setColWidth(8, 10);
            g->setColWidth(9, 10);
            g->setColWidth(3, 10);
        } else {
            g->setTextMatrix(0, 8, QStringLiteral("Aufnahme"));
            g->setTextMatrix(0, 9, QStringLiteral("Entlassung"));
            g->setTextMatrix(0, 3, QStringLiteral("Vorsatz"));
        }
    }
}

namespace
{

bool datumGesetzt(const Variant& v)
{
    return v.isDate() && v.asDate() != 0;
}

QString anzeige(const QDate& d)
{
    return D::DatumKurzeingabe(QStringLiteral("dd. mmmm yyyy"), d.toString(QStringLiteral("dd.MM.yyyy")));
}

} // namespace

void frmDialog::FalldatenEintragen(const Variant& werte)
{
    auto wert = [&werte](int i) {
        return werte.isArray() && i <= werte.asArray().upperBound() ? werte.asArray().at(i) : Variant();
    };
    if (modul.ArtRV)
        modul.MitteilungDurchServer = I::einstellungWahr(QStringLiteral("3014XML_MITTEILUNGSVERFAHREN_DURCH_TS"),
            Variant(ui->txtKOP_3->Text()),
            Variant(N::Kopf.Vorsystem));
    modul.FalldatenKOPEintragen(werte);
    if (const Variant aufnahme = wert(21); datumGesetzt(aufnahme)) {
        const QDate tag = platform::automation::fromOADate(aufnahme.asDate()).date();
        ui->txtADM_2->setText(QString::number(tag.year()));
        ui->txtAnzeigeDatum_5->setText(anzeige(tag));
        for (int i : {3, 4, 5, 6, 9, 10, 11, 12, 13})
            if (auto* p
                = qobject_cast<platform::ui::DatePicker*>(I::steuerelement(this, QStringLiteral("dtpDatumsBox"), i)))
                p->setValue(aufnahme);
    }
    if (const Variant entlassung = wert(24); datumGesetzt(entlassung)) {
        ui->txtAnzeigeDatum_6->setText(anzeige(platform::automation::fromOADate(entlassung.asDate()).date()));
        ui->dtpDatumsBox_6->setValue(entlassung);
    } else {
        ui->txtAnzeigeDatum_6->setText(anzeige(QDate::currentDate()));
    }
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_11, I::alsText(wert(22)));
    const QString diagnose = I::alsText(wert(27));
    if (!diagnose.isEmpty() && !modul.ArtRV && !DiagnoseGelesen) {
        ui->txtDIA_0->setText(diagnose);
        if (rehax::GruppenEditor* dia = gruppe(QStringLiteral("DIA")))
            dia->Übernehmen();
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
    s.set(0, Variant());
    auto grid = [&](const char* tag) {
        for (const Variant& seg : felder.auslesen(*zeilen.grid(QString::fromUtf8(tag)), v, rv))
            s.append(seg);
    };
    s.append(modul.KOPSegmentAuslesen());
    s.append(felder.auslesen(*zeilen.segment(QStringLiteral("ADM")), v, rv));
    s.append(modul.VRSSegmentAuslesen());
    if (!rv) {
        if (!felder.feldLeer(QStringLiteral("txtLBS")))
            s.append(felder.auslesen(*zeilen.segment(QStringLiteral("LBS")), v, rv));
        grid("BPS");
        grid("KND");
    }
    rehax::SegmentZeilen etl = *zeilen.segment(QStringLiteral("ETL"));
    if (rv)
        etl.schlüssel = QStringLiteral("rxETL_RV");
    Variant e = felder.auslesen(etl, v, rv);
    // The times travel as "hhmm".
    for (int p : {7, 9})
        e.array().set(p, Variant(I::element(e, p).remove(QLatin1Char(':'))));
    s.append(e);
    grid("DIA");
    if (!rv) {
        grid("MAS");
        grid("EMP");
    }
    grid("ANW");
    for (const Variant& seg : schlussSegmente())
        s.append(seg);
    return Variant(std::move(s));
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    DiagnoseGelesen = false;
    std::map<QString, int> zeilenZähler;
    auto gridFüllen
        = [&](const rehax::GridZeilen& g, const Variant& seg) { felder.füllen(g, seg, ++zeilenZähler[g.tag]); };
    // A child in a group brings columns 1 to 7 only.
    rehax::GridZeilen kindInGruppe = *zeilen.grid(QStringLiteral("KND"));
    kindInGruppe.spalten.erase(std::remove_if(kindInGruppe.spalten.begin(),
                                   kindInGruppe.spalten.end(),
                                   [](const rehax::SpaltenZeile& sp) { return sp.spalte > 7; }),
        kindInGruppe.spalten.end());
    const SafeArray leer(0, 0);
    const SafeArray& a = mvSegmente.isArray() ? mvSegmente.asArray() : leer;
    for (qint32 i = 1; i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        if (!e.isArray() || e.asArray().upperBound() < 1)
            continue;
        const Variant kopf = e.asArray().at(0);
        if (kopf.isNull() || kopf.isEmpty()) {
            const SafeArray& gruppe = e.asArray();
            for (qint32 j = 1; j <= gruppe.upperBound(); ++j)
                if (I::element(gruppe.at(j), 1) == QLatin1String("KND"))
                    gridFüllen(kindInGruppe, gruppe.at(j));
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
        } else if (const rehax::GridZeilen* g = zeilen.grid(tag)) {
            gridFüllen(*g, e);
            DiagnoseGelesen = DiagnoseGelesen || tag == QLatin1String("DIA");
        } else if (const rehax::SegmentZeilen* z = zeilen.segment(tag)) {
            felder.füllen(*z, e);
            if (tag == QLatin1String("ETL")) {
                ui->txtETL_5->setText(UhrzeitFormatieren(I::element(e, 7)));
                ui->txtETL_7->setText(UhrzeitFormatieren(I::element(e, 9)));
            }
        }
    }
    modul.PrüfFehlerÜbernehmen(N::Kopf.Fehler);
    versionAusNachricht();
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    return steuerListeNachZeilen(sSegm, true);
}

} // namespace ent
