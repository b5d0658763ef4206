// SPDX-License-Identifier: GPL-3.0-or-later
// The discharge's own members: its form set-up, the fields by version and family, the case data,
// the segment layout through its rows and the irregular cases.
#include "dialogs/rehabilitation/ent_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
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

// Carries a discharge between its segment array and the form. FormfelderFüllen passes the incoming
// segments to the module, a grid or a field table, FormfelderAuslesen writes them back in a fixed
// order, and FalldatenEintragen fills boxes from an array of case data. The family and version
// held in `modul` decide which segments are written and what FelderNachVersion shows.
frmDialog::frmDialog(QWidget* parent)
    : RehaDialogForm(QStringLiteral("ENT_KV1"), QStringLiteral("ENT_KV"), rehax::ENTZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
}

frmDialog::~frmDialog() = default;

// Counterpart of the colon removal in FormfelderAuslesen. A text that already has its colon passes
// through unchanged, so a second call does no harm, and an empty text stays empty.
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
    formularLeeren({QStringLiteral("txtBPS"),
                       QStringLiteral("txtKND"),
                       QStringLiteral("txtETL"),
                       QStringLiteral("txtDIA"),
                       QStringLiteral("txtMAS"),
                       QStringLiteral("txtEMP"),
                       QStringLiteral("txtANW"),
                       QStringLiteral("txtLBS")},
        true);
    ui->sstBenutzer->setTab(0);
    formularBereit();
    neueNachrichtVorbelegen();
}

void frmDialog::FelderNachVersion()
{
    // The base class lays out first; the settings below then have the last word for this form.
    RehaDialogForm::FelderNachVersion();
    const int v = modul.Version;
    const bool kv = !modul.ArtRV;
    // Only version 6 goes without the discharge time; 5 and 7 both show it.
    ui->lblETL_7->setVisible(v != 6);
    ui->txtETL_7->setVisible(v != 6);
    // The version of the treatment information takes the place of the stationary discharge date.
    ui->lblETL_8->move(ui->lblETL_10->pos());
    ui->txtETL_8->move(ui->txtAnzeigeDatum_9->pos());
    ui->sstBenutzer->setTabVisible(2, kv);
    // Grey marks the diagnosis boxes for RV unless the server does the notification. Only the
    // background colour changes here, the boxes are not locked.
    const bool weiß = modul.ArtMV || kv || modul.MitteilungDurchServer;
    for (QWidget* w :
        std::initializer_list<QWidget*> {ui->txtADM_2, ui->grdDIA, ui->txtDIA_0, ui->cmbAuswahl_4, ui->cmbAuswahl_5}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, QApplication::palette().color(weiß ? QPalette::Base : QPalette::Button));
        w->setPalette(p);
    }
    ui->lblADM_2->setCaption(kv ? QStringLiteral("Version ICD") : QStringLiteral("Version ICD (MV)"));
    ui->frmDIA->setCaption(kv ? QStringLiteral("Diagnosen  DIA") : QStringLiteral("Diagnosen  DIA  (MV)"));
    // Columns 4 to 7 take entries 0 to 3, so column 5 is 790 wide for KV. The other families get
    // 10, which keeps the column and its number but leaves no room for its text.
    const int breiten[] {1150, 790, 1180, 1630};
    for (int c = 4; c <= 7; ++c)
        ui->grdDIA->setColWidth(c, kv ? breiten[c - 4] : 10);
    // Measured once, before the first move. After an RV message frmANW stands on the x of frmMAS,
    // so a new measurement would give 0 and a later KV message could not move it back. With frames
    // at 100 and 500 the distance stays 400: RV places frmANW at 100, KV again at 500.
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

// Date value 0 counts as "no date", so an empty date field in the case data is treated like a
// missing one.
bool datumGesetzt(const Variant& v)
{
    return v.isDate() && v.asDate() != 0;
}

// Two notations meet here: in Qt's format "MM" is the month and "mm" would be minutes, while the
// mask for DatumKurzeingabe writes the month as "mmmm".
QString anzeige(const QDate& d)
{
    return D::DatumKurzeingabe(QStringLiteral("dd. mmmm yyyy"), d.toString(QStringLiteral("dd.MM.yyyy")));
}

} // namespace

void frmDialog::FalldatenEintragen(const Variant& werte)
{
    // A position beyond the end of the array, or case data that is no array, gives an empty
    // Variant, so short case data reads as unset fields.
    auto wert = [&werte](int i) {
        return werte.isArray() && i <= werte.asArray().upperBound() ? werte.asArray().at(i) : Variant();
    };
    if (modul.ArtRV)
        modul.MitteilungDurchServer = I::einstellungWahr(QStringLiteral("3014XML_MITTEILUNGSVERFAHREN_DURCH_TS"),
            Variant(ui->txtKOP_3->Text()),
            Variant(N::Kopf.Vorsystem));
    modul.FalldatenKOPEintragen(werte);
    // An admission on 5 March 2024 puts "2024" into the ICD version and the full date into the
    // admission box.
    if (const Variant aufnahme = wert(21); datumGesetzt(aufnahme)) {
        const QDate tag = platform::automation::fromOADate(aufnahme.asDate()).date();
        ui->txtADM_2->setText(QString::number(tag.year()));
        ui->txtAnzeigeDatum_5->setText(anzeige(tag));
        // Numbers without a date picker on the form give a null pointer and are passed over.
        // Picker 6 belongs to the discharge date and is in this list too, so the discharge block
        // has to run after this loop to replace the value.
        for (int i : {3, 4, 5, 6, 9, 10, 11, 12, 13})
            if (auto* p
                = qobject_cast<platform::ui::DatePicker*>(I::steuerelement(this, QStringLiteral("dtpDatumsBox"), i)))
                p->setValue(aufnahme);
    }
    if (const Variant entlassung = wert(24); datumGesetzt(entlassung)) {
        ui->txtAnzeigeDatum_6->setText(anzeige(platform::automation::fromOADate(entlassung.asDate()).date()));
        ui->dtpDatumsBox_6->setValue(entlassung);
    } else {
        // Without a discharge date in the case data, today is proposed.
        ui->txtAnzeigeDatum_6->setText(anzeige(QDate::currentDate()));
    }
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_11, I::alsText(wert(22)));
    if (!modul.ArtRV)
        falldatenDiagnoseEintragen(werte);
}

Variant frmDialog::FormfelderAuslesen()
{
    SafeArray s = segmenteBeginnen(Variant());
    const int v = modul.Version;
    const bool rv = modul.ArtRV;
    s.append(segmentNachZeilen(QStringLiteral("ADM")));
    s.append(modul.VRSSegmentAuslesen());
    // RV leaves out LBS, BPS, KND, MAS and EMP even if their grids still hold rows: a row typed
    // into grdMAS does not reach an RV message.
    if (!rv) {
        if (!felder.feldLeer(QStringLiteral("txtLBS")))
            s.append(segmentNachZeilen(QStringLiteral("LBS")));
        gridAnhängen(s, QStringLiteral("BPS"));
        gridAnhängen(s, QStringLiteral("KND"));
    }
    // A copy, so that the RV key set below stays in this call and the shared row table keeps its
    // own. The key becomes element 0 of the written segment.
    rehax::SegmentZeilen etl = *zeilen.segment(QStringLiteral("ETL"));
    if (rv)
        etl.schlüssel = QStringLiteral("rxETL_RV");
    Variant e = felder.auslesen(etl, v, rv);
    // The times travel as "hhmm".
    for (int p : {7, 9})
        e.array().set(p, Variant(I::element(e, p).remove(QLatin1Char(':'))));
    s.append(e);
    gridAnhängen(s, QStringLiteral("DIA"));
    if (!rv) {
        gridAnhängen(s, QStringLiteral("MAS"));
        gridAnhängen(s, QStringLiteral("EMP"));
    }
    gridAnhängen(s, QStringLiteral("ANW"));
    return segmenteAbschließen(s);
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    // Last row filled per segment tag. A new tag starts at 0 and is raised before use, so its
    // first segment lands in row 1, below the headings. Children from groups and KND segments of
    // their own share one count and do not overwrite each other.
    std::map<QString, int> zeilenZähler;
    auto gridFüllen
        = [&](const rehax::GridZeilen& g, const Variant& seg) { felder.füllen(g, seg, ++zeilenZähler[g.tag]); };
    // A child in a group brings columns 1 to 7 only.
    rehax::GridZeilen kindInGruppe = *zeilen.grid(QStringLiteral("KND"));
    // Cut down on a copy; a KND segment outside a group still fills all its columns, including 8
    // and 9.
    kindInGruppe.spalten.erase(std::remove_if(kindInGruppe.spalten.begin(),
                                   kindInGruppe.spalten.end(),
                                   [](const rehax::SpaltenZeile& sp) { return sp.spalte > 7; }),
        kindInGruppe.spalten.end());
    // Element 0 of the group is no child, so the loop starts at 1. Element 1 of a child holds its
    // tag, and children other than KND are skipped.
    auto kinderLesen = [&](const Variant& e) {
        const SafeArray& gruppe = e.asArray();
        for (qint32 j = 1; j <= gruppe.upperBound(); ++j)
            if (I::element(gruppe.at(j), 1) == QLatin1String("KND"))
                gridFüllen(kindInGruppe, gruppe.at(j));
    };
    segmenteFüllen(mvSegmente, kinderLesen, [&](const QString& tag, const Variant& e) {
        // The module has first call on a segment. What it does not take goes to a grid or a field
        // table by its tag; a tag found in neither is ignored.
        if (modulSegmentFüllen(tag, e, true))
            return;
        if (const rehax::GridZeilen* g = zeilen.grid(tag)) {
            gridFüllen(*g, e);
        } else if (const rehax::SegmentZeilen* z = zeilen.segment(tag)) {
            felder.füllen(*z, e);
            // Runs after the general filling to replace the stored times with their display form.
            // Box and element numbers differ: element 7 belongs to txtETL_5, element 9 to
            // txtETL_7.
            if (tag == QLatin1String("ETL")) {
                ui->txtETL_5->setText(UhrzeitFormatieren(I::element(e, 7)));
                ui->txtETL_7->setText(UhrzeitFormatieren(I::element(e, 9)));
            }
        }
    });
    modul.PrüfFehlerÜbernehmen(N::Kopf.Fehler);
    versionAusNachricht();
}

} // namespace ent
