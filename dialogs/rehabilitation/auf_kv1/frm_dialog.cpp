// SPDX-License-Identifier: GPL-3.0-or-later
// The admission's own members: its form set-up, the fields by version and family, the case data,
// the provisional case-number rule, the segment layout through its rows and the irregular cases.
#include "dialogs/rehabilitation/auf_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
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

// Fills the admission form from a message's segments and reads it back into segments, with most
// fields driven by the row table handed to the base class. What the table cannot express is coded
// here: children with diagnoses, the RV variant of AUF, and boxes filled from IAU. Version and
// family (modul.Version, modul.ArtRV) steer both the layout and which segments are written.
// ObjektInitialisieren clears the form before FormfelderFüllen loads a message;
// RehaPflichtfelderPrüfen decides whether the entries are acceptable.
frmDialog::frmDialog(QWidget* parent)
    : RehaDialogForm(QStringLiteral("AUF_KV1"), QStringLiteral("AUF_KV"), rehax::AUFZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
}

// Defined here because the header only forward-declares Ui::frmDialog, and unique_ptr needs the
// complete type to delete it.
frmDialog::~frmDialog() = default;

void frmDialog::ObjektInitialisieren()
{
    formularLeeren({QStringLiteral("txtSAC"),
                       QStringLiteral("txtDIA"),
                       QStringLiteral("txtBPS"),
                       QStringLiteral("txtKNDDIA"),
                       QStringLiteral("txtAUF"),
                       QStringLiteral("txtKND"),
                       QStringLiteral("txtLBS")},
        true);
    formularBereit();
    neueNachrichtVorbelegen();
}

void frmDialog::FelderNachVersion()
{
    RehaDialogForm::FelderNachVersion();
    const int v = modul.Version;
    // The tab at index 2 is shown only outside the RV family.
    ui->sstBenutzer->setTabVisible(2, !modul.ArtRV);
    if (v < 5)
        ui->grdBPS->setTextMatrix(0, 7, QStringLiteral("Kostenüber."));
    else
        ui->grdBPS->setColWidth(7, 10);
    // Column 3 gets its heading from version 7 on and is narrowed before that. In versions 5 and 6
    // grdBPS therefore has both columns 3 and 7 narrowed.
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
    // Case is ignored and only the beginning counts: "fall12" goes on to the lookup, "XFALL12"
    // passes at once.
    if (!fallNummer.toUpper().startsWith(QLatin1String("FALL")))
        return true;
    // The lookup goes by the case number in the message header, not by the text typed into the
    // box.
    const Variant vorläufig = I::feldLesen(
        "FallKH", QStringLiteral("VorläufugeID"), QStringLiteral("WHERE Nummer = ") + QString::number(N::Kopf.FallNr));
    // An empty or null result counts as not provisional, and toBoolean is reached only with a real
    // value.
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
    // Gives an empty Variant when werte is no array or ends before index i, so shorter case data
    // needs no checks below.
    auto wert = [&werte](int i) {
        return werte.isArray() && i <= werte.asArray().upperBound() ? werte.asArray().at(i) : Variant();
    };
    modul.FalldatenKOPEintragen(werte);
    const Variant aufnahme = wert(21);
    // A missing admission date, or one stored as 0, falls back to today.
    const QDate tag = aufnahme.isDate() && aufnahme.asDate() != 0
        ? platform::automation::fromOADate(aufnahme.asDate()).date()
        : QDate::currentDate();
    ui->txtAnzeigeDatum_3->setText(
        D::DatumKurzeingabe(QStringLiteral("dd. mmmm yyyy"), tag.toString(QStringLiteral("dd.MM.yyyy"))));
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_11, I::alsText(wert(22)));
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_16, I::alsText(wert(23)));
    ui->txtAUF_0->setText(I::alsText(wert(25)));
    ui->txtAUF_3->setText(I::alsText(wert(26)));
    if (!modul.ArtRV)
        falldatenDiagnoseEintragen(werte);
}

Variant frmDialog::FormfelderAuslesen()
{
    SafeArray s = segmenteBeginnen();
    const int v = modul.Version;
    const bool rv = modul.ArtRV;
    // The business-case number travels with two digits.
    if (const QString nr = ui->txtADM_1->Text(); !nr.isEmpty())
        ui->txtADM_1->setText((QStringLiteral("00") + nr).right(2));
    // Read after the padding above, so a typed 7 goes out as "07".
    s.append(segmentNachZeilen(QStringLiteral("ADM")));
    if (v > 4 && !felder.feldLeer(QStringLiteral("txtSAC")))
        s.append(segmentNachZeilen(QStringLiteral("SAC")));
    s.append(modul.VRSSegmentAuslesen());
    if (!rv) {
        if (!felder.feldLeer(QStringLiteral("txtLBS")))
            s.append(segmentNachZeilen(QStringLiteral("LBS")));
        gridAnhängen(s, QStringLiteral("BPS"));
        kinderAnhängen(s, v, rv);
    }
    // A copy, so that changing the key for RV leaves the shared table row as it was. The AUF row
    // must exist in the table, as the pointer is dereferenced unchecked.
    rehax::SegmentZeilen aufn = *zeilen.segment(QStringLiteral("AUF"));
    if (rv)
        aufn.schlüssel = QStringLiteral("rxAUF_RV");
    s.append(felder.auslesen(aufn, v, rv));
    if (!rv)
        gridAnhängen(s, QStringLiteral("DIA"));
    return segmenteAbschließen(s);
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    std::map<QString, int> zeilenZähler;
    int sac = 0;
    bool mitKind = false;
    // Carries element 4 of ADM past the filling of AUF, so ADM has to come first. With "2023" in
    // ADM and an admission on 20240315, the box ends up showing 2023.
    QString versionICD;
    auto kindMitDiagnosen = [&](const Variant& e) {
        // The next row is offered first and counted only when the group was accepted; a rejected
        // element leaves no gap in the child rows.
        if (kindGruppeFüllen(e, zeilenZähler[QStringLiteral("KND")] + 1)) {
            ++zeilenZähler[QStringLiteral("KND")];
            mitKind = true;
        }
    };
    segmenteFüllen(mvSegmente, kindMitDiagnosen, [&](const QString& tag, const Variant& e) {
        if (modulSegmentFüllen(tag, e, true))
            return;
        if (tag == QLatin1String("SAC")) {
            // Only the clinic's own first contact, never one of an approval being taken over.
            if (sac++ == 0 && !modul.BewilligungLädt)
                felder.füllen(*zeilen.segment(tag), e);
        } else if (tag == QLatin1String("IAU")) {
            // IAU has no box set of its own here: its elements go into boxes of the admission, at
            // other positions than in AUF.
            ui->txtAUF_0->setText(I::element(e, 3));
            ui->txtAUF_3->setText(I::element(e, 4));
            ui->txtAUF_5->setText(I::element(e, 7));
            D::ComboSchlüsselAuswählen(ui->cmbAuswahl_15, I::element(e, 21));
            D::ComboSchlüsselAuswählen(ui->cmbAuswahl_16, I::element(e, 14));
        } else if (tag == QLatin1String("DIA") || tag == QLatin1String("BPS")) {
            // DIA and BPS count separately, and the increment comes first because row 0 holds the
            // headings.
            felder.füllen(*zeilen.grid(tag), e, ++zeilenZähler[tag]);
        } else if (const rehax::SegmentZeilen* z = zeilen.segment(tag)) {
            felder.füllen(*z, e);
            if (tag == QLatin1String("ADM"))
                versionICD = I::element(e, 4);
            // The admission date sets the ICD version to its year; the version read stays.
            if (tag == QLatin1String("AUF"))
                ui->txtADM_2->setText(versionICD);
        }
    });
    modul.PrüfFehlerÜbernehmen(N::Kopf.Fehler);
    // Runs once after the last segment, and only if at least one child was taken in.
    if (mitKind)
        kinder->FüllenAbschließen();
    versionAusNachricht();
}

} // namespace auf
