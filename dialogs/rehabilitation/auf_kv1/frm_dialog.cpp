// SPDX-License-Identifier: GPL-3.0-or-later
// The admission's own members: its form set-up, the fields by version and family, the case data,
// the provisional case-number rule, the segment layout through its rows and the irregular cases.
#include "dialogs/rehabilitation/auf_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "framework/dialog/frm_pdf_viewer_reha.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QDate>

namespace auf
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace I = rehax::intern;
using framework::dialog::rehabilitation::frmPDFViewer;

frmDialog::frmDialog(QWidget* parent)
    : RehaDialogForm(QStringLiteral("AUF_KV1"), QStringLiteral("AUF_KV"), rehax::AUFZeilen(), parent)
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
                       QStringLiteral("txtSAC"),
                       QStringLiteral("txtVRS"),
                       QStringLiteral("txtDIA"),
                       QStringLiteral("txtBPS"),
                       QStringLiteral("txtKNDDIA"),
                       QStringLiteral("txtAUF"),
                       QStringLiteral("txtKND"),
                       QStringLiteral("txtLBS"),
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
    ui->sstBenutzer->setTabVisible(2, !modul.ArtRV);
    if (v < 5)
        ui->grdBPS->setTextMatrix(0, 7, QStringLiteral("Kostenüber."));
    else
        ui->grdBPS->setColWidth(7, 10);
    for (platform::ui::Grid* g : {ui->grdBPS, ui->grdKND}) {
        if (v < 7)
            g->setColWidth(3, 10);
        else
            g->setTextMatrix(0, 3, QStringLiteral("Vorsatz"));
    }
}

bool frmDialog::RehaPflichtfelderPrüfen()
{
    if (!PflichtfelderPrüfen())
        return false;
    // A provisional case number of the hospital system is refused while the case is marked so.
    const QString fallNummer = ui->txtKOP_5->Text();
    if (!fallNummer.toUpper().startsWith(QLatin1String("FALL")))
        return true;
    const Variant vorläufig = I::feldLesen(
        "FallKH", QStringLiteral("VorläufugeID"), QStringLiteral("WHERE Nummer = ") + QString::number(N::Kopf.FallNr));
    const bool gesetzt = !vorläufig.isEmpty() && !vorläufig.isNull() && platform::automation::toBoolean(vorläufig);
    if (!gesetzt)
        return true;
    const QString crlf = QStringLiteral("\r\n");
    framework::dialog::Meldung(
        QStringLiteral("Die Verwendung einer vorläufingen Fallnummer aus dem KTS ist nicht zulässig!") + crlf + crlf
            + QStringLiteral("Bitte vergeben Sie eine korrekte eigenständige Fallnummer für diesen Fall!") + crlf + crlf
            + QStringLiteral("Fallnummer der Klinik '") + fallNummer + QStringLiteral("' ist unzulässig!"),
        framework::dialog::Knöpfe::Ausrufezeichen);
    return false;
}

void frmDialog::FalldatenEintragen(const Variant& werte)
{
    auto wert = [&werte](int i) {
        return werte.isArray() && i <= werte.asArray().upperBound() ? werte.asArray().at(i) : Variant();
    };
    modul.FalldatenKOPEintragen(werte);
    const Variant aufnahme = wert(21);
    const QDate tag = aufnahme.isDate() && aufnahme.asDate() != 0
        ? platform::automation::fromOADate(aufnahme.asDate()).date()
        : QDate::currentDate();
    ui->txtAnzeigeDatum_3->setText(
        D::DatumKurzeingabe(QStringLiteral("dd. mmmm yyyy"), tag.toString(QStringLiteral("dd.MM.yyyy"))));
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_11, I::alsText(wert(22)));
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_16, I::alsText(wert(23)));
    ui->txtAUF_0->setText(I::alsText(wert(25)));
    ui->txtAUF_3->setText(I::alsText(wert(26)));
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
    s.set(0, Variant::null());
    s.append(modul.KOPSegmentAuslesen());
    // The business-case number travels with two digits.
    if (const QString nr = ui->txtADM_1->Text(); !nr.isEmpty())
        ui->txtADM_1->setText((QStringLiteral("00") + nr).right(2));
    s.append(felder.auslesen(*zeilen.segment(QStringLiteral("ADM")), v, rv));
    if (v > 4 && !felder.feldLeer(QStringLiteral("txtSAC")))
        s.append(felder.auslesen(*zeilen.segment(QStringLiteral("SAC")), v, rv));
    s.append(modul.VRSSegmentAuslesen());
    if (!rv) {
        if (!felder.feldLeer(QStringLiteral("txtLBS")))
            s.append(felder.auslesen(*zeilen.segment(QStringLiteral("LBS")), v, rv));
        for (const Variant& seg : felder.auslesen(*zeilen.grid(QStringLiteral("BPS")), v, rv))
            s.append(seg);
        kinderAnhängen(s, v, rv);
    }
    rehax::SegmentZeilen aufn = *zeilen.segment(QStringLiteral("AUF"));
    if (rv)
        aufn.schlüssel = QStringLiteral("rxAUF_RV");
    s.append(felder.auslesen(aufn, v, rv));
    if (!rv)
        for (const Variant& seg : felder.auslesen(*zeilen.grid(QStringLiteral("DIA")), v, rv))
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
    int sac = 0;
    bool mitKind = false;
    QString versionICD;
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
        } else if (tag == QLatin1String("VRS")) {
            modul.VRSSegmentFüllen(e);
        } else if (tag == QLatin1String("DID")) {
            modul.DIDSegmentFüllen(e);
        } else if (tag == QLatin1String("DOK")) {
            frmPDFViewer::AnhängeFüllen(AnhängeFeld(), e);
        } else if (tag == QLatin1String("SAC")) {
            // Only the clinic's own first contact, never one of an approval being taken over.
            if (sac++ == 0 && !modul.BewilligungLädt)
                felder.füllen(*zeilen.segment(tag), e);
        } else if (tag == QLatin1String("IAU")) {
            ui->txtAUF_0->setText(I::element(e, 3));
            ui->txtAUF_3->setText(I::element(e, 4));
            ui->txtAUF_5->setText(I::element(e, 7));
            D::ComboSchlüsselAuswählen(ui->cmbAuswahl_15, I::element(e, 21));
            D::ComboSchlüsselAuswählen(ui->cmbAuswahl_16, I::element(e, 14));
        } else if (tag == QLatin1String("DIA") || tag == QLatin1String("BPS")) {
            felder.füllen(*zeilen.grid(tag), e, ++zeilenZähler[tag]);
            DiagnoseGelesen = DiagnoseGelesen || tag == QLatin1String("DIA");
        } else if (const rehax::SegmentZeilen* z = zeilen.segment(tag)) {
            felder.füllen(*z, e);
            if (tag == QLatin1String("ADM"))
                versionICD = I::element(e, 4);
            // The admission date sets the ICD version to its year; the version read stays.
            if (tag == QLatin1String("AUF"))
                ui->txtADM_2->setText(versionICD);
        }
    }
    modul.PrüfFehlerÜbernehmen(N::Kopf.Fehler);
    if (mitKind)
        kinder->FüllenAbschließen();
    versionAusNachricht();
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    return steuerListeNachZeilen(sSegm, true);
}

} // namespace auf
