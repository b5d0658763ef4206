// SPDX-License-Identifier: GPL-3.0-or-later
// The approval's own members: its form set-up, the fields by version and family, the case data,
// the segment layout through its rows and the irregular cases.
#include "dialogs/rehabilitation/bew_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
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

namespace
{

// The start's reads with known arguments, the message's among them, are asked while the form is
// built.
[[maybe_unused]] const bool startVorab
    = (rehax::RehaDialogForm::StartVorabLesen(QStringLiteral("BEW_KV"), &rehax::BEWZeilen), true);
// The start's search for the message, asked ahead too; the rehabilitation forms' read takes the
// record's number from the dialog object before the load reads the change stamp.
[[maybe_unused]] const bool sucheVorab
    = (framework::message::hauptform::NachrichtenVorlage::SucheVorabLesen(true), true);

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : RehaDialogForm(QStringLiteral("BEW_KV1"), QStringLiteral("BEW_KV"), rehax::BEWZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // The widgets must exist before rehaEinrichten sets the form up.
    ui->setupUi(this);
    rehaEinrichten();
}

// Defaulted here because the header only forward-declares Ui::frmDialog, and the unique_ptr needs
// the complete type to delete it.
frmDialog::~frmDialog() = default;

// Empties the fields by their name prefixes, then fills in the defaults of a new message. The
// defaults come last, or the emptying would wipe them.
void frmDialog::ObjektInitialisieren()
{
    formularLeeren({QStringLiteral("txtIAU"),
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
                       QStringLiteral("txtLBS")},
        false);
    formularBereit();
    neueNachrichtVorbelegen();
}

// The base class lays out the form first, and the lines below override it for this form.
// Visibility, places and captions follow modul.Version and modul.ArtRV.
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
    // Shown for KV up to version 5 and for RV in every version: KV 6 hides the three, RV 6 keeps
    // them.
    for (QWidget* w : {static_cast<QWidget*>(ui->lblIAU_8),
             static_cast<QWidget*>(ui->txtAnzeigeDatum_5),
             static_cast<QWidget*>(ui->dtpDatumsBox_5)})
        w->setVisible(v < 6 || rv);
    ui->lblIAU_24->move(ui->lblIAU_21->pos());
    ui->cmbAuswahl_42->move(ui->txtAnzeigeDatum_13->pos());
    // Widths of the DIA columns 4 to 6, so column 5 takes breiten[1], 790. For RV the columns
    // shrink to 10 but stay in the grid, which keeps the column numbers the same for both
    // families.
    const int breiten[] {1150, 790, 1180};
    for (int c = 4; c <= 6; ++c)
        ui->grdDIA->setColWidth(c, rv ? 10 : breiten[c - 4]);
    // RV writes no second SAC, so the clerk's frame can take the place of frmSAC2 beside the
    // insurer's; for KV it takes the place of frmKRK.
    ui->frmSAC->move(rv ? ui->frmSAC2->pos() : ui->frmKRK->pos());
    // The caption names the segment that carries the clerk: KRK in versions 5 and 6, a SAC of its
    // own from version 7.
    ui->frmSAC->setCaption(v >= 7 ? QStringLiteral("Sachbearbeiter Krankenkasse  SAC")
                                  : QStringLiteral("Sachbearbeiter Krankenkasse  KRK"));
    // Frames of opposite families share a place: TRP and PAR are written for RV only, LBS and KND
    // for KV only.
    ui->frmTRP->move(ui->frmLBS->pos());
    ui->frmPAR->move(ui->frmKND->pos());
    if (v >= 7 && !rv) {
        ui->grdBPS->setTextMatrix(0, 8, QStringLiteral("Art"));
        ui->grdBPS->setTextMatrix(0, 9, QStringLiteral("Pflege"));
    } else {
        ui->grdBPS->setColWidth(8, 10);
        ui->grdBPS->setColWidth(9, 10);
    }
    // Column 3 is headed in both families from version 7, and narrowed to 10 before that.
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
    // Runs after the base class, so today's date replaces whatever the case data put into this
    // box.
    ui->txtAnzeigeDatum_6->setText(D::DatumKurzeingabe(
        QStringLiteral("dd. mmmm yyyy"), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
}

// Not a pure check: it first carries the combo keys into the text fields, since a key chosen only
// in a combo would otherwise count as empty. A tag without rows skips that step.
bool frmDialog::leer(const QString& tag, int vorkommen, const QList<QWidget*>& feld) const
{
    if (const rehax::SegmentZeilen* z = zeilen.segment(tag, vorkommen))
        felder.schlüsselÜbertragen(*z);
    return D::SteuerelementeLeer(feld);
}

// Builds the message's segments in a fixed order. Optional segments are written only when their
// fields hold something; ADM, VRS, KOS and IAU are written even when empty.
Variant frmDialog::FormfelderAuslesen()
{
    SafeArray s = segmenteBeginnen(Variant());
    // The field arrays the checks below read, found in one walk over the form.
    const QStringList namen {QStringLiteral("txtLBS"),
        QStringLiteral("txtMIT"),
        QStringLiteral("txtKRK"),
        QStringLiteral("txtSAC"),
        QStringLiteral("txtSAC2"),
        QStringLiteral("txtTRP"),
        QStringLiteral("txtPAR"),
        QStringLiteral("txtBZE"),
        QStringLiteral("txtTHE")};
    const QList<QList<QWidget*>> gefunden = I::steuerelementFelder(this, namen);
    // Looks the fields up by the position of their name in namen. A name missing there gives index
    // -1, which at() does not accept, so a new check needs its name in the list above.
    const auto leer = [&](const QString& tag, int vorkommen, const QString& feld) {
        return this->leer(tag, vorkommen, gefunden.at(namen.indexOf(feld)));
    };
    const int v = modul.Version;
    const bool rv = modul.ArtRV;
    const bool kv = !rv;
    s.append(segmentNachZeilen(QStringLiteral("ADM")));
    s.append(segmentNachZeilen(QStringLiteral("VRS")));
    if (kv && !leer(QStringLiteral("LBS"), 0, QStringLiteral("txtLBS")))
        s.append(segmentNachZeilen(QStringLiteral("LBS")));
    if (!leer(QStringLiteral("MIT"), 0, QStringLiteral("txtMIT")))
        s.append(segmentNachZeilen(QStringLiteral("MIT")));
    // Both checks run before the conditions. Inside them, short-circuiting could skip a call and
    // with it the transfer of that segment's combo keys.
    const bool krkLeer = leer(QStringLiteral("KRK"), 0, QStringLiteral("txtKRK"));
    const bool sacLeer = leer(QStringLiteral("SAC"), 0, QStringLiteral("txtSAC"));
    // In versions 5 and 6 the clerk travels inside KRK, so a filled clerk alone is enough to write
    // it. From version 7 KRK is written for RV only and depends on its own fields. Version 4
    // writes none.
    if ((v >= 5 && v <= 6 && !(krkLeer && sacLeer)) || (v >= 7 && rv && !krkLeer))
        s.append(segmentNachZeilen(QStringLiteral("KRK")));
    if (v >= 7 && !sacLeer)
        s.append(segmentNachZeilen(QStringLiteral("SAC")));
    // Occurrence 1 is the second clerk, read from the txtSAC2 fields.
    if (v >= 7 && kv && !leer(QStringLiteral("SAC"), 1, QStringLiteral("txtSAC2")))
        s.append(segmentNachZeilen(QStringLiteral("SAC"), 1));
    if (rv && !leer(QStringLiteral("TRP"), 0, QStringLiteral("txtTRP")))
        s.append(segmentNachZeilen(QStringLiteral("TRP")));
    s.append(segmentNachZeilen(QStringLiteral("KOS")));
    gridAnhängen(s, QStringLiteral("BPS"));
    if (rv && !leer(QStringLiteral("PAR"), 0, QStringLiteral("txtPAR")))
        s.append(segmentNachZeilen(QStringLiteral("PAR")));
    if (kv)
        kinderAnhängen(s, v, rv);
    // The admission information in the layout of its version and family.
    rehax::SegmentZeilen iau = *zeilen.segment(QStringLiteral("IAU"));
    // iau is a copy, so the changed key applies to this read only and the rows in zeilen keep
    // theirs. RV 5 and later use rxIAU_RV; KV and RV 4 keep the key of the rows.
    if (v >= 5 && rv)
        iau.schlüssel = QStringLiteral("rxIAU_RV");
    s.append(felder.auslesen(iau, v, rv));
    gridAnhängen(s, QStringLiteral("DIA"));
    if (!leer(QStringLiteral("BZE"), 0, QStringLiteral("txtBZE")))
        s.append(segmentNachZeilen(QStringLiteral("BZE")));
    if (rv) {
        gridAnhängen(s, QStringLiteral("LZE"));
        // Called only to carry the second therapy's combo keys into their fields. It must come
        // before the next line, because the txtTHE fields checked there include those of the
        // second therapy.
        leer(QStringLiteral("THE"), 1, QStringLiteral("txtTHE"));
        const bool ersteLeer = leer(QStringLiteral("THE"), 0, QStringLiteral("txtTHE"));
        // Treatment type "3" always carries a first therapy, also an empty one.
        if (!ersteLeer || ui->txtIAU_2->Text() == QLatin1String("3")) {
            // With only txtTHE_3 set to "4", an empty first THE is written and then the second
            // with "4". The empty one holds the place, so on reading the second lands in its own
            // fields again.
            s.append(segmentNachZeilen(QStringLiteral("THE")));
            if (!ui->txtTHE_2->Text().isEmpty() || !ui->txtTHE_3->Text().isEmpty())
                s.append(segmentNachZeilen(QStringLiteral("THE"), 1));
        }
    }
    return segmenteAbschließen(s);
}

// Spreads the segments over the fields, counting occurrences of tags that can repeat.
void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    int sac = 0;
    int the = 0;
    std::map<QString, int> zeilenZähler;
    auto gridFüllen = [&](const QString& tag, const Variant& seg) {
        // The counter starts at 0 and is raised before use, so the first segment goes to row 1,
        // below the headings in row 0.
        if (const rehax::GridZeilen* g = zeilen.grid(tag))
            felder.füllen(*g, seg, ++zeilenZähler[tag]);
    };
    bool mitKind = false;
    auto kindMitDiagnosen = [&](const Variant& e) {
        // The child is offered the next free row, and the counter moves on only when the group was
        // filled. A group that is turned down leaves no gap.
        if (kindGruppeFüllen(e, zeilenZähler[QStringLiteral("KND")] + 1)) {
            ++zeilenZähler[QStringLiteral("KND")];
            mitKind = true;
        }
    };
    // The insured person is read through its rows, not through the module.
    segmenteFüllen(mvSegmente, kindMitDiagnosen, [&](const QString& tag, const Variant& e) {
        // The module gets the first chance at each segment; what it takes needs no rows here.
        if (modulSegmentFüllen(tag, e, false))
            return;
        if (tag == QLatin1String("SAC")) {
            // The first clerk to the first frame, the second to the second, any further ignored.
            if (sac < 2)
                felder.füllen(*zeilen.segment(tag, sac), e);
            ++sac;
        } else if (tag == QLatin1String("THE")) {
            felder.füllen(*zeilen.segment(tag, the == 0 ? 0 : 1), e);
            ++the;
        } else if (tag == QLatin1String("BPS") || tag == QLatin1String("DIA") || tag == QLatin1String("LZE")) {
            // These tags repeat, and each occurrence takes the next row of its own grid.
            gridFüllen(tag, e);
        } else if (const rehax::SegmentZeilen* z = zeilen.segment(tag)) {
            felder.füllen(*z, e);
            // The text in element 9 of KOS is put into its rich text box separately.
            if (tag == QLatin1String("KOS"))
                ui->rtbText_1->setText(I::element(e, 9));
        }
    });
    modul.PrüfFehlerÜbernehmen(N::Kopf.Fehler);
    // Runs once after the last child, and not at all when no child was filled.
    if (mitKind)
        kinder->FüllenAbschließen();
    versionAusNachricht();
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // SAC and THE have two sets of fields, so the tag alone does not tell which one an error
    // means. Position "2" leads to the second set, such as txtSAC2_0, and "1" to the first.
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
